/*
 * Reads a script of timed commands and plays them into the game frame by frame. parse checks each
 * line against the verb table and queues it by frame, so a bad line is reported before anything
 * runs. runSetup takes the wallclock and ads commands out of the queue and must come before
 * runDue, which refuses them. runDue runs what is due, calling each verb's handler through the
 * same table; some handlers queue further commands, such as the release after a tap. Press, move
 * and release share pressTakenAbove_, which keeps a press taken above the game from reaching its
 * input.
 */
#include "app/ScriptRunner.h"

#include "app/GameTimeClock.h"
#include "app/StateDump.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/core/Engine.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/input/Screen.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>
#include <type_traits>

namespace {

// A number written as nothing else (a long takes whole numbers only).
template <class Number> bool parseScriptNumber(const std::string& s, Number& out) {
    // Floating types are read as a double and narrowed, integers directly. Both branches require
    // the whole word to be used, so "1.5" is not a long.
    if constexpr (std::is_floating_point_v<Number>) {
        double value = 0.0;
        auto [p, ec] = platform::readDouble(s.data(), s.data() + s.size(), value);
        if (ec != std::errc() || p != s.data() + s.size()) return false;
        // Narrowing a value the type cannot hold would be undefined: 1e39 is a valid double but
        // lies beyond float's limit of about 3.4e38.
        if (std::abs(value) > std::numeric_limits<Number>::max()) return false;
        out = static_cast<Number>(value);
        return true;
    } else {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }
}

// No run gets anywhere near this frame (a year at 60 frames a second); beyond it a number is a typo.
constexpr long kLastFrame = 60L * 60 * 60 * 24 * 365;
constexpr std::size_t kLongestLine = 4096;
constexpr std::size_t kQuoteLength = 80;
constexpr long kDefaultDragFrames = 30;
// Each frame of a drag is a pending move: a minute of them is plenty.
constexpr long kLongestDrag = 3600;

// Script text in a message: shortened, with invisible characters shown as codes.
std::string quote(std::string_view text) {
    // Works on bytes, so an accented UTF-8 letter appears as two codes such as \xc3\xa9, and the
    // limit of 80 counts input bytes, not the longer escaped output.
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < kQuoteLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            shown += code;
        }
    }
    if (text.size() > kQuoteLength) shown += "...";
    return "'" + shown + "'";
}

// Script coordinates are reference-resolution pixels; the screen may be another size.
platform::Vec2 toScreen(float x, float y) {
    // The reference is 1080 by 1920: on a 540 by 960 screen, (540, 960) becomes (270, 480).
    return {x * static_cast<float>(platform::Screen::width()) / 1080.0f,
            y * static_cast<float>(platform::Screen::height()) / 1920.0f};
}

// The inverse of toScreen, for points found on screen that are queued as script coordinates.
platform::Vec2 toReference(platform::Vec2 screen) {
    return {screen.x * 1080.0f / static_cast<float>(platform::Screen::width()),
            screen.y * 1920.0f / static_cast<float>(platform::Screen::height())};
}

// The screen point of a command's "X Y" (checked when the script was read).
platform::Vec2 pointOf(const ScriptRunner::Command& c) {
    float x = 0, y = 0;
    parseScriptNumber(c.args[0], x);
    parseScriptNumber(c.args[1], y);
    return toScreen(x, y);
}

// The lines of a text, one at a time, without a byte-order mark before the first.
class Lines {
public:
    // Keeps only a view, so the text must outlive this object.
    explicit Lines(std::string_view text) : rest_(text) {
        // Editors on some systems start UTF-8 files with a byte-order mark.
        if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);
    }
    [[nodiscard]] bool empty() const { return rest_.empty(); }
    std::string_view next() {
        const std::size_t end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        // Steps over the newline too, or to the end when the last line has none. A text of two
        // lines that ends in a newline gives two lines, with no empty third.
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return line;
    }

private:
    std::string_view rest_;
};

// The words of a line, without a Windows line end.
std::vector<std::string> wordsOf(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::istringstream words{std::string(line)};
    std::vector<std::string> parts;
    for (std::string w; words >> w;)
        parts.push_back(w);
    return parts;
}

