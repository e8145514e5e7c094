/*
 * Synthesises notes and drum hits by mixing them into a Samples buffer, one function per
 * instrument. The functions share one parameter list, so they can be called alike, and those that
 * ignore a parameter leave it unnamed. harp and organ compute their samples themselves and call
 * grow before adding to out; the others describe tones, voices and noise bursts and pass them to
 * addTone, addVoice and addNoise. velocity scales the loudness. Many pitched notes sound on past
 * seconds, so neighbours may overlap.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::instruments {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Turns an interval in hundredths of a semitone into a frequency factor: 1200 gives 2, an octave,
// and -9 gives about 0.9948.
double cents(double c) { return std::pow(2.0, c / 1200.0); }

// Only ever lengthens the buffer and fills the new part with silence, so notes already mixed in
// survive.
void grow(Samples& out, double seconds) { out.resize(std::max(out.size(), samplesFor(seconds)), 0.0f); }

} // namespace

// A plucked string: a line of noise about one period long is replayed in a loop, filtered on each
// trip, until it settles into a dying tone. hz must be above zero, as it divides the sample rate.
void harp(Samples& out, double seconds, double hz, float velocity, Rng& rng) {
    // The loop's delay is the line, half a sample in the averaging filter and a fraction in an
    // all-pass, which keeps high strings in tune with the other parts.
    const double total = kSampleRate / hz - 0.5;
    // Taking off 0.1 before rounding down keeps frac at 0.1 or more, and so coeff clear of 1,
    // where the all-pass itself would ring. At 44100 samples a second and 440 Hz, total is 99.73,
    // period 99, frac 0.73 and coeff 0.16. The minimum of 2 keeps i % period valid for very high
    // notes.
    const auto period = static_cast<std::size_t>(std::max(2.0, std::floor(total - 0.1)));
    const double frac = total - static_cast<double>(period);
    const auto coeff = static_cast<float>((1.0 - frac) / (1.0 + frac));
    std::vector<float> line(period);
    float smooth = 0;
    for (float& s : line) { // a softened pluck: the noise is low-passed once
        smooth += 0.5f * (rng.bipolar() - smooth);
        s = smooth;
    }
    // Rings 1.2 seconds past the note but 2.5 at most: a note of 0.5 lasts 1.7, a note of 2 lasts
    // 2.5.
    const double ring = std::min(seconds + 1.2, 2.5);
    const std::size_t count = samplesFor(ring);
    grow(out, ring);
    const std::size_t fade = samplesFor(0.15);
    float last = 0, apIn = 0, apOut = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = i % period;
        const float v = line[k];
        // The two weights add up to 0.997, a small loss on each trip that makes the string die
        // away. Averaging neighbours dulls the high partials sooner.
        const float averaged = 0.4985f * (v + last);
        last = v;
        const float shifted = coeff * averaged + apIn - coeff * apOut;
        apIn = averaged;
        apOut = shifted;
        // The filtered value is stored for the next trip, while out gets v as it was read. The
        // closing fade g scales only the output, not the loop.
        line[k] = shifted;
        float g = 1.0f;
        if (count - i < fade) g = static_cast<float>(count - i) / static_cast<float>(fade);
        out[i] += 0.9f * velocity * g * v;
    }
}

void musicBox(Samples& out, double seconds, double hz, float velocity, Rng&) {
    // Only the fundamental follows the note's length; the two higher partials are short and colour
    // just the strike.
    const double ring = seconds + 0.9;
    addTone(
        out,
        {.length = ring, .hz = hz, .gain = 0.27f * velocity, .attack = 0.002, .decay = 0.7, .release = 0.3});
    addTone(out, {.length = 0.4, .hz = hz * 4.0, .gain = 0.05f * velocity, .attack = 0.001, .decay = 0.06});
    addTone(out, {.length = 0.3, .hz = hz * 6.8, .gain = 0.02f * velocity, .attack = 0.001, .decay = 0.03});
}

void bell(Samples& out, double, double hz, float velocity, Rng&) {
    const double partials[] = {1.0, 2.0, 2.76, 5.4};
    const float gains[] = {0.21f, 0.085f, 0.06f, 0.03f};
    const double decays[] = {1.0, 0.6, 0.4, 0.18};
    // The three tables are read in step, so their lengths and the 4 must agree. At hz = 400 the
    // partials lie at 400, 800, 1104 and 2160, the higher ones quieter and shorter-lived.
    for (int i = 0; i < 4; ++i)
        addTone(out, {.length = 1.8,
                      .hz = hz * partials[i],
                      .gain = gains[i] * velocity,
                      .attack = 0.002,
                      .decay = decays[i],
                      .release = 0.3});
}

void warmPad(Samples& out, double seconds, double hz, float velocity, Rng&) {
    const double ring = seconds + 0.6;
    // Saws slightly out of tune beat against each other: for 440 they lie near 437.7, 440 and 442.
    // The cutoff of 700 + hz stays above the fundamental at any pitch.
    for (double detune : {-9.0, 0.0, 8.0})
        addTone(out, {.length = ring,
                      .hz = hz * cents(detune),
                      .wave = Wave::Saw,
                      .gain = 0.135f * velocity,
                      .attack = 0.35,
                      .release = 0.7,
                      .lowpassHz = 700 + hz});
}

void airPad(Samples& out, double seconds, double hz, float velocity, Rng&) {
    const double ring = seconds + 0.8;
    for (double detune : {-7.0, 6.0})
        addTone(out, {.length = ring,
                      .hz = hz * cents(detune),
                      .wave = Wave::Triangle,
                      .gain = 0.13f * velocity,
                      .attack = 0.5,
                      .release = 0.8});
    addTone(out, {.length = ring,
                  .hz = hz * 2.0,
                  .gain = 0.05f * velocity,
                  .attack = 0.7,
                  .release = 0.8,
                  .vibratoHz = 4.5,
                  .vibratoCents = 8});
}

void choir(Samples& out, double seconds, double hz, float velocity, Rng& rng) {
    const double ring = seconds + 0.5;
    // The pitch holds still while the vowel glides: from u = 0 to 1 the first formant falls from
    // 800 to 600 and the second from 1150 to 1000.
    addVoice(out,
             {.length = ring,
              .pitch = [hz](double) { return hz; },
              .vowel =
                  [](double u) {
                      return Formants{800 - 200 * u, 1150 - 150 * u, 2800};
                  },
              .gain = 0.3f * velocity,
              .breath = 0.3f,
              .attack = 0.3,
              .release = 0.5,
              .vibratoHz = 5.0,
              .vibratoCents = 14},
             rng);
}

void organ(Samples& out, double seconds, double hz, float velocity, Rng&) {
    const double ring = seconds + 0.25;
    const std::size_t count = samplesFor(ring);
    grow(out, ring);
    const double harmonics[] = {1.0, 2.0, 3.0, 4.0};
    const float gains[] = {0.11f, 0.06f, 0.035f, 0.015f};
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += gains[k] * std::sin(kTwoPi * hz * harmonics[k] * t);
        // The inner bracket runs from 0 to 1, so the volume sways between 0.82 and 1, 4.8 times a
        // second.
        const double tremolo = 1.0 - 0.18 * (0.5 + 0.5 * std::sin(kTwoPi * 4.8 * t));
        out[i] += static_cast<float>(v * tremolo) * velocity * envelope(t, ring, 0.06, 0, 0.25);
    }
}

void bass(Samples& out, double seconds, double hz, float velocity, Rng&) {
    const double ring = seconds + 0.05;
    // The cutoff follows the pitch, so low and high notes keep a similar brightness.
    addTone(out, {.length = ring,
                  .hz = hz,
                  .wave = Wave::Saw,
                  .gain = 0.3f * velocity,
                  .attack = 0.004,
                  .decay = 0.35,
                  .release = 0.05,
                  .lowpassHz = hz * 3.5});
    addTone(
        out,
        {.length = ring, .hz = hz, .gain = 0.3f * velocity, .attack = 0.004, .decay = 0.5, .release = 0.05});
}

void lead(Samples& out, double seconds, double hz, float velocity, Rng&) {
    // Ends at seconds exactly, with no added ring, so successive notes stay separate.
    addTone(out, {.length = seconds,
                  .hz = hz,
                  .wave = Wave::Square,
                  .gain = 0.16f * velocity,
                  .attack = 0.006,
                  .decay = 0.5,
                  .release = 0.04,
                  .vibratoHz = 5.5,
                  .vibratoCents = 10,
                  .lowpassHz = 2600});
}

void pluck(Samples& out, double seconds, double hz, float velocity, Rng&) {
    addTone(out, {.length = seconds + 0.25,
                  .hz = hz,
                  .wave = Wave::Pulse,
                  .gain = 0.36f * velocity,
                  .attack = 0.002,
                  .decay = 0.16,
                  .release = 0.1,
                  .lowpassHz = 2400});
}

void kick(Samples& out, double, double, float velocity, Rng& rng) {
    // Falls from 150 to 42 Hz whatever the note's pitch; the noise below adds a click of 12
    // milliseconds at the front.
    addTone(
        out,
        {.length = 0.3, .hz = 150, .endHz = 42, .gain = 0.55f * velocity, .attack = 0.001, .decay = 0.11});
    addNoise(out,
             {.length = 0.012,
              .gain = 0.15f * velocity,
              .filter = NoiseFilter::Highpass,
              .hz = 2500,
              .attack = 0.0005,
              .release = 0.008},
             rng);
}

void clap(Samples& out, double, double, float velocity, Rng& rng) {
    // The bursts start at 0, 11 and 22 milliseconds and last 20, so they overlap slightly. The
    // longer tail enters at 30, before the third ends at 42.
    for (int i = 0; i < 3; ++i)
        addNoise(out,
                 {.start = 0.011 * i,
                  .length = 0.02,
                  .gain = 0.5f * velocity,
                  .hz = 1400,
                  .q = 1.1,
                  .attack = 0.0005,
                  .release = 0.015},
                 rng);
    addNoise(out,
             {.start = 0.03,
              .length = 0.15,
              .gain = 0.45f * velocity,
              .hz = 1300,
              .q = 0.9,
              .attack = 0.001,
              .decay = 0.045,
              .release = 0.05},
             rng);
}

void hat(Samples& out, double, double, float velocity, Rng& rng) {
    addNoise(out,
             {.length = 0.06,
              .gain = 0.35f * velocity,
              .filter = NoiseFilter::Highpass,
              .hz = 7000,
              .q = 0.8,
              .attack = 0.0005,
              .decay = 0.014,
              .release = 0.02},
             rng);
}

void boom(Samples& out, double, double hz, float velocity, Rng& rng) {
    // The pitch sinks from 1.25 to 0.8 times hz: 100 starts at 125 and ends at 80.
    addTone(out, {.length = 1.3,
                  .hz = hz * 1.25,
                  .endHz = hz * 0.8,
                  .gain = 0.42f * velocity,
                  .attack = 0.003,
                  .decay = 0.45,
                  .release = 0.3});
    addNoise(out,
             {.length = 0.6,
              .gain = 0.3f * velocity,
              .filter = NoiseFilter::Lowpass,
              .hz = 260,
              .q = 0.8,
              .attack = 0.002,
              .decay = 0.15,
              .release = 0.2},
             rng);
}

void snore(Samples& out, double seconds, double hz, float velocity, Rng& rng) {
    // Attack and release are shares of seconds, so the swell fits a breath of any length. The
    // pitch bends up 15 percent at u = 0.5 and returns: 80 goes to 92 and back.
    addVoice(out,
             {.length = seconds,
              .pitch = [hz](double u) { return hz * (1.0 + 0.15 * std::sin(std::numbers::pi * u)); },
              .vowel =
                  [](double u) {
                      return Formants{420 + 80 * u, 850, 2300};
                  },
              .gain = 0.24f * velocity,
              .breath = 0.55f,
              .attack = seconds * 0.45,
              .release = seconds * 0.5,
              .vibratoHz = 22,
              .vibratoCents = 40},
             rng);
    addNoise(out,
             {.length = seconds,
              .gain = 0.36f * velocity,
              .filter = NoiseFilter::Lowpass,
              .hz = 700,
              .q = 0.7,
              .attack = seconds * 0.5,
              .release = seconds * 0.45},
             rng);
}

} // namespace assetgen::instruments
