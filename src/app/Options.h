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
    /// Writes what the player does in the window to this file, as a script.
    std::optional<std::string> record;
    /// Writes the current save to this file and stops.
    std::optional<std::string> exportFile;
    /// Installs the save in this file (the one in place kept aside) and stops.
    std::optional<std::string> importFile;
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
