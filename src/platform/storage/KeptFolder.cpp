#include "platform/storage/KeptFolder.h"

#include "platform/storage/FileCalls.h"

namespace platform {

int KeptFolder::open(const std::filesystem::path& file) {
    if (file.native() == file_) return fd_;
    close();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // A folder that cannot be opened (no read permission, no descriptors left) is not tried again
    // for this file: its replaces go by paths.
    fd_ = FileCalls::current().openFolder(folder.c_str());
    file_ = file.native();
    name_ = file.filename().native();
    return fd_;
}

void KeptFolder::close() {
    if (fd_ >= 0) FileCalls::current().close(fd_);
    fd_ = -1;
    newFiles_ = NewFiles::Unknown;
    file_.clear();
    name_.clear();
}

} // namespace platform
