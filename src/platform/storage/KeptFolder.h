#pragma once
// The folder of a file that is replaced again and again (the save file, maybe every frame), kept
// open so that the calls of each replace go relative to it instead of walking the whole path.
// One folder at a time; main thread only.

#include <filesystem>
#include <string>

namespace platform {

class KeptFolder {
public:
    /// The folder of `file`, open through the calls in use; -1 when it cannot be opened (then the
    /// caller goes by paths). Opened again only for a file in another folder, or after close().
    [[nodiscard]] static int open(const std::filesystem::path& file);
    /// `file`'s name in its folder, as open() last saw it.
    [[nodiscard]] static const std::string& name() { return name_; }
    /// Lets go of the folder (one removed meanwhile, or calls that change); open() opens it again.
    static void close();

private:
    static inline std::string file_;
    static inline std::string name_;
    static inline int fd_ = -1;
};

} // namespace platform
