#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The assets folder: sound clips, pictures and configuration files. Loaders of each kind
// build on root() and listFolder(). Main thread only.
class Resources {
public:
    // Uses the given folder as the assets root from now on; an empty path goes back to the default.
    static void setRoot(std::filesystem::path root);
    // The assets root: the one set, else "assets" beside the executable, else
    // <executable folder>/../share/pawhouse when that exists.
    static const std::filesystem::path& root();
    // A path below the assets root.
    static std::filesystem::path pathOf(std::string_view relative);
    // The regular files of root()/folder whose extension is one of the given ones ("wav" or
    // ".wav", any letter case; none given means every file), sorted by file name byte by byte.
    // A missing folder gives an empty list and one line on stderr.
    static std::vector<std::filesystem::path> listFolder(std::string_view folder,
                                                         std::initializer_list<std::string_view> extensions);
    // The configuration asset root()/<name>.json with its member order kept; nothing, and one
    // line on stderr naming the file, when it is missing or not valid JSON.
    static std::optional<nlohmann::ordered_json> loadConfig(std::string_view name);
    // True the first time it is asked about a file: a broken asset is named once in a run, by
    // whichever loader meets it first.
    [[nodiscard]] static bool firstReportOf(const std::filesystem::path& file);

private:
    static inline std::set<std::string> reported_;
};

} // namespace platform
