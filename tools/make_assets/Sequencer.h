#pragma once

#include "Rng.h"
#include "Synth.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// One note of a part: when (in beats from the start), how long (in beats), which pitch
// (MIDI number) and how hard.
struct Note {
    double beat = 0;
    double beats = 1;
    double pitch = 60;
    float velocity = 1.0f;
};

// Renders one note into an empty clip from its first sample: held for seconds, at hz; the
// clip may run longer while the note rings out.
using Instrument = std::function<void(Samples&, double seconds, double hz, float velocity, Rng&)>;

// A tiny sequencer: parts of notes played by instruments over a whole number of bars.
class Sequencer {
public:
    // A piece at bpm beats a minute with beatsPerBar beats in each of bars bars; seed fixes
    // the noise that instruments draw.
    Sequencer(double bpm, int beatsPerBar, int bars, std::uint64_t seed);

    // Plays every note of the part on the instrument, scaled by gain.
    void play(const Instrument& instrument, const std::vector<Note>& part, float gain = 1.0f);

    // Seconds in one beat.
    [[nodiscard]] double beatSeconds() const { return 60.0 / bpm_; }
    // Beats in the whole piece.
    [[nodiscard]] double totalBeats() const { return static_cast<double>(beatsPerBar_) * bars_; }

    // The piece as a seamless loop of exactly its bars: ringing notes wrap onto the start.
    // A drive above 0 rounds off the peaks first (see soften).
    [[nodiscard]] Samples loop(float peak, float drive = 0) const;
    // The piece played once, with tail seconds after its last bar for notes to ring out.
    [[nodiscard]] Samples once(double tail, float peak, float drive = 0) const;

private:
    double bpm_;
    int beatsPerBar_;
    int bars_;
    Rng rng_;
    Samples mix_;
};

} // namespace assetgen
