/*
 * Runs the whole game in one blocking call: it starts a session, repeats frame() until that
 * returns false, and returns finish()'s exit code.
 */
#include "app/GameApp.h"

#include "app/GameSession.h"
#include "scenes/SceneCatalog.h"

void GameApp::registerScenes() { SceneCatalog::registerAll(); }

int GameApp::run(const Options& options, const WindowFactory& openWindow, const FatalMessage& showFatal) {
    int exitCode = 0;
    std::unique_ptr<GameSession> session = GameSession::start(options, openWindow, showFatal, exitCode);
    if (!session) return exitCode;
    while (session->frame()) {
    }
    return session->finish();
}
