/*
 * Keeps one running recording per device name and copies what each capture stream hears into its
 * clip. start() opens a stream, or takes over the running one when a lead-in is asked for, and
 * files the recording in a shared state. update() then has to run regularly, since new samples
 * reach a clip when its stream is drained. end(), a full clip that does not loop or a new backend
 * drops the recording and its stream, while the caller's shared clip lives on.
 */
#include "platform/audio/Microphone.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace platform {

namespace {

// `position` is the next write index and wraps in a loop; `written` counts on, so the two part
// after the first wrap.
struct Recording {
    std::unique_ptr<CaptureStream> stream;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    int position = 0;
    std::int64_t written = 0;
    int frequency = 0;
};

struct MicrophoneState {
    // Declared first so that it outlives the streams it opened.
    std::unique_ptr<CaptureBackend> backend;
    // Keyed by the resolved device name, never by "", because start() refuses an empty one.
    std::map<std::string, Recording> recordings;
};

MicrophoneState& state() {
    static MicrophoneState s;
    return s;
}

// The listed device that a name stands for ("" is the default); "" when there is none.
std::string resolve(const std::string& device) {
    MicrophoneState& s = state();
    // A given name passes unchecked, so start() looks it up itself. "" means whichever device is
    // listed first at the time of the call.
    if (!device.empty()) return device;
    if (!s.backend) return {};
    const std::vector<std::string> names = s.backend->devices();
    return names.empty() ? std::string() : names.front();
}

// Drains one recording's stream into its clip; false once a recording that does not loop is full.
bool drain(Recording& r) {
    std::array<float, 4096> chunk{};
    const int frames = r.clip->samples();
    for (;;) {
        const std::size_t got = r.stream->read(chunk);
        if (got == 0) return true;
        std::span<const float> heard(chunk.data(), got);
        // At position 15000 of a 16000-sample clip, a chunk of 4096 is cut to 1000, which fills
        // the clip and returns false. A loop takes all 4096 and goes on at 19096 % 16000 = 3096.
        if (!r.loop)
            heard = heard.first(std::min<std::size_t>(got, static_cast<std::size_t>(frames - r.position)));
        r.clip->setData(heard, r.position);
        r.position += static_cast<int>(heard.size());
        r.written += static_cast<std::int64_t>(heard.size());
        if (r.loop) {
            r.position %= frames;
        } else if (r.position >= frames) {
            return false;
        }
    }
}

// Moves a running recording's capture into a new one that starts with the last `leadInSec` it heard.
// Keeping the stream open loses nothing between the two; a reopened device would.
void continueFrom(Recording& old, Recording& next, float leadInSec) {
    // Catches up first, so that the lead includes what waited in the stream since the last
    // update().
    drain(old);
    const std::int64_t inClip =
        old.loop ? std::min<std::int64_t>(old.written, old.clip->samples()) : old.position;
    const auto wanted = static_cast<std::int64_t>(std::lround(leadInSec * static_cast<float>(old.frequency)));
    // At 16000 Hz, 0.5 s asks for 8000 samples; if the old clip has heard just 3000, the lead is
    // 3000.
    const int count =
        static_cast<int>(std::min({inClip, wanted, static_cast<std::int64_t>(next.clip->samples())}));
    std::vector<float> lead(static_cast<std::size_t>(count));
    // The start falls below zero when the lead reaches back across a loop's wrap: 100 - 300 = -200
    // means the last 200 samples of the clip.
    old.clip->getData(lead, old.position - count);
    next.clip->setData(lead, 0);
    next.position = next.loop ? count % next.clip->samples() : count;
    next.written = count;
    next.stream = std::move(old.stream);
}

} // namespace

std::vector<std::string> Microphone::devices() {
    MicrophoneState& s = state();
    return s.backend ? s.backend->devices() : std::vector<std::string>{};
}

std::shared_ptr<AudioClip> Microphone::start(const std::string& device, bool loop, int lengthSec,
                                             int frequency, float leadInSec) {
    MicrophoneState& s = state();
    if (!s.backend) return nullptr;
    const std::string name = resolve(device);
    if (name.empty()) return nullptr;
    const std::vector<std::string> names = s.backend->devices();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::fprintf(stderr, "pawhouse: no microphone named \"%s\"\n", name.c_str());
        return nullptr;
    }
    // The limits keep the sample count within an int: 3600 s at 192000 Hz is 691200000.
    if (lengthSec < 1 || lengthSec > kMaxLengthSec || frequency < 1 || frequency > 192000) {
        std::fprintf(stderr, "pawhouse: microphone recording of %d s at %d Hz refused\n", lengthSec,
                     frequency);
        return nullptr;
    }
    Recording r;
    r.clip = AudioClip::create("Microphone", lengthSec * frequency, 1, frequency);
    r.loop = loop;
    r.frequency = frequency;
    const auto running = s.recordings.find(name);
    // The rates must match because the stream taken over keeps the rate it was opened with.
    if (leadInSec > 0.0f && running != s.recordings.end() && running->second.frequency == frequency) {
        continueFrom(running->second, r, leadInSec);
        s.recordings.erase(running);
    } else {
        // The old stream goes before the device is opened again, so a failed open leaves the
        // device without a recording.
        s.recordings.erase(name);
        r.stream = s.backend->open(name, frequency);
        if (!r.stream) return nullptr;
    }
    std::shared_ptr<AudioClip> clip = r.clip;
    s.recordings.emplace(name, std::move(r));
    // Asks for the module that calls update() every frame; without an engine the caller has to do
    // so.
    if (Engine::exists()) AudioModule::of(Engine::current());
    return clip;
}

void Microphone::end(const std::string& device) { state().recordings.erase(resolve(device)); }

bool Microphone::isRecording(const std::string& device) {
    const MicrophoneState& s = state();
    return s.recordings.contains(resolve(device));
}

int Microphone::getPosition(const std::string& device) {
    const MicrophoneState& s = state();
    const auto it = s.recordings.find(resolve(device));
    return it == s.recordings.end() ? 0 : it->second.position;
}

std::int64_t Microphone::getSamplesWritten(const std::string& device) {
    const MicrophoneState& s = state();
    const auto it = s.recordings.find(resolve(device));
    return it == s.recordings.end() ? 0 : it->second.written;
}

void Microphone::update() {
    auto& recordings = state().recordings;
    for (auto it = recordings.begin(); it != recordings.end();) {
        // A recording that does not loop ends by itself once its clip is full.
        it = drain(it->second) ? std::next(it) : recordings.erase(it);
    }
}

CaptureBackend* Microphone::installBackend(std::unique_ptr<CaptureBackend> backend) {
    MicrophoneState& s = state();
    // Streams must go before the backend that opened them. The pointer returned below stays owned
    // here.
    s.recordings.clear();
    s.backend = std::move(backend);
    return s.backend.get();
}

} // namespace platform
