#include "app/ScriptRunner.h"

#include "app/StateDump.h"
#include "platform/clock/Clock.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

namespace {

// Each verb's argument count and how the help text names its arguments.
struct VerbShape {
    std::size_t minArgs;
    std::size_t maxArgs;
    const char* arguments;
};

const std::map<std::string, VerbShape>& verbs() {
    static const std::map<std::string, VerbShape> table{
        {"press", {2, 2, "X Y"}},    {"move", {2, 2, "X Y"}},      {"release", {0, 0, ""}},
        {"tap", {2, 2, "X Y"}},      {"click", {1, 1, "NAME"}},    {"load", {1, 1, "SCENE"}},
        {"inspect", {1, 1, "NAME"}}, {"dump", {0, 0, ""}},         {"shot", {1, 1, "FILE.png"}},
        {"quit", {0, 0, ""}},        {"clock", {1, 1, "SECONDS"}}, {"drag", {2, 3, "A B [FRAMES]"}}};
    return table;
}

bool parseFloat(const std::string& s, float& out) {
    double value = 0.0;
    auto [p, ec] = platform::readDouble(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    if (std::abs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

// No run gets anywhere near this frame (a year at 60 frames a second); beyond it a number is a typo.
constexpr long kLastFrame = 60L * 60 * 60 * 24 * 365;
constexpr std::size_t kLongestLine = 4096;
constexpr std::size_t kQuoteLength = 80;

// Script text in a message: shortened, with invisible characters shown as codes.
std::string quote(std::string_view text) {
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
    return {x * static_cast<float>(platform::Screen::width()) / 1080.0f,
            y * static_cast<float>(platform::Screen::height()) / 1920.0f};
}

platform::Vec2 toReference(platform::Vec2 screen) {
    return {screen.x * 1080.0f / static_cast<float>(platform::Screen::width()),
            screen.y * 1920.0f / static_cast<float>(platform::Screen::height())};
}

constexpr long kDefaultDragFrames = 30;

} // namespace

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
    std::string_view rest(text);
    // Editors on some systems start UTF-8 files with a byte-order mark.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    int number = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view lineView = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++number;
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (lineView.size() > kLongestLine)
            return fail("the line is longer than " + std::to_string(kLongestLine) + " characters");
        std::string line(lineView);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;)
            parts.push_back(w);
        if (parts.empty() || parts[0][0] == '#') continue;
        Command c;
        c.line = number;
        auto [p, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), c.frame);
        if (ec != std::errc() || p != parts[0].data() + parts[0].size() || c.frame < 0)
            return fail("a line starts with its frame number, not " + quote(parts[0]));
        if (c.frame > kLastFrame)
            return fail("frame " + quote(parts[0]) + " is beyond any run (at most " +
                        std::to_string(kLastFrame) + ")");
        if (parts.size() < 2) return fail("a verb must follow the frame number");
        c.verb = parts[1];
        auto shape = verbs().find(c.verb);
        if (shape == verbs().end()) return fail("unknown verb " + quote(c.verb));
        c.args.assign(parts.begin() + 2, parts.end());
        // A name may contain blanks; everything after the verb is the name.
        if ((c.verb == "click" || c.verb == "inspect" || c.verb == "shot" || c.verb == "load") &&
            c.args.size() > 1) {
            std::string joined = c.args[0];
            for (std::size_t i = 1; i < c.args.size(); ++i)
                joined += " " + c.args[i];
            c.args = {joined};
        }
        if (c.args.size() < shape->second.minArgs || c.args.size() > shape->second.maxArgs)
            return fail("'" + c.verb + "' takes " + std::to_string(shape->second.minArgs) +
                        (shape->second.minArgs == 1 ? " argument" : " arguments"));
        if (c.verb == "press" || c.verb == "move" || c.verb == "tap") {
            float x, y;
            if (!parseFloat(c.args[0], x) || !parseFloat(c.args[1], y))
                return fail("'" + c.verb + "' needs two numbers X Y");
        }
        if (c.verb == "clock") {
            float seconds = 0;
            if (!parseFloat(c.args[0], seconds) || !std::isfinite(seconds) || seconds < 0)
                return fail("'clock' needs a number of seconds, 0 or more");
        }
        if (c.verb == "drag" && c.args.size() == 3) {
            // Each frame of a drag is a pending move: a minute of them is plenty.
            constexpr long kLongestDrag = 3600;
            long frames = 0;
            auto [q, fec] = std::from_chars(c.args[2].data(), c.args[2].data() + c.args[2].size(), frames);
            if (fec != std::errc() || q != c.args[2].data() + c.args[2].size() || frames < 1 ||
                frames > kLongestDrag)
                return fail("'drag' takes a whole number of frames from 1 to " +
                            std::to_string(kLongestDrag) + ", not " + quote(c.args[2]));
        }
        if (c.verb == "load" && !platform::SceneManager::hasScene(c.args[0]))
            return fail("no scene named " + quote(c.args[0]));
        runner.schedule(std::move(c));
    }
    return runner;
}

