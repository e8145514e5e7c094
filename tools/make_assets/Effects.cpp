/*
 * Builds each sound effect by layering tones, filtered noise and voices into one clip. A typical
 * effect starts from an empty clip, adds layers at start times in seconds, and returns through
 * finished, which levels the mix. Because that step scales the whole clip, the gains only set the
 * balance between layers and may exceed 1. Effects with random parts seed a local Rng, so a run
 * repeats exactly, but adding or reordering draws changes those that follow. fart computes its
 * samples one by one, and shower has its own ending because it must loop.
 */
#include "Effects.h"

#include <cmath>
#include <numbers>

namespace assetgen::effects {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kPeak = 0.7f;

// The order matters: removing the offset after the fade would lift the silent ends off zero again,
// and both steps can change the peak, so levelling to kPeak comes last.
Samples finished(Samples clip) {
    removeDc(clip);
    fadeEdges(clip, 0.004);
    normalise(clip, kPeak);
    return clip;
}

// A sine with two soft overtones, the base of the chimes.
void chime(Samples& clip, double start, double length, double hz, float gain, double decay) {
    addTone(clip, {.start = start,
                   .length = length,
                   .hz = hz,
                   .gain = gain,
                   .attack = 0.002,
                   .decay = decay,
                   .release = 0.05});
    // Higher overtones are quieter and die sooner: a decay of 0.2 becomes 0.12 here and 0.08 for
    // the third harmonic, so the chime starts bright and ends nearly pure.
    addTone(clip, {.start = start,
                   .length = length,
                   .hz = hz * 2,
                   .gain = gain * 0.3f,
                   .attack = 0.002,
                   .decay = decay * 0.6,
                   .release = 0.05});
    addTone(clip, {.start = start,
                   .length = length,
                   .hz = hz * 3,
                   .gain = gain * 0.12f,
                   .attack = 0.002,
                   .decay = decay * 0.4,
                   .release = 0.05});
}

} // namespace

Samples coin() {
    Samples clip;
    chime(clip, 0.0, 0.12, 987.8, 0.5f, 0.25);  // B5
    // Starts while the first note still has 45 ms to run, so the two ring into each other, and
    // ends at 0.575 s.
    chime(clip, 0.075, 0.5, 1318.5, 0.6f, 0.2); // E6
    addTone(clip, {.start = 0.075,
                   .length = 0.3,
                   .hz = 1318.5,
                   .wave = Wave::Square,
                   .gain = 0.06f,
                   .attack = 0.002,
                   .decay = 0.08,
                   .lowpassHz = 5000});
    return finished(clip);
}

Samples point() {
    Samples clip;
    addTone(clip, {.length = 0.12, .hz = 880, .endHz = 1760, .gain = 0.6f, .attack = 0.003, .decay = 0.07});
    addTone(clip, {.length = 0.12,
                   .hz = 1760,
                   .endHz = 3520,
                   .wave = Wave::Triangle,
                   .gain = 0.12f,
                   .attack = 0.003,
                   .decay = 0.04});
    return finished(clip);
}

Samples lose() {
    Samples clip;
    const double notes[] = {392.0, 370.0, 349.2, 329.6}; // G4 F#4 F4 E4: "wah wah wah wahhh"
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Notes start every 0.3 s and last 0.27 s, leaving a 30 ms gap; the last runs from 0.9 to
        // 1.65 s. The first three sag by 2 percent, 392 to about 384 Hz, while the last drops 6
        // percent and alone has vibrato.
        const Tone wah{.start = 0.3 * i,
                       .length = last ? 0.75 : 0.27,
                       .hz = notes[i],
                       .endHz = last ? notes[i] * 0.94 : notes[i] * 0.98,
                       .wave = Wave::Saw,
                       .gain = 0.35f,
                       .attack = 0.04,
                       .release = last ? 0.3 : 0.08,
                       .vibratoHz = last ? 6.0 : 0,
                       .vibratoCents = last ? 45.0 : 0.0,
                       .lowpassHz = 1100};
        addTone(clip, wah);
        // The copy keeps timing, glide and vibrato, so the triangle stays in tune with the saw;
        // anything added to wah carries over unless it is reset here.
        Tone body = wah;
        body.wave = Wave::Triangle;
        body.lowpassHz = 0;
        body.gain = 0.3f;
        addTone(clip, body);
    }
    return finished(clip);
}

