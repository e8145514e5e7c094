#pragma once
// Microphone capture through OpenAL Soft (alcCaptureOpenDevice), mono 16-bit converted to
// float. Recordings are drained once a frame by Microphone::update().

#include "platform/audio/CaptureBackend.h"

#include <optional>

namespace platform {

class OpenAlCapture : public CaptureBackend {
public:
    /// How the usable devices are found: by opening each listed one (OpenAL Soft lists devices it
    /// cannot open), or as listed (a browser, where opening one asks the player for it).
    enum class Listing { OpenEach, AsListed };

    explicit OpenAlCapture(Listing listing = Listing::OpenEach) : listing_(listing) {}
    /// The capture devices that can be used, the default one first. Found out once, the first
    /// time it is asked; empty when there is none.
    [[nodiscard]] std::vector<std::string> devices() override;
    [[nodiscard]] std::unique_ptr<CaptureStream> open(const std::string& device, int frequency) override;

    /// Installs an OpenAL capture backend as the microphone's.
    static void install(Listing listing = Listing::OpenEach);

private:
    Listing listing_;
    std::optional<std::vector<std::string>> devices_;
};

} // namespace platform
