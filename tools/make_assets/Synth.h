#pragma once

#include "Rng.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace assetgen {

// Every clip is mono at this rate.
constexpr int kSampleRate = 22050;

// A mono clip, samples in -1..1.
using Samples = std::vector<float>;

// Number of samples in the given duration.
[[nodiscard]] std::size_t samplesFor(double seconds);
// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractions bend the pitch.
[[nodiscard]] double midiHz(double note);

// Oscillator wave shapes. Saw and square are band-limited (polyBLEP) so high notes stay clean.
enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// A phase-accumulating oscillator whose frequency may change every sample.
class Oscillator {
public:
    // An oscillator of the given shape starting at phase (0..1).
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    // The next sample at frequency hz.
    float next(double hz);

private:
    Wave wave_;
    double phase_;
};

// A second-order filter (RBJ cookbook forms); its settings may change while it runs.
class Biquad {
public:
    // Low-pass at hz with resonance q.
    void lowpass(double hz, double q);
    // High-pass at hz with resonance q.
    void highpass(double hz, double q);
    // Band-pass around hz of width q, unity gain at the centre.
    void bandpass(double hz, double q);
    // Filters one sample.
    float process(float x);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A pitched note with an attack, an optional exponential decay and a smooth release.
struct Tone {
    double start = 0;    // seconds into the clip
    double length = 0.2; // seconds, release included
    double hz = 440;     // starting pitch
    double endHz = 0;    // pitch at the end (exponential glide); 0 keeps hz
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    double attack = 0.005;   // seconds
    double decay = 0;        // time constant of the exponential decay; 0 holds the level
    double release = 0.03;   // seconds of fade at the end
    double vibratoHz = 0;    // vibrato rate
    double vibratoCents = 0; // vibrato depth
    double lowpassHz = 0;    // optional low-pass on the note; 0 leaves it open
};

// Adds a tone to the clip, growing the clip if the tone runs past its end.
void addTone(Samples& clip, const Tone& tone);

// Filters for shaped noise.
enum class NoiseFilter { Lowpass, Highpass, Bandpass };

// A burst of filtered white noise; the filter frequency glides from hz to endHz.
struct NoiseBurst {
    double start = 0;
    double length = 0.1;
    float gain = 0.5f;
    NoiseFilter filter = NoiseFilter::Bandpass;
    double hz = 1000;
    double endHz = 0; // 0 keeps hz
    double q = 1.0;
    double attack = 0.002;
    double decay = 0; // 0 holds the level
    double release = 0.02;
};

// Adds a noise burst drawn from rng to the clip, growing it as needed.
void addNoise(Samples& clip, const NoiseBurst& burst, Rng& rng);

// Vowel resonances of a voice: three formant centres in Hz.
struct Formants {
    double f1 = 700;
    double f2 = 1200;
    double f3 = 2500;
};

// A voiced sound: a glottal buzz through three formant filters. pitch and vowel are functions
// of the position within the sound (0 at the start, 1 at the end).
struct Voice {
    double start = 0;
    double length = 0.5;
    std::function<double(double)> pitch;
    std::function<Formants(double)> vowel;
    float gain = 0.5f;
    float breath = 0.1f; // share of noise in the source
    double attack = 0.02;
    double release = 0.1;
    double vibratoHz = 5.5;
    double vibratoCents = 20;
};

// Adds a voice to the clip, growing it as needed.
void addVoice(Samples& clip, const Voice& voice, Rng& rng);

// Gain of an attack/decay/release shape at time t of a sound lasting length seconds.
[[nodiscard]] float envelope(double t, double length, double attack, double decay, double release);

// Scales the clip so its largest magnitude is peak.
void normalise(Samples& clip, float peak);
// Rounds off the loudest peaks (a gentle tanh saturation after scaling to full range), so a
// mix with sharp drum hits is not quiet overall once normalised.
void soften(Samples& clip, float drive);
// Fades the first and last seconds in and out (one-shot clips start and end in silence).
void fadeEdges(Samples& clip, double seconds);
// Removes any constant offset with a gentle high-pass.
void removeDc(Samples& clip);

// Folds a rendering longer than loopLength back onto its start, so that notes that ring past
// the end continue at the beginning: the result repeats without a seam.
[[nodiscard]] Samples foldLoop(const Samples& rendering, std::size_t loopLength);
// Rotates a looping clip (by at most window seconds) to begin at a gentle zero crossing and
// eases the few samples either side of the seam to zero, so the first and last samples are
// both near zero with matching slopes.
void settleLoopSeam(Samples& loop, double window);

} // namespace assetgen
