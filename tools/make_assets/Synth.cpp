/*
 * Renders mono clips by mixing sounds into a sample buffer and then finishing the whole mix in
 * place. The add functions share one pattern: turn start and length into sample positions, grow
 * the clip, run a source through filters and an envelope, and add the result to what is already
 * there, so sounds may overlap. The finishing passes each rewrite the clip, so their order
 * matters. A loop has to be folded before its seam is settled, because folding changes the samples
 * at the start.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The polyBLEP correction that rounds off a step at phase 0 for an increment dt.
double polyBlep(double t, double dt) {
    // Just after the step the result climbs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, which drops from 1 to -1, it brings both sides to 0 at the wrap. A dt
    // of 0 enters neither branch, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void growTo(Samples& clip, std::size_t size) {
    if (clip.size() < size) clip.resize(size, 0.0f);
}

// Moves by equal ratios, which the ear hears as an even slide: from 400 to 100 Hz, the halfway
// point is 200 Hz, not 250. A target of zero or less holds the starting pitch.
double glide(double from, double to, double u) {
    if (to <= 0 || to == from) return from;
    return from * std::pow(to / from, u);
}

} // namespace

// Negative durations count as zero, so the cast to an unsigned size never sees a negative number.
std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Oscillator::next(double hz) {
    // Half a cycle per sample is the highest pitch the rate can carry. The cap also means a single
    // subtraction is enough to wrap the phase below.
    const double dt = std::clamp(hz / kSampleRate, 0.0, 0.5);
    const double t = phase_;
    double v = 0;
    switch (wave_) {
    case Wave::Sine:
        v = std::sin(kTwoPi * t);
        break;
    case Wave::Triangle:
        v = 1.0 - 4.0 * std::abs(t - 0.5);
        break;
    case Wave::Saw:
        v = 2.0 * t - 1.0 - polyBlep(t, dt);
        break;
    case Wave::Square:
    case Wave::Pulse: {
        const double width = wave_ == Wave::Square ? 0.5 : 0.25;
        // The wave rises at phase 0 and falls at width. The shifted phase puts the falling edge at
        // 0 too, so the same correction serves both edges with opposite signs.
        v = (t < width ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(std::fmod(t + 1.0 - width, 1.0), dt);
        if (wave_ == Wave::Pulse) v += 0.5; // centre the narrow pulse on zero
        break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

// Dividing by a0 here saves doing it for each sample. The delay values z1_ and z2_ are left alone,
// so a running filter can be retuned without restarting.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::lowpass(double hz, double q) {
    // The clamp keeps the cutoff between 10 Hz and 9922.5 Hz, below half the sample rate, where
    // these formulas hold. The other two filter kinds use the same limits.
    const double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double hz, double q) {
    const double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double hz, double q) {
    const double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    // Transposed direct form II: cheap and stable while the settings move.
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

float envelope(double t, double length, double attack, double decay, double release) {
    if (t < 0 || t >= length) return 0.0f;
    // The attack, decay and release gains multiply, so stages that overlap in a short sound still
    // blend. Decay counts from the end of the attack: with attack 0.005 and decay 0.1, the gain at
    // 0.105 s is about 0.37, before any release.
    double g = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay > 0 && t > attack) g *= std::exp(-(t - attack) / decay);
    const double left = length - t;
    if (release > 0 && left < release) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
    return static_cast<float>(g);
}

void addTone(Samples& clip, const Tone& tone) {
    const std::size_t first = samplesFor(tone.start);
    const std::size_t count = samplesFor(tone.length);
    growTo(clip, first + count);
    Oscillator osc(tone.wave);
    Biquad filter;
    if (tone.lowpassHz > 0) filter.lowpass(tone.lowpassHz, 0.707);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A length that rounds to no samples never enters the loop, so this division cannot meet a
        // zero length.
        double hz = glide(tone.hz, tone.endHz, t / tone.length);
        if (tone.vibratoHz > 0)
            hz *= std::pow(2.0, tone.vibratoCents / 1200.0 * std::sin(kTwoPi * tone.vibratoHz * t));
        float v = osc.next(hz);
        if (tone.lowpassHz > 0) v = filter.process(v);
        clip[first + i] += tone.gain * envelope(t, tone.length, tone.attack, tone.decay, tone.release) * v;
    }
}

void addNoise(Samples& clip, const NoiseBurst& burst, Rng& rng) {
    const std::size_t first = samplesFor(burst.start);
    const std::size_t count = samplesFor(burst.length);
    growTo(clip, first + count);
    Biquad filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The first pass has i = 0, so the filter is tuned before it handles any sample.
        if (i % 16 == 0) { // moving the filter every 16 samples is smooth enough and much cheaper
            const double hz = glide(burst.hz, burst.endHz, t / burst.length);
            switch (burst.filter) {
            case NoiseFilter::Lowpass:
                filter.lowpass(hz, burst.q);
                break;
            case NoiseFilter::Highpass:
                filter.highpass(hz, burst.q);
                break;
            case NoiseFilter::Bandpass:
                filter.bandpass(hz, burst.q);
                break;
            }
        }
        // Takes one random number per sample, so changing a burst's length also changes the noise
        // of whatever draws from the same rng afterwards.
        const float v = filter.process(rng.bipolar());
        clip[first + i] +=
            burst.gain * envelope(t, burst.length, burst.attack, burst.decay, burst.release) * v;
    }
}

// Both pitch and vowel must be set, since calling an empty std::function throws. The buzz and
// breath are mixed and dulled once, then fed to the three formant filters side by side, whose
// outputs are summed with falling weights.
void addVoice(Samples& clip, const Voice& voice, Rng& rng) {
    const std::size_t first = samplesFor(voice.start);
    const std::size_t count = samplesFor(voice.length);
    growTo(clip, first + count);
    Oscillator glottis(Wave::Saw);
    Biquad tilt;
    tilt.lowpass(2800, 0.6);
    Biquad formant[3];
    const float weights[3] = {1.0f, 0.6f, 0.25f};
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = t / voice.length;
        if (i % 16 == 0) {
            const Formants f = voice.vowel(u);
            formant[0].bandpass(f.f1, 5.0);
            formant[1].bandpass(f.f2, 7.0);
            formant[2].bandpass(f.f3, 9.0);
        }
        const double hz = voice.pitch(u) *
                          std::pow(2.0, voice.vibratoCents / 1200.0 * std::sin(kTwoPi * voice.vibratoHz * t));
        const float source =
            tilt.process(glottis.next(hz) * (1.0f - voice.breath) + rng.bipolar() * voice.breath);
        float v = 0;
        for (int k = 0; k < 3; ++k)
            v += weights[k] * formant[k].process(source);
        clip[first + i] += voice.gain * envelope(t, voice.length, voice.attack, 0, voice.release) * v * 2.5f;
    }
}

void normalise(Samples& clip, float peak) {
    float largest = 0;
    for (float s : clip)
        largest = std::max(largest, std::abs(s));
    // A silent or empty clip is left as it is, which avoids dividing by zero.
    if (largest <= 0) return;
    const float scale = peak / largest;
    for (float& s : clip)
        s *= scale;
}

void soften(Samples& clip, float drive) {
    // Starting from full scale gives drive the same effect on quiet and loud mixes. Dividing by
    // tanh(drive) keeps a peak of 1 at 1, while with drive 2 a sample of 0.5 rises to about 0.79.
    // Drive must not be zero.
    normalise(clip, 1.0f);
    const float scale = 1.0f / std::tanh(drive);
    for (float& s : clip)
        s = std::tanh(drive * s) * scale;
}

void fadeEdges(Samples& clip, double seconds) {
    // Capped at half the clip so the two fades never overlap. The gain is 0 at i = 0, which
    // silences the very first and last samples.
    const std::size_t n = std::min(samplesFor(seconds), clip.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const auto g = static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
        clip[i] *= g;
        clip[clip.size() - 1 - i] *= g;
    }
}

// Run this before fadeEdges: the filter's memory can leave the last sample above or below zero
// even when the input there is silent.
void removeDc(Samples& clip) {
    Biquad filter;
    filter.highpass(25.0, 0.707);
    for (float& s : clip)
        s = filter.process(s);
}

Samples foldLoop(const Samples& rendering, std::size_t loopLength) {
    Samples loop(loopLength, 0.0f);
    // The remainder lets a long tail wrap more than once: with a loop of 1000, sample 2200 lands
    // on 200. loopLength must be above zero when there is anything to fold.
    for (std::size_t i = 0; i < rendering.size(); ++i)
        loop[i % loopLength] += rendering[i];
    return loop;
}

void settleLoopSeam(Samples& loop, double window) {
    const std::size_t n = loop.size();
    // The score below reads four neighbouring samples, which must be different ones.
    if (n < 4) return;
    const std::size_t reach = std::min(samplesFor(window), n);
    // The loop is periodic, so index arithmetic wraps around its end.
    const auto at = [&](std::size_t k, std::size_t back) { return loop[(k + n - back) % n]; };
    std::size_t best = 0;
    float bestScore = 1e9f;
    for (std::size_t k = 0; k < reach; ++k) {
        // After rotating to k, the sample before k becomes the clip's last one. Prefer points
        // where the wave crosses zero gently and bends the same on both sides.
        const float before = at(k, 1);
        const float after = at(k, 0);
        const bool crossing = (before <= 0) != (after <= 0);
        // Compares the slope just after the seam with the slope just before it. For -0.2, -0.1 |
        // 0.1, 0.2 both are 0.1, so the bend is 0 and the score is 0.2. A point without a crossing
        // pays 1 more.
        const float bend = std::abs((at(k + 1, 0) - after) - (before - at(k, 2)));
        const float score = std::abs(before) + std::abs(after) + bend + (crossing ? 0.0f : 1.0f);
        if (score < bestScore) {
            bestScore = score;
            best = k;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());

    // Pinch the seam to silence over a millisecond either side: the wave is already continuous
    // there, and this keeps it so for a player that restarts the clip a sample late or early.
    const std::size_t half = std::min(samplesFor(0.001), n / 2);
    for (std::size_t i = 0; i < half; ++i) {
        // The half-sample offset gives the first and last samples the same small gain, so the fade
        // is symmetric about the seam. At this rate it spans 22 samples on each side, or fewer in
        // a very short loop.
        const double d = (static_cast<double>(i) + 0.5) / static_cast<double>(half);
        const auto g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * d));
        loop[i] *= g;
        loop[n - 1 - i] *= g;
    }
}

} // namespace assetgen
