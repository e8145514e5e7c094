#pragma once
// The pawhouse command line.

#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<long> frames;
    std::optional<unsigned> seed;
    std::optional<std::string> script;
    bool fps = false;
    /// A WAV file the microphone hears in place of a capture device.
    std::optional<std::string> mic;
    bool help = false;
    bool version = false;

    /// Parses the arguments after the program name; nullopt with a message in `error` on bad input.
    [[nodiscard]] static std::optional<Options> parse(const std::vector<std::string>& args,
                                                      std::string& error);
    /// The usage text, with the script verbs.
    [[nodiscard]] static std::string usage();
    /// "pawhouse <version>".
    [[nodiscard]] static std::string versionLine();

private:
    // Takes args[i] (and its value, moving i past it); false with the reason in `error`.
    static bool takeOne(Options& o, const std::vector<std::string>& args, std::size_t& i, std::string& error);
};
