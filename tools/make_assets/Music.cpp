/*
 * Writes four short pieces as lists of notes and renders them to samples. Each function sets up
 * its own Sequencer, plays the parts into it one after another, and finishes with once for a
 * single performance or loop for a repeating one. Beats count from 0 across the whole piece rather
 * than within a bar, and pitches are MIDI numbers. All instruments of a piece share one random
 * generator, so reordering the play calls can change the noise in the later parts.
 */
#include "Music.h"

#include "Instruments.h"
#include "Sequencer.h"

#include <vector>

namespace assetgen::music {
namespace {

// The level that three of the pieces are normalised to; the lullaby asks for a lower one.
constexpr float kPeak = 0.72f;

using Chord = std::vector<double>;

// One held chord per bar.
std::vector<Note> heldChords(const std::vector<Chord>& chords, double beatsPerBar, float velocity) {
    std::vector<Note> notes;
    // Each chord is held right up to the next bar line: with three beats to a bar, the chord at
    // index 2 starts at beat 6 and ends at 9. Callers give one chord for each bar of their piece.
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
        for (double pitch : chords[bar])
            notes.push_back({static_cast<double>(bar) * beatsPerBar, beatsPerBar, pitch, velocity});
    return notes;
}

// A run of equal notes starting at beat `from`, velocities accented on the beat.
std::vector<Note> run(double from, double step, const std::vector<double>& pitches, float onBeat,
                      float offBeat) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // Computed from the index rather than by repeated adding, so rounding errors do not build
        // up along the run.
        const double beat = from + step * static_cast<double>(i);
        // The cast drops the fraction, so this asks whether the beat is whole. From 4 in steps of
        // 0.5, beats 4 and 5 are accented and 4.5 is not. It relies on beats not being negative.
        const bool accented = beat - static_cast<double>(static_cast<long>(beat)) < 1e-9;
        notes.push_back({beat, step, pitches[i], accented ? onBeat : offBeat});
    }
    return notes;
}

// A drum hit on each listed beat.
std::vector<Note> hits(const std::vector<double>& beats, float velocity) {
    // The pitch is only a filler, since the kick, clap and hat ignore hz.
    std::vector<Note> notes;
    for (double b : beats)
        notes.push_back({b, 0.25, 60, velocity});
    return notes;
}

