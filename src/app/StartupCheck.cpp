#include "app/StartupCheck.h"

#include "core/UserData.h"
#include "platform/storage/Storage.h"

std::optional<std::string> StartupCheck::run(platform::DataFolderLock& lock) {
    const std::filesystem::path folder = platform::Storage::dataDirectory();
    if (std::optional<std::string> problem = platform::Storage::checkWritableDirectory(folder))
        return problem;
    if (std::optional<std::string> taken = lock.acquire(folder)) return taken;
    const std::filesystem::path save = UserData::filePath();
    platform::ReadFailure failure;
    if (platform::Storage::readFile(save, failure, platform::Storage::kRecordLimit)) return std::nullopt;
    // Missing is a first run, and a damaged file is set aside by the load; the rest stays as it is.
    if (failure.kind == platform::ReadFailure::Kind::Unreadable ||
        failure.kind == platform::ReadFailure::Kind::NotRegular)
        return failure.explain(save);
    return std::nullopt;
}
