#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes generated files below one output folder. Each file is written beside its target
// under a temporary name and then renamed over it, so a reader never sees half a file.
class AssetWriter {
public:
    // A writer for the given output folder, which is created if missing. Throws
    // std::runtime_error naming the folder when it cannot be created.
    explicit AssetWriter(std::filesystem::path root);

    // Writes bytes to root/relativePath, creating folders as needed. Throws std::runtime_error
    // naming the file on any failure.
    void write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes);
    // Writes text the same way.
    void write(const std::string& relativePath, const std::string& text);

    // How many files were written so far.
    [[nodiscard]] int count() const { return count_; }

private:
    std::filesystem::path root_;
    int count_ = 0;
};

} // namespace assetgen