// The two lists must be different vectors, because insert may not read from the vector it is
// growing.
void append(std::vector<Note>& to, const std::vector<Note>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

Samples danceTune() {
    // Two bars are 8 beats, about 3.64 seconds at this tempo. Notes placed at beat 8 start on the
    // closing bar line and sound within the tail that once adds.
    Sequencer seq(132, 4, 2, 0xDA9CE);
    std::vector<Note> drums;
    append(drums, hits({0, 1, 2, 3, 4, 5, 6, 7, 8}, 1.0f));
    seq.play(instruments::kick, drums, 0.9f);
    seq.play(instruments::clap, hits({1, 3, 5, 7}, 1.0f), 0.5f);
    seq.play(instruments::hat, hits({0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 7.75}, 1.0f), 0.5f);

    // Pairs an octave apart bounce between the beat and the off-beat. The roots move from C to F
    // and G, matching the chords below.
    std::vector<Note> bassLine = run(0, 0.5, {36, 48, 36, 48, 36, 48, 43, 46}, 1.0f, 0.75f);
    append(bassLine, run(4, 0.5, {41, 53, 41, 53, 43, 55, 43, 55}, 1.0f, 0.75f));
    bassLine.push_back({8, 1, 36, 1.0f});
    seq.play(instruments::bass, bassLine, 0.9f);

    std::vector<Note> stabs;
    // The chords fall between the kicks: C major in the first bar, F and then G in the second, and
    // a longer C on the closing beat.
    for (double beat : {0.5, 1.5, 2.5, 3.5})
        for (double p : {60, 64, 67})
            stabs.push_back({beat, 0.25, p, 0.7f});
    for (double beat : {4.5, 5.5})
        for (double p : {60, 65, 69})
            stabs.push_back({beat, 0.25, p, 0.7f});
    for (double beat : {6.5, 7.5})
        for (double p : {62, 67, 71})
            stabs.push_back({beat, 0.25, p, 0.7f});
    for (double p : {60, 64, 67, 72})
        stabs.push_back({8, 1.0, p, 0.9f});
    seq.play(instruments::pluck, stabs, 0.5f);

    std::vector<Note> tune = run(0, 0.5, {72, 76, 79, 76}, 1.0f, 0.85f);
    tune.push_back({2, 1, 84, 1.0f});
    append(tune, run(3, 0.5, {79, 76}, 0.9f, 0.8f));
    append(tune, run(4, 0.5, {77, 81, 84, 81, 79, 83}, 1.0f, 0.85f));
    tune.push_back({7, 1, 86, 1.0f});
    tune.push_back({8, 1, 84, 1.0f});
    // Gains set the balance between parts; the peak of the finished clip comes from kPeak, so a
    // gain above 1 is fine.
    seq.play(instruments::lead, tune, 1.3f);
    return seq.once(0.3, kPeak, 1.6f);
}

Samples sleepLoop() {
    // Three-four time in F major: I, IV, I, V.
    Sequencer seq(72, 3, 4, 0x51EE9);
    // The chords are voiced so that no note moves more than two semitones to the next chord, nor
    // from the last back to the first.
    seq.play(instruments::airPad,
             heldChords({{53, 57, 60}, {53, 58, 62}, {53, 57, 60}, {52, 55, 60}}, 3, 1.0f), 0.45f);

    std::vector<Note> waltz;
    const double roots[] = {65, 70, 65, 60};
    const Chord upper[] = {{69, 72}, {70, 74}, {69, 72}, {67, 70}};
    // The root sounds on the first beat and the two upper notes answer more softly on the second
    // and third. Bar 1 has its root at beat 3 and its answers at beats 4 and 5.
    for (int bar = 0; bar < 4; ++bar) {
        waltz.push_back({bar * 3.0, 1, roots[bar], 0.5f});
        for (double beat : {1.0, 2.0})
            for (double p : upper[bar])
                waltz.push_back({bar * 3.0 + beat, 1, p, 0.28f});
    }
    seq.play(instruments::musicBox, waltz, 0.7f);

    // The lengths fill all 12 beats without a rest, so the last note leads straight into the first
    // when the loop repeats.
    const std::vector<Note> melody{{0, 1.5, 84, 0.9f}, {1.5, 0.5, 81, 0.7f}, {2, 1, 77, 0.8f},
                                   {3, 1, 79, 0.8f},   {4, 1, 81, 0.8f},     {5, 1, 82, 0.85f},
                                   {6, 1.5, 81, 0.9f}, {7.5, 0.5, 77, 0.7f}, {8, 1, 84, 0.85f},
                                   {9, 2, 79, 0.85f},  {11, 1, 76, 0.7f}};
    seq.play(instruments::musicBox, melody, 1.2f);

    // One slow, soft breath of a snore every two bars.
    seq.play(instruments::snore, {{0.5, 3.6, 43, 1.0f}, {6.5, 3.6, 43, 0.9f}}, 0.8f);
    return seq.loop(0.6f);
}

Samples demonTheme() {
    // D minor march: i, VI, iv, V with the raised seventh for a mischievous bite.
    Sequencer seq(96, 4, 4, 0xDE301);
    seq.play(instruments::organ,
             heldChords({{50, 53, 57}, {50, 53, 58}, {50, 55, 58}, {49, 52, 57}}, 4, 1.0f), 0.5f);
    // These are the same pitches as roots below; change them together.
    seq.play(instruments::warmPad, heldChords({{38}, {34}, {43}, {45}}, 4, 1.0f), 0.6f);

    std::vector<Note> bassLine;
    const double roots[] = {38, 34, 43, 45};
    // Eight half-beat notes fill a bar of four, with the weight on the whole beats.
    for (int bar = 0; bar < 4; ++bar)
        append(bassLine, run(bar * 4.0, 0.5, std::vector<double>(8, roots[bar]), 1.0f, 0.55f));
    seq.play(instruments::bass, bassLine, 0.8f);

    std::vector<Note> booms;
    // One octave below the bass root: bar 0 plays 38 - 12 = 26.
    for (int bar = 0; bar < 4; ++bar)
        booms.push_back({bar * 4.0, 1, roots[bar] - 12, 1.0f});
    seq.play(instruments::boom, booms, 0.8f);
    // The boom already marks the first beat of each bar, so the kick takes the third, with one
    // extra hit near the end.
    seq.play(instruments::kick, hits({2, 6, 10, 14, 14.5}, 1.0f), 0.6f);
    seq.play(instruments::clap, hits({1, 3, 5, 7, 9, 11, 13, 15}, 1.0f), 0.3f);

    std::vector<Note> melody = run(0, 0.5, {74, 77, 81, 80, 81, 77, 74, 73}, 0.9f, 0.6f);
    append(melody, run(4, 0.5, {74, 77, 82, 81, 82, 77, 74, 77}, 0.9f, 0.6f));
    append(melody, run(8, 0.5, {79, 82, 86, 85, 86, 82, 79, 77}, 0.9f, 0.6f));
    // Ends on 73, a semitone below the 74 that opens the tune, which pulls the ear back to the
    // start of the loop.
    append(melody, run(12, 0.5, {76, 73, 69, 73, 76, 79, 77, 73}, 0.9f, 0.6f));
    seq.play(instruments::pluck, melody, 1.3f);
    return seq.loop(kPeak, 1.4f);
}

Samples angelTheme() {
    // C major, gently: I, V, vi, IV.
    Sequencer seq(72, 4, 4, 0xA9E1);
    seq.play(instruments::airPad,
             heldChords({{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}}, 4, 1.0f), 0.55f);
    seq.play(instruments::choir, heldChords({{72, 76}, {71, 74}, {69, 72}, {69, 72}}, 4, 1.0f), 0.6f);

    // Each bar climbs from the root of its chord for six notes and steps back for two.
    std::vector<Note> arpeggio = run(0, 0.5, {48, 55, 60, 64, 67, 72, 67, 64}, 0.75f, 0.5f);
    append(arpeggio, run(4, 0.5, {43, 50, 55, 59, 62, 67, 62, 59}, 0.75f, 0.5f));
    append(arpeggio, run(8, 0.5, {45, 52, 57, 60, 64, 69, 64, 60}, 0.75f, 0.5f));
    append(arpeggio, run(12, 0.5, {41, 48, 53, 57, 60, 65, 60, 57}, 0.75f, 0.5f));
    seq.play(instruments::harp, arpeggio, 1.0f);

    // The notes cover all 16 beats end to end, so the tune has no gap at the loop point.
    const std::vector<Note> melody{
        {0, 1.5, 76, 0.8f}, {1.5, 0.5, 79, 0.6f}, {2, 2, 84, 0.85f}, {4, 1.5, 83, 0.8f}, {5.5, 0.5, 81, 0.6f},
        {6, 2, 79, 0.8f},   {8, 1, 81, 0.75f},    {9, 1, 84, 0.75f}, {10, 2, 88, 0.85f}, {12, 1, 86, 0.75f},
        {13, 1, 84, 0.7f},  {14, 1, 81, 0.7f},    {15, 1, 79, 0.7f}};
    seq.play(instruments::bell, melody, 1.1f);

    // Faint high sparkles on the off-beats.
    seq.play(instruments::bell,
             {{3.5, 0.5, 96, 0.3f}, {7.5, 0.5, 98, 0.3f}, {11.5, 0.5, 100, 0.3f}, {15.5, 0.5, 103, 0.25f}},
             0.5f);
    return seq.loop(kPeak);
}

} // namespace assetgen::music
