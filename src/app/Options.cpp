#include "app/Options.h"

#include "app/ScriptRunner.h"
#include "app/Version.h"

#include <charconv>

namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

std::string Options::usage() {
    std::string text =
        "usage: pawhouse [--headless] [--data-dir DIR] [--frames N] [--seed N] [--script FILE] [--mic "
        "FILE.wav] [--fps] [--record FILE]\n"
        "       pawhouse [--data-dir DIR] --export FILE | --import FILE\n"
        "       pawhouse --version | --help\n"
        "  --headless       no window and no sound device; 60 frames per second of game time, as fast as "
        "possible\n"
        "  --data-dir DIR   where User.json and the event logs live (default: $XDG_DATA_HOME/pawhouse)\n"
        "  --frames N       stop after N frames\n"
        "  --seed N         fix the random source\n"
        "  --script FILE    play timed input: one '<frame> <verb> [args]' a line ('#' starts a comment)\n"
        "  --mic FILE.wav   the microphone hears this file once (in game time), then silence\n"
        "  --fps            the window prints its frame rate once a second on stderr\n"
        "  --record FILE    write what the player does in the window as a script that --headless --script\n"
        "                   FILE plays again (the header says how)\n"
        "  --export FILE    write the current save to FILE, to carry it to another machine or browser\n"
        "  --import FILE    install the save in FILE (the one in place is kept as "
        "User.json.before-import-...)\n"
        "  --version        print the version\n"
        "  --help           print this text\n"
        "script verbs:\n";
    for (const std::string& verb : ScriptRunner::verbUsage())
        text += "  " + verb + "\n";
    return text;
}

std::string Options::versionLine() { return std::string("pawhouse ") + kPawhouseVersion; }

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fps") {
            o.fps = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty value";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            long n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            unsigned n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--script") {
            const std::string* v = value("--script");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--mic") {
            const std::string* v = value("--mic");
            if (!v) return std::nullopt;
            o.mic = *v;
        } else if (a == "--record" || a == "--export" || a == "--import") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            (a == "--record" ? o.record : a == "--export" ? o.exportFile : o.importFile) = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (o.record && (o.headless || o.script)) {
        error = "--record records the player in the window: it goes with neither --headless nor --script";
        return std::nullopt;
    }
    if (o.exportFile && o.importFile) {
        error = "--export and --import are two commands: give one at a time";
        return std::nullopt;
    }
    return o;
}