Samples fly() {
    Samples clip;
    Rng rng(0xF17);
    // The flaps are 0.15 s apart and 0.13 s long, so 20 ms separate them. Attack and release take
    // 0.125 s of that length, which makes each a swell with almost no steady part.
    for (double start : {0.0, 0.15}) {
        addNoise(clip,
                 {.start = start,
                  .length = 0.13,
                  .gain = 0.9f,
                  .hz = 500,
                  .endHz = 1900,
                  .q = 1.3,
                  .attack = 0.045,
                  .release = 0.08},
                 rng);
        addTone(clip, {.start = start + 0.02,
                       .length = 0.08,
                       .hz = 190,
                       .endHz = 110,
                       .gain = 0.1f,
                       .attack = 0.01,
                       .release = 0.05});
    }
    return finished(clip);
}

Samples move() {
    Samples clip;
    Rng rng(0x30E);
    addNoise(
        clip,
        {.length = 0.28, .gain = 0.9f, .hz = 450, .endHz = 3200, .q = 1.6, .attack = 0.08, .release = 0.16},
        rng);
    addTone(clip, {.length = 0.17,
                   .hz = 300,
                   .endHz = 950,
                   .gain = 0.22f,
                   .attack = 0.01,
                   .release = 0.08,
                   .vibratoHz = 28,
                   .vibratoCents = 60});
    return finished(clip);
}

Samples boneCrack() {
    Samples clip;
    Rng rng(0xB0E);
    addTone(clip, {.length = 0.12, .hz = 130, .endHz = 65, .gain = 0.5f, .attack = 0.002, .decay = 0.04});
    addNoise(clip, {.length = 0.18, .gain = 0.5f, .hz = 900, .q = 0.9, .attack = 0.002, .decay = 0.05}, rng);
    double t = 0.005;
    for (int i = 0; i < 11; ++i) { // the snaps come fast at first, then trail off
        addNoise(clip,
                 {.start = t,
                  .length = rng.range(0.004, 0.013),
                  .gain = static_cast<float>(rng.range(0.8, 1.5)),
                  .hz = rng.range(1600, 3400),
                  .q = 1.4,
                  .attack = 0.0003,
                  .release = 0.003},
                 rng);
        // The gap factor grows by a quarter per snap, from 1 to 3.25 before the last one, so gaps
        // of 8 to 20 ms stretch to 26 to 65 ms.
        t += rng.range(0.008, 0.02) * (1.0 + 0.25 * i);
    }
    addNoise(
        clip,
        {.start = 0.02, .length = 0.03, .gain = 1.2f, .hz = 2600, .q = 3, .attack = 0.0005, .decay = 0.008},
        rng);
    return finished(clip);
}

Samples fart() {
    // Sized up front because the loop below writes by index rather than through the add functions.
    Samples clip(samplesFor(0.75), 0.0f);
    Rng rng(0xFA27);
    // The oscillator and both filters carry state from sample to sample, so they live outside the
    // loop.
    Oscillator buzz(Wave::Saw);
    Biquad tone;
    tone.lowpass(650, 1.2);
    Biquad breath;
    breath.lowpass(420, 0.8);
    double drift = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // u runs from 0 to 1 over the clip. Cubed below, it holds the pitch near 78 Hz at first,
        // 83 Hz halfway, and reaches 118 Hz at the end, before wobble and drift.
        const double u = t / 0.75;
        // A leaky random walk: each step nudges the pitch, and the 0.001 pull towards zero stops
        // it from wandering off.
        drift += (rng.uniform() - 0.5) * 0.004 - drift * 0.001;
        // A low wobbling raspberry that squeaks up at the end.
        const double hz = (78 + 40 * u * u * u) * (1 + 0.1 * std::sin(kTwoPi * 9 * t) + drift);
        const double flutter = 0.65 + 0.35 * std::sin(kTwoPi * 31 * t);
        const float v =
            tone.process(buzz.next(hz)) * static_cast<float>(flutter) + 0.25f * breath.process(rng.bipolar());
        clip[i] = 0.6f * envelope(t, 0.75, 0.02, 0, 0.14) * v;
    }
    return finished(clip);
}

Samples eat() {
    Samples clip;
    Rng rng(0xEA7);
    for (double start : {0.0, 0.21, 0.42}) {
        addTone(clip, {.start = start,
                       .length = 0.07,
                       .hz = 150,
                       .endHz = 85,
                       .gain = 0.35f,
                       .attack = 0.002,
                       .decay = 0.025});
        addNoise(clip,
                 {.start = start,
                  .length = 0.1,
                  .gain = 0.6f,
                  .hz = 1300,
                  .q = 1.3,
                  .attack = 0.002,
                  .decay = 0.03},
                 rng);
        // Each starts within 90 ms of the bite and lasts 6 ms, so it ends inside the 0.1 s crunch.
        for (int k = 0; k < 6; ++k) // crumbs: tiny crackles inside each bite
            addNoise(clip,
                     {.start = start + rng.range(0.0, 0.09),
                      .length = 0.006,
                      .gain = static_cast<float>(rng.range(0.6, 1.2)),
                      .hz = rng.range(2000, 3200),
                      .q = 1.6,
                      .attack = 0.0003,
                      .release = 0.003},
                     rng);
    }
    return finished(clip);
}

