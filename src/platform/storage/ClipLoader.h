#pragma once
// Sound clips from the assets folder.

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class ClipLoader {
public:
    /// Every WAV clip of Resources::root()/folder in file-name order, each named after its file
    /// without the extension. A file that cannot be read is left out with one line on stderr;
    /// an empty or missing folder gives an empty list.
    [[nodiscard]] static std::vector<std::shared_ptr<AudioClip>> loadFolder(std::string_view folder);
    /// One WAV file as a clip, or nullptr with one line on stderr naming the file and the fault.
    [[nodiscard]] static std::shared_ptr<AudioClip> loadFile(const std::filesystem::path& file);
};

} // namespace platform
