/*
 * Turns the command line into an Options value, or into one message saying why it cannot. parse
 * walks the arguments and hands each to takeOne, which looks it up first in the table of bare
 * switches and then in the table of options with a value. A valued option gets its text from
 * valueOf, and its own take function stores it. The first failure ends the parse, and combinations
 * are judged only after the last argument. The usage text is written by hand except for
 * ScriptRunner's verb list, so a new option needs a table row and a usage line.
 */
#include "app/Options.h"

#include "app/ScriptRunner.h"
#include "app/Version.h"
#include "platform/storage/Storage.h"

#include <charconv>

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so the
// end pointer is compared as well. "12" passes, while "12x", " 12", "+12", an empty text and a
// number too large for T all fail.
template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Options without a value.
struct Switch {
    const char* name;
    // A pointer to member, so one loop in takeOne can set whichever flag the row names; --help and
    // -h share one.
    bool Options::*field;
};
constexpr Switch kSwitches[] = {{"--headless", &Options::headless},
                                {"--fps", &Options::fps},
                                {"--help", &Options::help},
                                {"-h", &Options::help},
                                {"--version", &Options::version}};

// Options with a value: what the value is (for messages) and how it is taken; false with the
// reason in `error` when it cannot be.
struct Valued {
    const char* name;
    const char* what;
    bool (*take)(Options& o, const std::string& value, std::string& error);
};

bool takeDataDir(Options& o, const std::string& value, std::string& error) {
    // Refused before anything is created: a path the system cannot take must leave no folders.
    if (std::optional<std::string> tooLong = platform::Storage::checkPathLength(value)) {
        error = "--data-dir: " + *tooLong;
        return false;
    }
    o.dataDir = value;
    return true;
}

bool takeFrames(Options& o, const std::string& value, std::string& error) {
    long n = 0;
    // Zero is accepted; a minus sign parses for a long, so negative numbers need their own test.
    if (!parseNumber(value, n) || n < 0) {
        error = "--frames needs a whole number of frames, not '" + value + "'";
        return false;
    }
    o.frames = n;
    return true;
}

bool takeSeed(Options& o, const std::string& value, std::string& error) {
    unsigned n = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" fails here without a range
    // test.
    if (!parseNumber(value, n)) {
        error = "--seed needs a whole number, not '" + value + "'";
        return false;
    }
    o.seed = n;
    return true;
}

bool takeScript(Options& o, const std::string& value, std::string&) {
    o.script = value;
    return true;
}

bool takeMic(Options& o, const std::string& value, std::string&) {
    o.mic = value;
    return true;
}

bool takeRecord(Options& o, const std::string& value, std::string&) {
    o.record = value;
    return true;
}

bool takeExport(Options& o, const std::string& value, std::string&) {
    o.exportFile = value;
    return true;
}

bool takeImport(Options& o, const std::string& value, std::string&) {
    o.importFile = value;
    return true;
}

constexpr Valued kValued[] = {
    {"--data-dir", "a folder", &takeDataDir}, {"--frames", "a number of frames", &takeFrames},
    {"--seed", "a number", &takeSeed},        {"--script", "a file", &takeScript},
    {"--mic", "a WAV file", &takeMic},        {"--record", "a file", &takeRecord},
    {"--export", "a file", &takeExport},      {"--import", "a file", &takeImport}};

// Any text starting with two dashes counts, known or not, so a mistyped option is not swallowed as
// a value. A single dash counts only for an exact switch such as -h: in "--frames -5" the -5
// passes on to takeFrames, which rejects it with its own message.
bool looksLikeAnOption(const std::string& text) {
    if (text.rfind("--", 0) == 0) return true;
    for (const Switch& s : kSwitches)
        if (text == s.name) return true;
    return false;
}

// The value after option `v` at args[i]; nothing, with the reason, when there is none.
const std::string* valueOf(const Valued& v, const std::vector<std::string>& args, std::size_t i,
                           std::string& error) {
    const std::string name(v.name);
    if (i + 1 >= args.size()) {
        error = name + " needs " + v.what;
        return nullptr;
    }
    const std::string& value = args[i + 1];
    if (value.empty()) {
        error = name + " needs " + v.what + ", not an empty value";
        return nullptr;
    }
    if (looksLikeAnOption(value)) {
        // A file named like an option is still reachable as ./--name.
        error = name + " needs " + v.what + ", not the option '" + value + "'";
        return nullptr;
    }
    // Points into args, so it is valid only as long as that vector is unchanged.
    return &value;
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
        if (!takeOne(o, args, i, error)) return std::nullopt;
    }
    // Checked after the loop so that the order of the options makes no difference.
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

// Names must match exactly, so "--frames=10" is an unknown option. When an option is repeated, the
// last value stays.
bool Options::takeOne(Options& o, const std::vector<std::string>& args, std::size_t& i, std::string& error) {
    const std::string& a = args[i];
    for (const Switch& s : kSwitches) {
        if (a != s.name) continue;
        o.*s.field = true;
        return true;
    }
    for (const Valued& v : kValued) {
        if (a != v.name) continue;
        const std::string* value = valueOf(v, args, i, error);
        if (value == nullptr || !v.take(o, *value, error)) return false;
        // Steps onto the value; the loop in parse then steps past it. With {"--frames", "10",
        // "--fps"}, i goes from 0 to 1 here and to 2 in the loop.
        ++i;
        return true;
    }
    error = "unknown option '" + a + "'";
    return false;
}
