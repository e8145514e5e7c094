#pragma once
// Where the window was: its size and place on the desktop and whether it was full screen, kept
// in a small file of the data folder between runs. The file comes from outside like any other:
// a damaged, foreign or hostile one (not JSON, wrong types, sizes and places out of range, a
// FIFO, a huge file) gives one line on stderr and the usual window, and is replaced at the next
// close.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The window's place: its size in screen points, its top-left corner (both or neither), full screen.
struct WindowPlacement {
    int width = 540;
    int height = 960;
    std::optional<int> x;
    std::optional<int> y;
    bool fullScreen = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class WindowSettingsFile {
public:
    static constexpr const char* kFileName = "window.json";
    /// Sizes and places outside these are taken for damage.
    static constexpr int kMinWidth = 180;
    static constexpr int kMinHeight = 320;
    static constexpr int kMaxSize = 16384;
    static constexpr int kMaxOffset = 65536;

    /// The file in the data folder.
    [[nodiscard]] static std::filesystem::path path();
    /// The placement the file holds; the defaults when there is none. A file that cannot be read
    /// or holds bad values gives the defaults for what is bad, and the reason in `problem`.
    [[nodiscard]] static WindowPlacement load(const std::filesystem::path& file, std::string* problem);
    /// The same from the file's text.
    [[nodiscard]] static WindowPlacement parse(std::string_view text, std::string* problem);
    /// The file's text for a placement.
    [[nodiscard]] static std::string serialise(const WindowPlacement& placement);
    /// Writes the file (atomically); false with the reason in `error`.
    [[nodiscard]] static bool save(const std::filesystem::path& file, const WindowPlacement& placement,
                                   std::string* error);
};

} // namespace platform
