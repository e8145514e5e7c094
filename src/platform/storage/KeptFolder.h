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

    /// What the mode of a file created in the folder as 0600 turned out to be: as asked (the
    /// umask leaves the owner's bits alone and the file system keeps modes), so later ones need no
    /// chmod (the game never changes its umask); or changed, so each needs one. Unknown until the
    /// first such file is looked at.
    enum class NewFiles { Unknown, Private, NeedChmod };
    [[nodiscard]] static NewFiles newFiles() { return newFiles_; }
    static void learnNewFiles(NewFiles seen) { newFiles_ = seen; }

private:
    static inline std::string file_;
    static inline std::string name_;
    static inline int fd_ = -1;
    static inline NewFiles newFiles_ = NewFiles::Unknown;
};

} // namespace platform
