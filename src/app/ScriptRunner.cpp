#include "app/ScriptRunner.h"

#include "app/StateDump.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace {

struct VerbShape {
    std::size_t minArgs;
    std::size_t maxArgs;
};

const std::map<std::string, VerbShape>& verbs() {
    static const std::map<std::string, VerbShape> table{
        {"press", {2, 2}}, {"move", {2, 2}},    {"release", {0, 0}}, {"tap", {2, 2}},  {"click", {1, 1}},
        {"load", {1, 1}},  {"inspect", {1, 1}}, {"dump", {0, 0}},    {"shot", {1, 1}}, {"quit", {0, 0}}};
    return table;
}

// How the help text names a verb's arguments; a verb missing here shows how many it takes.
const std::map<std::string, std::string>& argumentNames() {
    static const std::map<std::string, std::string> names{
        {"press", "X Y"},  {"move", "X Y"},     {"tap", "X Y"},       {"click", "NAME"},
        {"load", "SCENE"}, {"inspect", "NAME"}, {"shot", "FILE.png"},
    };
    return names;
}

bool parseFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Script coordinates are reference-resolution pixels; the screen may be another size.
platform::Vec2 toScreen(float x, float y) {
    return {x * static_cast<float>(platform::Screen::width()) / 1080.0f,
            y * static_cast<float>(platform::Screen::height()) / 1920.0f};
}

} // namespace

std::optional<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
    std::optional<std::string> text = platform::Storage::readFile(path);
    if (!text) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    return parse(*text, path, error);
}

std::vector<std::string> ScriptRunner::verbUsage() {
    std::vector<std::string> lines;
    for (const auto& [verb, shape] : verbs()) {
        std::string line = verb;
        if (auto named = argumentNames().find(verb); named != argumentNames().end()) {
            line += " " + named->second;
        } else if (shape.maxArgs > 0) {
            line += " (" + std::to_string(shape.minArgs);
            if (shape.maxArgs != shape.minArgs) line += " to " + std::to_string(shape.maxArgs);
            line += shape.maxArgs == 1 ? " argument)" : " arguments)";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<ScriptRunner> ScriptRunner::parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ScriptRunner runner;
    runner.name_ = name;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;)
            parts.push_back(w);
        if (parts.empty() || parts[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        Command c;
        c.line = number;
        auto [p, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), c.frame);
        if (ec != std::errc() || p != parts[0].data() + parts[0].size() || c.frame < 0)
            return fail("a line starts with its frame number, not '" + parts[0] + "'");
        if (parts.size() < 2) return fail("a verb must follow the frame number");
        c.verb = parts[1];
        auto shape = verbs().find(c.verb);
        if (shape == verbs().end()) return fail("unknown verb '" + c.verb + "'");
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
        if (c.verb == "load" && !platform::SceneManager::hasScene(c.args[0]))
            return fail("no scene named '" + c.args[0] + "'");
        runner.commands_.push_back(std::move(c));
    }
    std::stable_sort(runner.commands_.begin(), runner.commands_.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return runner;
}

void ScriptRunner::schedule(Command c) {
    auto at = std::upper_bound(commands_.begin() + static_cast<std::ptrdiff_t>(next_), commands_.end(),
                               c.frame, [](long f, const Command& x) { return f < x.frame; });
    commands_.insert(at, std::move(c));
}

bool ScriptRunner::runDue(long framesDone, std::ostream& out, std::string& error) {
    while (next_ < commands_.size() && commands_[next_].frame <= framesDone) {
        Command c = commands_[next_++];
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
        Input::injectPress(point());
    } else if (c.verb == "move") {
        Input::injectMove(point());
    } else if (c.verb == "release") {
        Input::injectRelease();
    } else if (c.verb == "tap" || c.verb == "click") {
        platform::Vec2 at;
        if (c.verb == "tap") {
            at = point();
        } else {
            std::optional<platform::Vec2> centre = StateDump::screenCentreOf(c.args[0]);
            if (!centre) {
                error = "no active object '" + c.args[0] + "' to click";
                return false;
            }
            at = *centre;
        }
        Input::injectPress(at);
        // Released a frame later, as a finger would.
        schedule({c.frame + 1, "release", {}, c.line});
    } else if (c.verb == "load") {
        platform::SceneManager::loadScene(c.args[0]);
    } else if (c.verb == "inspect") {
        std::optional<std::string> line = StateDump::inspect(c.args[0]);
        if (!line) {
            error = "no object '" + c.args[0] + "' to inspect";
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
    } else if (c.verb == "quit") {
        quit_ = true;
    }
    return true;
}