Samples drink() {
    Samples clip;
    Rng rng(0xD21);
    double start = 0;
    for (int i = 0; i < 4; ++i) {
        // The jitter of up to 10 Hz either way is smaller than the 25 Hz step, so each glug starts
        // at least 5 Hz above the one before.
        const double base = 210 + 25 * i + rng.range(-10, 10);
        addTone(clip, {.start = start,
                       .length = 0.1,
                       .hz = base,
                       .endHz = base * 2.4,
                       .gain = 0.6f,
                       .attack = 0.004,
                       .decay = 0.04});
        addNoise(clip,
                 {.start = start,
                  .length = 0.06,
                  .gain = 0.12f,
                  .filter = NoiseFilter::Lowpass,
                  .hz = 600,
                  .attack = 0.003,
                  .decay = 0.02},
                 rng);
        start += 0.17 + rng.range(-0.015, 0.015);
    }
    return finished(clip);
}

Samples soap() {
    Samples clip;
    Rng rng(0x50A9);
    double start = 0;
    for (int i = 0; i < 7; ++i) {
        const double hz = rng.range(520, 1250);
        const double length = rng.range(0.03, 0.055);
        addTone(clip, {.start = start,
                       .length = length,
                       .hz = hz,
                       .endHz = hz * 2.3,
                       .gain = static_cast<float>(rng.range(0.35, 0.6)),
                       .attack = 0.002,
                       .decay = length * 0.5,
                       .release = 0.01});
        // The click falls at 80 percent of the bubble, 40 ms into a 50 ms one, just before the
        // rising tone stops.
        addNoise(clip,
                 {.start = start + length * 0.8,
                  .length = 0.004,
                  .gain = 0.15f,
                  .filter = NoiseFilter::Highpass,
                  .hz = 4000,
                  .attack = 0.0003,
                  .release = 0.002},
                 rng);
        // A gap can be shorter than a bubble, 40 ms against up to 55 ms, so neighbours may
        // overlap.
        start += rng.range(0.04, 0.085);
    }
    return finished(clip);
}

Samples shower() {
    // Rendered a little long and cross-faded over the seam: the tail's fade-out overlaps the
    // head's fade-in at equal power, so the hiss runs on without a bump. The water button plays
    // it once, so it lasts as long as a player keeps the jet on.
    constexpr double kLoop = 18.0;
    constexpr double kOverlap = 0.25;
    Samples clip;
    Rng rng(0x5A0E);
    const double total = kLoop + kOverlap;
    // The three noise layers have no attack or release, since a fade of their own would add to the
    // cross-fade below and dip the level at the seam.
    addNoise(clip, {.length = total, .gain = 0.6f, .hz = 2400, .q = 0.6, .attack = 0, .release = 0}, rng);
    addNoise(clip,
             {.length = total,
              .gain = 0.08f,
              .filter = NoiseFilter::Highpass,
              .hz = 6500,
              .attack = 0,
              .release = 0},
             rng);
    addNoise(clip,
             {.length = total,
              .gain = 0.18f,
              .filter = NoiseFilter::Lowpass,
              .hz = 380,
              .attack = 0,
              .release = 0},
             rng);
    for (int i = 0; i < static_cast<int>(24 * kLoop); ++i) { // droplets pattering on the tub
        const double hz = rng.range(1800, 4200);
        addTone(clip, {.start = rng.range(0.0, kLoop),
                       .length = 0.012,
                       .hz = hz,
                       .endHz = hz * 1.5,
                       .gain = static_cast<float>(rng.range(0.05, 0.14)),
                       .attack = 0.001,
                       .release = 0.008});
    }
    // Fixes the length first, because the tail below is found by counting back from the end.
    clip.resize(samplesFor(total));
    const std::size_t overlap = samplesFor(kOverlap);
    for (std::size_t i = 0; i < overlap; ++i) {
        // Halfway, both gains are 0.707 and their squares add up to 1, so unrelated noise keeps
        // its power through the overlap.
        const double a = std::numbers::pi / 2 * static_cast<double>(i) / static_cast<double>(overlap);
        clip[i] *= static_cast<float>(std::sin(a));
        clip[clip.size() - overlap + i] *= static_cast<float>(std::cos(a));
    }
    // finished is not used here, because its edge fade would put a dip at the seam. The level is
    // set last, to 0.595, a little under the other effects.
    Samples loop = foldLoop(clip, samplesFor(kLoop));
    settleLoopSeam(loop, 0.05);
    normalise(loop, kPeak * 0.85f);
    return loop;
}

