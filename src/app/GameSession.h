#pragma once
// One run of the game, cut into the three parts a host drives: start() prepares everything up to
// the first frame, frame() runs one, finish() ends the run. The desktop and headless loops call
// frame() in a while loop; the browser calls it from its own main loop, once per display frame.

#include "app/GameApp.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"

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
    [[nodiscard]] static std::unique_ptr<GameSession>
    start(const Options& options, const GameApp::WindowFactory& openWindow, int& exitCode);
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

    // Start-up steps: each returns 0 to go on, or the exit code that stops the run.
    int useDataFolder();
    int createEngine();
    int loadScript();
    int loadMicrophone();
    int openHost(const GameApp::WindowFactory& openWindow);
    int connectScript();
    int loadFirstScene();

    // One frame's parts.
    bool runScript();
    [[nodiscard]] bool runIsOver() const;

    Options options_;
    std::unique_ptr<platform::Engine> engine_;
    std::optional<ScriptRunner> script_;
    std::unique_ptr<platform::CaptureBackend> microphone_;
    bool ownMicrophone_ = false;
    std::unique_ptr<platform::FrameHost> host_;
    long frames_ = 0;
    int exitCode_ = 0;
    bool over_ = false;
    bool finished_ = false;
};
