#pragma once
// Timed input for headless runs and automation: one "<frame> <verb> [args]" a line.

#include "platform/math/Math.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class ScriptRunner {
public:
    struct Command {
        long frame = 0;
        std::string verb;
        std::vector<std::string> args;
        int line = 0;
    };

    /// Reads and checks a whole script; nullopt with "FILE:LINE: reason" in `error` on the first bad line.
    [[nodiscard]] static std::optional<ScriptRunner> load(const std::string& path, std::string& error);
    /// Every verb with its arguments ("press X Y"), for the help text.
    [[nodiscard]] static std::vector<std::string> verbUsage();
    /// The same from text (the name is used in messages).
    [[nodiscard]] static std::optional<ScriptRunner> parse(const std::string& text, const std::string& name,
                                                           std::string& error);

    /// Runs the set-up a recorded session starts with (`wallclock`, `ads`), before the first scene loads.
    void runSetup();
    /// The set-up installed a wall clock of its own (the run gives the system's back at its end).
    [[nodiscard]] bool ownsClock() const { return ownsClock_; }
    /// Runs the commands due once `framesDone` frames have run. False (with `error`) when one fails.
    bool runDue(long framesDone, std::ostream& out, std::string& error);
    /// Every command has run.
    [[nodiscard]] bool finished() const { return commands_.empty(); }
    /// A "quit" has run.
    [[nodiscard]] bool quitRequested() const { return quit_; }
    /// Frame of the last command.
    [[nodiscard]] long lastFrame() const { return commands_.empty() ? 0 : commands_.rbegin()->first; }

    /// Saves the current frame as a PNG (set by the window; absent when headless).
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    /// In the window: offers a press to what lies above the game (a full-screen ad), as the mouse's
    /// presses are; true when it took the press, which then never reaches the game.
    std::function<bool(platform::Vec2 screenPoint)> pressAbove;

private:
    using Handler = bool (ScriptRunner::*)(const Command& c, std::ostream& out, std::string& error);
    // One row per verb: its argument count, how the help text names its arguments, what is checked
    // when the script is read (the reason it cannot run, or empty) and what it does when due.
    struct Verb {
        std::size_t minArgs = 0;
        std::size_t maxArgs = 0;
        const char* arguments = "";
        // Names may contain blanks: everything after the verb is one argument.
        bool takesName = false;
        std::string (*check)(const Command& c) = nullptr;
        Handler run = nullptr;
    };
    [[nodiscard]] static const std::map<std::string, Verb>& verbs();
    // One line as a command; nullopt for a blank line or a comment, and for a bad one (with `why`).
    [[nodiscard]] static std::optional<Command> readLine(std::string_view line, int number, std::string& why);

    // Runs one command through its verb's row.
    bool run(const Command& c, std::ostream& out, std::string& error);
    bool runPress(const Command& c, std::ostream& out, std::string& error);
    bool runMove(const Command& c, std::ostream& out, std::string& error);
    bool runRelease(const Command& c, std::ostream& out, std::string& error);
    bool runTap(const Command& c, std::ostream& out, std::string& error);
    bool runClick(const Command& c, std::ostream& out, std::string& error);
    // Press at A's centre, move straight to B's over the frames, release on the next one.
    bool runDrag(const Command& c, std::ostream& out, std::string& error);
    bool runLoad(const Command& c, std::ostream& out, std::string& error);
    bool runInspect(const Command& c, std::ostream& out, std::string& error);
    bool runDump(const Command& c, std::ostream& out, std::string& error);
    bool runShot(const Command& c, std::ostream& out, std::string& error);
    bool runClock(const Command& c, std::ostream& out, std::string& error);
    bool runQuit(const Command& c, std::ostream& out, std::string& error);
    bool runKey(const Command& c, std::ostream& out, std::string& error);
    // `wallclock` and `ads` are taken out by runSetup() before the game starts; met later, a fault.
    bool runSetupVerb(const Command& c, std::ostream& out, std::string& error);
    void schedule(Command c);
    void press(platform::Vec2 screenPoint);
    // A press now and its release a frame later, as a finger would.
    void pressAndRelease(const Command& c, platform::Vec2 screenPoint);

    std::string name_;
    // Pending commands by frame, in script order within a frame; a command leaves once it has run.
    std::multimap<long, Command> commands_;
    bool quit_ = false;
    // The last press went to what lies above the game: its moves and release stay there too.
    bool pressTakenAbove_ = false;
    // `ads player`: full-screen ads wait for their close, and presses and keys meet them first.
    bool adsWaitForPlayer_ = false;
    bool ownsClock_ = false;
};
