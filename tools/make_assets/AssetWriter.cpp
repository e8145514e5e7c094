/*
 * Puts generated bytes on disk under one root folder. The constructor makes the root, and each
 * write goes through a temporary file that is renamed onto the target. Reported failures become a
 * runtime_error with the path and the cause.
 */
#include "AssetWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace assetgen {
namespace {

std::runtime_error failure(const std::string& what, const std::filesystem::path& path,
                           const std::string& why) {
    return std::runtime_error("cannot " + what + " '" + path.string() + "': " + why);
}

} // namespace

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(root_, error);
    if (error) throw failure("create the output folder", root_, error.message());
    if (!std::filesystem::is_directory(root_)) throw failure("use the output folder", root_, "not a folder");
}

void AssetWriter::write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) {
    // An absolute relativePath would replace root_ here, so callers must pass a relative one.
    const std::filesystem::path target = root_ / relativePath;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) throw failure("create the folder", target.parent_path(), error.message());

    // The process id keeps two builds that share an output folder from clobbering each other's temp files.
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw failure("write", temp, std::strerror(errno));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show up only here; the stream is tested
        // afterwards for that reason.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, error);
            throw failure("write", temp, "write failed (disk full?)");
        }
    }
    std::filesystem::rename(temp, target, error);
    if (error) {
        // A second code keeps the rename's message in error for the throw below.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw failure("replace", target, error.message());
    }
    // Reached only after the rename, so failed writes are not counted.
    ++count_;
}

void AssetWriter::write(const std::string& relativePath, const std::string& text) {
    write(relativePath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace assetgen
