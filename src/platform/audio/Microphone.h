#pragma once
// Recording from a capture device into a clip that fills as it records. The samples that a
// device captured reach the clip when update() runs: the audio module calls it at stage 1 of
// every frame (pollEvents), so Update() sees what was heard up to the start of the frame.

#include "platform/audio/AudioClip.h"
#include "platform/audio/CaptureBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Microphone {
public:
    /// Longest recording, in seconds.
    static constexpr int kMaxLengthSec = 3600;

    /// The capture device names, the default one first; empty when there is none.
    [[nodiscard]] static std::vector<std::string> devices();
    /// Starts recording on `device` ("" for the default) into a new mono clip of `lengthSec`
    /// seconds at `frequency`. Looping recordings wrap round to the start of the clip; others
    /// end when it is full. A recording already running on that device is ended first; with
    /// `leadInSec` > 0 and that recording at the same rate, the new clip instead begins with the
    /// last `leadInSec` seconds it heard (at most its length) and the capture goes on into the
    /// new clip without a gap. nullptr when there is no such device or it cannot be opened.
    static std::shared_ptr<AudioClip> start(const std::string& device, bool loop, int lengthSec,
                                            int frequency, float leadInSec = 0.0f);
    /// Ends the recording on `device` ("" for the default); the clip keeps what it holds.
    static void end(const std::string& device);
    /// True while `device` ("" for the default) records.
    [[nodiscard]] static bool isRecording(const std::string& device);
    /// Where the recording on `device` writes next, in samples (wrapping when looping); 0 when
    /// it does not record.
    [[nodiscard]] static int getPosition(const std::string& device);
    /// Samples the recording on `device` has written into its clip since it started, lead-in
    /// included (counting on past each wrap of a loop); 0 when it does not record.
    [[nodiscard]] static std::int64_t getSamplesWritten(const std::string& device);

    /// Moves what the devices captured into their clips (the audio module does this every frame).
    static void update();
    /// Uses another capture backend from now on, ending every recording; nullptr for none.
    static CaptureBackend* installBackend(std::unique_ptr<CaptureBackend> backend);
};

} // namespace platform
