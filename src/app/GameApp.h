#pragma once
// The program: registers the scenes, applies the options and runs frames until done (one
// GameSession, frame after frame).

#include "app/Options.h"

#include <functional>
#include <memory>

namespace platform {
class Engine;
class FrameHost;
} // namespace platform

class GameApp {
public:
    /// Opens the window for an engine (the desktop side sets this); nullptr when none can open.
    using WindowFactory =
        std::function<std::unique_ptr<platform::FrameHost>(platform::Engine&, std::string& error)>;

    /// Shows a problem that stops the game before it starts (the desktop side: a message box).
    using FatalMessage = std::function<void(const std::string& message)>;

    /// Registers every scene of the game with the current engine.
    static void registerScenes();
    /// Runs the game; returns the process exit code. A start-up problem goes to stderr, and with
    /// a window also to `showFatal`.
    static int run(const Options& options, const WindowFactory& openWindow,
                   const FatalMessage& showFatal = {});
};