// Returns an empty string when the word is fine and the reason otherwise, as the check functions
// below do.
std::string readFrame(const std::string& word, long& frame) {
    if (!parseScriptNumber(word, frame) || frame < 0)
        return "a line starts with its frame number, not " + quote(word);
    if (frame > kLastFrame)
        return "frame " + quote(word) + " is beyond any run (at most " + std::to_string(kLastFrame) + ")";
    return {};
}

std::string argumentCount(const std::string& verb, std::size_t least, std::size_t most) {
    std::string count = std::to_string(least);
    if (most != least) count += " or " + std::to_string(most);
    return "'" + verb + "' takes " + count + (most == 1 ? " argument" : " arguments");
}

std::string checkPoint(const ScriptRunner::Command& c) {
    float x = 0, y = 0;
    if (!parseScriptNumber(c.args[0], x) || !parseScriptNumber(c.args[1], y))
        return "'" + c.verb + "' needs two numbers X Y";
    return {};
}

std::string checkClock(const ScriptRunner::Command& c) {
    float seconds = 0;
    // isfinite also turns down a NaN, which the comparison with 0 would let through.
    if (!parseScriptNumber(c.args[0], seconds) || !std::isfinite(seconds) || seconds < 0)
        return "'clock' needs a number of seconds, 0 or more";
    return {};
}

// Only the optional third argument is looked at. Whether the two objects exist can be known only
// when the command runs, so runDrag checks that. The lower limit of 1 matters because runDrag
// divides by the frame count.
std::string checkDrag(const ScriptRunner::Command& c) {
    long frames = 0;
    if (c.args.size() == 3 && (!parseScriptNumber(c.args[2], frames) || frames < 1 || frames > kLongestDrag))
        return "'drag' takes a whole number of frames from 1 to " + std::to_string(kLongestDrag) + ", not " +
               quote(c.args[2]);
    return {};
}

// A moment as a recorded session writes it: ISO 8601 local time, milliseconds optional.
std::optional<platform::ZonedTime> parseMoment(const std::string& text) {
    // The length test comes first so that both index reads are in range; 19 is the length of
    // 2026-12-23T09:00:00, with the T at index 10.
    if (text.size() < 19 || text[4] != '-' || text[10] != 'T') return std::nullopt;
    return platform::StampText::parse(text);
}

std::string checkKey(const ScriptRunner::Command& c) {
    if (!platform::KeyNames::isKnown(c.args[0]) || (c.args[1] != "down" && c.args[1] != "up"))
        return "'key' takes a key name (such as space, left, escape, m) and down or up, not " +
               quote(c.args[0] + " " + c.args[1]);
    return {};
}

// The set-up of a recorded session holds before the game starts: only at frame 0.
std::string checkWallClock(const ScriptRunner::Command& c) {
    // runSetup looks only at frame 0, so at a later frame the command would stay in the queue and
    // fail in runSetupVerb.
    if (c.frame != 0) return "'wallclock' belongs at frame 0";
    if (!parseMoment(c.args[0]))
        return "'wallclock' needs a local moment such as 2026-12-23T09:00:00.000, not " + quote(c.args[0]);
    return {};
}

std::string checkAds(const ScriptRunner::Command& c) {
    if (c.frame != 0) return "'ads' belongs at frame 0";
    if (c.args[0] != "player" && c.args[0] != "auto")
        return "'ads' takes player or auto, not " + quote(c.args[0]);
    return {};
}

std::string checkScene(const ScriptRunner::Command& c) {
    if (!platform::SceneManager::hasScene(c.args[0])) return "no scene named " + quote(c.args[0]);
    return {};
}

} // namespace

