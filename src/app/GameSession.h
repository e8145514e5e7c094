#pragma once
// One run of the game, cut into the three parts a host drives: start() prepares everything up to
// the first frame, frame() runs one, finish() ends the run. The desktop and headless loops call
// frame() in a while loop; the browser calls it from its own main loop, once per display frame.

#include "app/GameApp.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "app/SessionRecorder.h"
#include "platform/storage/DataFolderLock.h"

#include <memory>
#include <optional>

namespace platform {
class CaptureBackend;
class Engine;
class FrameHost;
} // namespace platform

class GameSession {
public:
    /// Runs the start-up steps in order; nullptr when one of them stops the run, with the exit
    /// code in `exitCode` (its message is already on stderr).
    [[nodiscard]] static std::unique_ptr<GameSession> start(const Options& options,
                                                            const GameApp::WindowFactory& openWindow,
                                                            const GameApp::FatalMessage& showFatal,
                                                            int& exitCode);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Runs one frame: the script's commands that are due, then one engine step. False once the
    /// run is over (the frame limit, the script's end or quit, a closed window); nothing ran then.
    bool frame();
    /// Closes the window, lets the background work end and returns the process exit code.
    int finish();

    /// Frames run so far.
    [[nodiscard]] long frames() const { return frames_; }
    [[nodiscard]] platform::Engine& engine() { return *engine_; }

private:
    explicit GameSession(const Options& options);

    // Start-up steps: each gives nothing to go on, or the exit code that stops the run (0 for a
    // command such as --export that is done before any frame).
    using Step = std::optional<int> (GameSession::*)();
    std::optional<int> useDataFolder(const GameApp::FatalMessage& showFatal);
    std::optional<int> runFileCommand();
    std::optional<int> createEngine();
    std::optional<int> loadScript();
    std::optional<int> loadMicrophone();
    std::optional<int> openHost(const GameApp::WindowFactory& openWindow);
    std::optional<int> startRecorder();
    std::optional<int> connectScript();
    std::optional<int> loadFirstScene();

    // One frame's parts.
    bool runScript();
    [[nodiscard]] bool runIsOver() const;

    Options options_;
    // Held for the whole run: a second game on the same folder would save over this one's.
    platform::DataFolderLock folderLock_;
    unsigned seed_ = 0;
    std::unique_ptr<platform::Engine> engine_;
    std::optional<ScriptRunner> script_;
    std::unique_ptr<platform::CaptureBackend> microphone_;
    bool ownMicrophone_ = false;
    std::unique_ptr<platform::FrameHost> host_;
    std::unique_ptr<SessionRecorder> recorder_;
    long frames_ = 0;
    int exitCode_ = 0;
    bool over_ = false;
    bool finished_ = false;
};