Samples ough() {
    Samples clip;
    Rng rng(0x0F);
    addTone(clip, {.length = 0.08, .hz = 120, .endHz = 60, .gain = 0.25f, .attack = 0.002, .decay = 0.03});
    // The pitch falls from 195 to 115 Hz while the first two formants sink from 520 and 950 to 320
    // and 800, closing the vowel as the voice drops.
    addVoice(clip,
             {.start = 0.01,
              .length = 0.36,
              .pitch = [](double u) { return 195 - 80 * u; },
              .vowel =
                  [](double u) {
                      return Formants{520 - 200 * u, 950 - 150 * u, 2450};
                  },
              .gain = 0.6f,
              .breath = 0.18f,
              .attack = 0.015,
              .release = 0.14,
              .vibratoHz = 7,
              .vibratoCents = 15},
             rng);
    addNoise(clip,
             {.start = 0.28,
              .length = 0.15,
              .gain = 0.08f,
              .filter = NoiseFilter::Highpass,
              .hz = 2200,
              .attack = 0.03,
              .release = 0.1},
             rng);
    return finished(clip);
}

Samples scream() {
    Samples clip;
    Rng rng(0x5C2E);
    // The pieces meet: the rise ends at 680 Hz where the wail starts, and the wail ends at 648.2,
    // where the fall takes over from 648 down to 348. Changing one piece means matching its
    // neighbour, or the pitch jumps.
    const auto pitch = [](double u) {
        if (u < 0.22) return 230 + 450 * (u / 0.22); // the yelp up
        if (u < 0.75) return 680 - 60 * (u - 0.22);  // the held wail
        return 648 - 300 * (u - 0.75) / 0.25;        // and the tumble down
    };
    const auto vowel = [](double u) {
        // The vowel is widest at u = 0.3125 and back at its base from u = 0.625, where min holds
        // the angle at pi; without it the sine would go negative and push the formants lower.
        const double open = std::sin(std::numbers::pi * std::min(1.0, u * 1.6));
        return Formants{650 + 250 * open, 1200 + 450 * open, 2900};
    };
    addVoice(clip,
             {.length = 1.25,
              .pitch = pitch,
              .vowel = vowel,
              .gain = 0.5f,
              .breath = 0.15f,
              .attack = 0.04,
              .release = 0.3,
              .vibratoHz = 7.5,
              .vibratoCents = 70},
             rng);
    // A second voice 1.2 percent sharp, about 21 cents, with its own vibrato rate, beats against
    // the first and sounds rougher than one voice alone.
    addVoice(clip,
             {.length = 1.25,
              .pitch = [pitch](double u) { return pitch(u) * 1.012; },
              .vowel = vowel,
              .gain = 0.25f,
              .breath = 0.25f,
              .attack = 0.05,
              .release = 0.3,
              .vibratoHz = 6.8,
              .vibratoCents = 60},
             rng);
    return finished(clip);
}

Samples death() {
    Samples clip;
    Rng rng(0xDEAD);
    addTone(clip, {.length = 0.75,
                   .hz = 1200,
                   .endHz = 150,
                   .gain = 0.3f,
                   .attack = 0.01,
                   .release = 0.05,
                   .vibratoHz = 9,
                   .vibratoCents = 40});
    addTone(clip, {.length = 0.75,
                   .hz = 600,
                   .endHz = 75,
                   .wave = Wave::Square,
                   .gain = 0.1f,
                   .attack = 0.01,
                   .release = 0.05,
                   .lowpassHz = 1800});
    // The boom enters 30 ms before the whistle ends, so no gap opens between them, and runs until
    // 1.82 s.
    addTone(clip, {.start = 0.72,
                   .length = 1.1,
                   .hz = 95,
                   .endHz = 32,
                   .gain = 0.9f,
                   .attack = 0.003,
                   .decay = 0.35,
                   .release = 0.3});
    addNoise(clip,
             {.start = 0.72,
              .length = 1.0,
              .gain = 0.9f,
              .filter = NoiseFilter::Lowpass,
              .hz = 900,
              .endHz = 120,
              .q = 0.9,
              .attack = 0.002,
              .decay = 0.3,
              .release = 0.3},
             rng);
    // Short clicks of debris, starting 20 to 370 ms after the boom begins.
    for (int i = 0; i < 8; ++i)
        addNoise(clip,
                 {.start = 0.74 + rng.range(0.0, 0.35),
                  .length = 0.01,
                  .gain = 0.25f,
                  .filter = NoiseFilter::Highpass,
                  .hz = 1800,
                  .attack = 0.0005,
                  .release = 0.006},
                 rng);
    return finished(clip);
}

} // namespace assetgen::effects