// The one list of verbs: readLine checks with it, run dispatches with it and the help prints it,
// in alphabetical order because it is a map. A null check means the argument count is enough.
const std::map<std::string, ScriptRunner::Verb>& ScriptRunner::verbs() {
    using S = ScriptRunner;
    // verb: fewest and most arguments, their names in the help, one name, check, run
    static const std::map<std::string, Verb> table{
        {"press", {2, 2, "X Y", false, checkPoint, &S::runPress}},
        {"move", {2, 2, "X Y", false, checkPoint, &S::runMove}},
        {"release", {0, 0, "", false, nullptr, &S::runRelease}},
        {"tap", {2, 2, "X Y", false, checkPoint, &S::runTap}},
        {"click", {1, 1, "NAME", true, nullptr, &S::runClick}},
        {"load", {1, 1, "SCENE", true, checkScene, &S::runLoad}},
        {"inspect", {1, 1, "NAME", true, nullptr, &S::runInspect}},
        {"dump", {0, 0, "", false, nullptr, &S::runDump}},
        {"shot", {1, 1, "FILE.png", true, nullptr, &S::runShot}},
        {"quit", {0, 0, "", false, nullptr, &S::runQuit}},
        {"clock", {1, 1, "SECONDS", false, checkClock, &S::runClock}},
        {"drag", {2, 3, "A B [FRAMES]", false, checkDrag, &S::runDrag}},
        {"key", {2, 2, "NAME down|up", false, checkKey, &S::runKey}},
        {"wallclock", {1, 1, "YYYY-MM-DDTHH:MM:SS.mmm", false, checkWallClock, &S::runSetupVerb}},
        {"ads", {1, 1, "player|auto", false, checkAds, &S::runSetupVerb}}};
    return table;
}

std::optional<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
    std::string reason;
    std::optional<std::string> text =
        platform::Storage::readFile(path, &reason, platform::Storage::kScriptLimit);
    if (!text) {
        error = reason;
        return std::nullopt;
    }
    return parse(*text, path, error);
}

