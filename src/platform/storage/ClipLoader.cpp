/*
 * Turns WAV files into clips in two steps, reading the bytes through Storage and then decoding
 * them. A null clip marks a failure at either step, and the folder load skips it and goes on with
 * the next file.
 */
#include "platform/storage/ClipLoader.h"

#include "platform/audio/WavDecoder.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"

#include <cstdio>
#include <span>
#include <string>

namespace platform {

std::vector<std::shared_ptr<AudioClip>> ClipLoader::loadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::filesystem::path& file : Resources::listFolder(folder, {"wav"}))
        if (auto clip = loadFile(file)) clips.push_back(std::move(clip));
    return clips;
}

std::shared_ptr<AudioClip> ClipLoader::loadFile(const std::filesystem::path& file) {
    ReadFailure failure;
    const std::optional<std::string> bytes = Storage::readFile(file, failure);
    if (!bytes) {
        // Read failures are printed only when Resources counts this as the first report of the
        // file; decoding errors below are printed each time.
        if (Resources::firstReportOf(file))
            std::fprintf(stderr, "pawhouse: sound clip %s left out: %s\n", file.c_str(),
                         failure.reason.c_str());
        return nullptr;
    }
    WavResult result =
        WavDecoder::decode(std::as_bytes(std::span(bytes->data(), bytes->size())), file.stem().string());
    if (!result.clip) {
        std::fprintf(stderr, "pawhouse: sound clip %s left out: %s\n", file.c_str(), result.error.c_str());
        return nullptr;
    }
    // A member of a local is not moved implicitly on return.
    return std::move(result.clip);
}

} // namespace platform