void ScriptRunner::press(platform::Vec2 screenPoint) {
    pressTakenAbove_ = pressAbove && pressAbove(screenPoint);
    if (!pressTakenAbove_) platform::Input::injectPress(screenPoint);
}

bool ScriptRunner::drag(const Command& c, std::string& error) {
    // Both ends are read now: the path is a straight line even if B moves meanwhile.
    std::optional<platform::Vec2> from = StateDump::screenCentreOf(c.args[0]);
    std::optional<platform::Vec2> to = StateDump::screenCentreOf(c.args[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        if (!(i == 0 ? from : to)) {
            error = "no active object " + quote(c.args[i]) + " on screen to drag " + (i == 0 ? "from" : "to");
            return false;
        }
    }
    const long frames = c.args.size() == 3 ? std::stol(c.args[2]) : kDefaultDragFrames;
    press(*from);
    for (long k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        const platform::Vec2 at = toReference(*from + (*to - *from) * t);
        schedule({c.frame + k, "move", {std::to_string(at.x), std::to_string(at.y)}, c.line});
    }
    schedule({c.frame + frames + 1, "release", {}, c.line});
    return true;
}

void ScriptRunner::schedule(Command c) {
    const long frame = c.frame;
    commands_.emplace(frame, std::move(c)); // after the commands already due at that frame
}

bool ScriptRunner::runDue(long framesDone, std::ostream& out, std::string& error) {
    while (!commands_.empty() && commands_.begin()->first <= framesDone) {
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
    using platform::Input;
    auto point = [&]() {
        float x = 0, y = 0;
        parseFloat(c.args[0], x);
        parseFloat(c.args[1], y);
        return toScreen(x, y);
    };
    if (c.verb == "press") {
        press(point());
    } else if (c.verb == "move") {
        if (!pressTakenAbove_) Input::injectMove(point());
    } else if (c.verb == "release") {
        if (!pressTakenAbove_) Input::injectRelease();
        pressTakenAbove_ = false;
    } else if (c.verb == "tap" || c.verb == "click") {
        platform::Vec2 at;
        if (c.verb == "tap") {
            at = point();
        } else {
            std::optional<platform::Vec2> centre = StateDump::screenCentreOf(c.args[0]);
            if (!centre) {
                error = platform::SceneManager::find(c.args[0], true)
                            ? quote(c.args[0]) + " is off screen, nothing to click"
                            : "no active object " + quote(c.args[0]) + " to click";
                return false;
            }
            at = *centre;
        }
        press(at);
        // Released a frame later, as a finger would.
        schedule({c.frame + 1, "release", {}, c.line});
    } else if (c.verb == "drag") {
        return drag(c, error);
    } else if (c.verb == "load") {
        platform::SceneManager::loadScene(c.args[0]);
    } else if (c.verb == "inspect") {
        std::optional<std::string> line = StateDump::inspect(c.args[0]);
        if (!line) {
            error = "no object " + quote(c.args[0]) + " to inspect";
            return false;
        }
        out << *line << '\n' << std::flush;
    } else if (c.verb == "dump") {
        out << StateDump::dump() << '\n' << std::flush;
    } else if (c.verb == "shot") {
        if (!screenshot) {
            error = "'shot' needs the window (run without --headless)";
            return false;
        }
        if (!screenshot(c.args[0], error)) return false;
    } else if (c.verb == "clock") {
        float seconds = 0;
        parseFloat(c.args[0], seconds);
        platform::Clock::moveForward(platform::TimeSpan::fromSeconds(seconds));
    } else if (c.verb == "quit") {
        quit_ = true;
    }
    return true;
}