std::vector<std::string> ScriptRunner::verbUsage() {
    std::vector<std::string> lines;
    for (const auto& [verb, shape] : verbs()) {
        std::string line = verb;
        if (*shape.arguments != '\0') line += std::string(" ") + shape.arguments;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<ScriptRunner> ScriptRunner::parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ScriptRunner runner;
    runner.name_ = name;
    Lines lines(text);
    for (int number = 1; !lines.empty(); ++number) {
        std::string why;
        // An empty result alone is no error: blank lines and comments give one too, and only a
        // reason in `why` stops the parse.
        std::optional<Command> c = readLine(lines.next(), number, why);
        if (!why.empty()) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (c) runner.schedule(std::move(*c));
    }
    return runner;
}

std::optional<ScriptRunner::Command> ScriptRunner::readLine(std::string_view line, int number,
                                                            std::string& why) {
    if (line.size() > kLongestLine) {
        why = "the line is longer than " + std::to_string(kLongestLine) + " characters";
        return std::nullopt;
    }
    std::vector<std::string> parts = wordsOf(line);
    // '#' starts a comment only as the first character of the first word; later in a line it is an
    // ordinary argument.
    if (parts.empty() || parts[0][0] == '#') return std::nullopt;
    Command c;
    c.line = number;
    why = readFrame(parts[0], c.frame);
    if (!why.empty()) return std::nullopt;
    if (parts.size() < 2) {
        why = "a verb must follow the frame number";
        return std::nullopt;
    }
    c.verb = parts[1];
    auto verb = verbs().find(c.verb);
    if (verb == verbs().end()) {
        why = "unknown verb " + quote(c.verb);
        return std::nullopt;
    }
    const Verb& shape = verb->second;
    c.args.assign(parts.begin() + 2, parts.end());
    // Names may contain spaces: "10 click Play Button" becomes the single argument "Play Button".
    // Runs of spaces shrink to one, because the line was already split into words.
    if (shape.takesName && c.args.size() > 1) {
        std::string joined = c.args[0];
        for (std::size_t i = 1; i < c.args.size(); ++i)
            joined += " " + c.args[i];
        c.args = {joined};
    }
    // The count goes first because the check functions index args on the strength of it.
    if (c.args.size() < shape.minArgs || c.args.size() > shape.maxArgs)
        why = argumentCount(c.verb, shape.minArgs, shape.maxArgs);
    else if (shape.check)
        why = shape.check(c);
    if (!why.empty()) return std::nullopt;
    return c;
}

// pressAbove, when set, decides alone; otherwise the ad network is asked, and only while ads wait
// for the player. The answer is remembered so that the moves and the release that follow go the
// same way as the press.
void ScriptRunner::press(platform::Vec2 screenPoint) {
    platform::HouseAdNetwork* ads = platform::HouseAdNetwork::find();
    pressTakenAbove_ =
        pressAbove ? pressAbove(screenPoint) : adsWaitForPlayer_ && ads && ads->pressAt(screenPoint);
    if (!pressTakenAbove_) platform::Input::injectPress(screenPoint);
}

void ScriptRunner::runSetup() {
    // Keys are sorted and never negative, so frame 0 comes first and the loop ends at the first
    // later frame. Other commands at frame 0 are stepped over and stay for runDue.
    for (auto at = commands_.begin(); at != commands_.end() && at->first == 0;) {
        const Command& c = at->second;
        if (c.verb != "wallclock" && c.verb != "ads") {
            ++at;
            continue;
        }
        if (c.verb == "wallclock") {
            // Dereferenced without a test because checkWallClock already parsed the same text.
            GameTimeClock::install(*parseMoment(c.args[0]));
            ownsClock_ = true;
        }
        if (c.verb == "ads") {
            adsWaitForPlayer_ = c.args[0] == "player";
            if (platform::Engine::exists())
                platform::HouseAdNetwork::of(platform::Engine::current()).setHeadless(!adsWaitForPlayer_);
        }
        // Comes last, because c refers into the erased entry.
        at = commands_.erase(at);
    }
}

void ScriptRunner::schedule(Command c) {
    const long frame = c.frame;
    commands_.emplace(frame, std::move(c)); // after the commands already due at that frame
}

// Runs everything due up to framesDone, so commands for skipped frames are caught up in order.
// After quit it returns true and leaves the rest of the queue unrun.
bool ScriptRunner::runDue(long framesDone, std::ostream& out, std::string& error) {
    while (!commands_.empty() && commands_.begin()->first <= framesDone) {
        // Moved out and erased before it runs, since the handler may add to the queue. One added
        // for a frame not later than framesDone is run by this same loop.
        Command c = std::move(commands_.begin()->second);
        commands_.erase(commands_.begin());
        if (!run(c, out, error)) {
            error = name_ + ":" + std::to_string(c.line) + ": " + error;
            return false;
        }
        if (quit_) return true;
    }
    return true;
}

bool ScriptRunner::run(const Command& c, std::ostream& out, std::string& error) {
    // The lookup cannot miss: verbs come from readLine, which found them in the table, or from
    // handlers that queue "move" and "release".
    return (this->*verbs().at(c.verb).run)(c, out, error);
}

void ScriptRunner::pressAndRelease(const Command& c, platform::Vec2 screenPoint) {
    press(screenPoint);
    // Due one frame later: a tap at frame 10 is released at 11. It keeps the line number of the
    // command that caused it, for error messages.
    schedule({c.frame + 1, "release", {}, c.line});
}

bool ScriptRunner::runPress(const Command& c, std::ostream& /*out*/, std::string& /*error*/) {
    press(pointOf(c));
    return true;
}

bool ScriptRunner::runMove(const Command& c, std::ostream& /*out*/, std::string& /*error*/) {
    if (!pressTakenAbove_) platform::Input::injectMove(pointOf(c));
    return true;
}

bool ScriptRunner::runRelease(const Command& /*c*/, std::ostream& /*out*/, std::string& /*error*/) {
    if (!pressTakenAbove_) platform::Input::injectRelease();
    // Cleared even when nothing was injected, so one press taken above does not block the next
    // gesture.
    pressTakenAbove_ = false;
    return true;
}

bool ScriptRunner::runTap(const Command& c, std::ostream& /*out*/, std::string& /*error*/) {
    pressAndRelease(c, pointOf(c));
    return true;
}

bool ScriptRunner::runClick(const Command& c, std::ostream& /*out*/, std::string& error) {
    // Looked up when the command runs, so it finds the object where it is at that moment. The
    // result is already in screen pixels and skips toScreen.
    std::optional<platform::Vec2> centre = StateDump::screenCentreOf(c.args[0]);
    if (!centre) {
        error = platform::SceneManager::find(c.args[0], true)
                    ? quote(c.args[0]) + " is off screen, nothing to click"
                    : "no active object " + quote(c.args[0]) + " to click";
        return false;
    }
    pressAndRelease(c, *centre);
    return true;
}

bool ScriptRunner::runDrag(const Command& c, std::ostream& /*out*/, std::string& error) {
    // Both ends are read now: the path is a straight line even if B moves meanwhile.
    std::optional<platform::Vec2> from = StateDump::screenCentreOf(c.args[0]);
    std::optional<platform::Vec2> to = StateDump::screenCentreOf(c.args[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        if (!(i == 0 ? from : to)) {
            error = "no active object " + quote(c.args[i]) + " on screen to drag " + (i == 0 ? "from" : "to");
            return false;
        }
    }
    // stol cannot throw here, as checkDrag let through only 1 to 3600.
    const long frames = c.args.size() == 3 ? std::stol(c.args[2]) : kDefaultDragFrames;
    press(*from);
    // Starts at 1 because the press already stands at A, and ends with t = 1, at B. A 30-frame
    // drag at frame 100 queues moves for 101 to 130, is halfway at 115, and releases at 131.
    for (long k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        // Converted back to reference pixels because runMove puts the queued numbers through
        // toScreen again.
        const platform::Vec2 at = toReference(*from + (*to - *from) * t);
        schedule({c.frame + k, "move", {std::to_string(at.x), std::to_string(at.y)}, c.line});
    }
    schedule({c.frame + frames + 1, "release", {}, c.line});
    return true;
}

bool ScriptRunner::runLoad(const Command& c, std::ostream& /*out*/, std::string& /*error*/) {
    platform::SceneManager::loadScene(c.args[0]);
    return true;
}

bool ScriptRunner::runInspect(const Command& c, std::ostream& out, std::string& error) {
    std::optional<std::string> line = StateDump::inspect(c.args[0]);
    if (!line) {
        error = "no object " + quote(c.args[0]) + " to inspect";
        return false;
    }
    out << *line << '\n' << std::flush;
    return true;
}

bool ScriptRunner::runDump(const Command& /*c*/, std::ostream& out, std::string& /*error*/) {
    out << StateDump::dump() << '\n' << std::flush;
    return true;
}

bool ScriptRunner::runShot(const Command& c, std::ostream& /*out*/, std::string& error) {
    if (!screenshot) {
        error = "'shot' needs the window (run without --headless)";
        return false;
    }
    return screenshot(c.args[0], error);
}

bool ScriptRunner::runClock(const Command& c, std::ostream& /*out*/, std::string& /*error*/) {
    float seconds = 0;
    parseScriptNumber(c.args[0], seconds);
    platform::Clock::moveForward(platform::TimeSpan::fromSeconds(seconds));
    return true;
}

bool ScriptRunner::runKey(const Command& c, std::ostream& /*out*/, std::string& /*error*/) {
    const bool down = c.args[1] == "down";
    // As in the window, a full-screen ad that waits for the player takes the keys pressed on it.
    platform::HouseAdNetwork* ads = platform::HouseAdNetwork::find();
    // Only a key going down can be taken by an ad; every key up reaches the input, so a key held
    // since before the ad appeared can still be let go.
    if (!(down && adsWaitForPlayer_ && ads && ads->pressKey(c.args[0])))
        platform::Input::injectKey(c.args[0], down);
    return true;
}

bool ScriptRunner::runSetupVerb(const Command& c, std::ostream& /*out*/, std::string& error) {
    // Reached only when runDue meets a set-up command that runSetup did not take out.
    error = "'" + c.verb + "' runs before the game starts (runSetup)";
    return false;
}

bool ScriptRunner::runQuit(const Command& /*c*/, std::ostream& /*out*/, std::string& /*error*/) {
    // Only a flag: runDue tests it after each command and stops there.
    quit_ = true;
    return true;
}
