/*
 * Adds up notes in one growing buffer and cuts finished clips from it. Every play call mixes into
 * mix_ and advances the shared generator, so the same calls in the same order give the same noise.
 * Both loop and once work on their own copy, so they can follow any number of play calls and be
 * repeated.
 */
#include "Sequencer.h"

#include <algorithm>

namespace assetgen {

Sequencer::Sequencer(double bpm, int beatsPerBar, int bars, std::uint64_t seed)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars), rng_(seed) {}

void Sequencer::play(const Instrument& instrument, const std::vector<Note>& part, float gain) {
    for (const Note& note : part) {
        Samples voice;
        instrument(voice, note.beats * beatSeconds(), midiHz(note.pitch), note.velocity * gain, rng_);
        const std::size_t first = samplesFor(note.beat * beatSeconds());
        // Grows to hold the whole voice, even beyond the last bar; loop folds that excess back and
        // once cuts it after the tail.
        if (mix_.size() < first + voice.size()) mix_.resize(first + voice.size(), 0.0f);
        for (std::size_t i = 0; i < voice.size(); ++i)
            mix_[first + i] += voice[i];
    }
}

Samples Sequencer::loop(float peak, float drive) const {
    Samples out = foldLoop(mix_, samplesFor(totalBeats() * beatSeconds()));
    if (drive > 0) soften(out, drive);
    settleLoopSeam(out, 0.05);
    // Comes last because the steps before it can change the peak.
    normalise(out, peak);
    return out;
}

Samples Sequencer::once(double tail, float peak, float drive) const {
    Samples out = mix_;
    // Cuts a mix that rings too long and pads a short one with silence.
    out.resize(samplesFor(totalBeats() * beatSeconds() + tail), 0.0f);
    removeDc(out);
    fadeEdges(out, 0.004);
    // A gentle fade over the tail keeps a ringing note from being cut short.
    const std::size_t tailSamples = std::min(samplesFor(tail), out.size());
    for (std::size_t i = 0; i < tailSamples; ++i)
        out[out.size() - tailSamples + i] *= 1.0f - static_cast<float>(i) / static_cast<float>(tailSamples);
    if (drive > 0) soften(out, drive);
    normalise(out, peak);
    return out;
}

} // namespace assetgen
