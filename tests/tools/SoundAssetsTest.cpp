/*
 * Reads every listed sound from the built assets and checks that it suits playback: format,
 * length, loudness and clean ends. One table drives both the parameterised tests and the tests
 * that compare clips or look only at loops, so a new row brings a sound under all of them. The
 * last test feeds damaged bytes straight to the WAV parser and needs no asset.
 */
#include "WavReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace {

using testtools::Wav;

const std::filesystem::path kSounds = std::filesystem::path(PAWHOUSE_BUILD_ASSETS) / "Sounds";

// Every sound name the game plays or stops, and whether the clip must repeat without a seam.
struct SoundCase {
    const char* name;
    bool loops;
};

const SoundCase kSoundCases[] = {
    {"Dance", false},
    {"themeDemon", true},
    {"themeAngel", true},
    {"Death", false},
    {"ough", false},
    {"boneCrack", false},
    {"fart", false},
    {"eat2", false},
    {"Coin", false},
    {"drink", false},
    {"male-extreme-scream", false},
    {"sleep", true},
    {"soap", false},
    {"shower", true},
    {"point", false},
    {"Lose", false},
    {"fly", false},
    {"Move", false},
};

// GoogleTest finds this by argument type and prints the sound's name for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

Wav loadSound(const std::string& name) {
    Wav wav;
    std::string error;
    EXPECT_TRUE(testtools::readWav(kSounds / (name + ".wav"), wav, error)) << name << ": " << error;
    return wav;
}

// Root mean square, the average loudness: samples 0.5 and -0.5 give 0.5, though their plain mean
// is 0. The sum is kept in double so that small squares are not lost in a long clip.
float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

class SoundAsset : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundAsset, IsAudibleMonoPcmOfSensibleLength) {
    const Wav wav = loadSound(GetParam().name);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.sampleRate, 22050);
    // Samples divided by rate is the length only because the clip is mono. At 22050 a second the
    // limits come to 1103 and 441000 samples.
    const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 20.0);
    EXPECT_GT(rms(wav.samples), 0.02f) << "too quiet to hear";
    EXPECT_LT(peak(wav.samples), 0.85f) << "leaves no headroom";
}

TEST_P(SoundAsset, JoinsWithoutAClick) {
    const std::vector<float> s = loadSound(GetParam().name).samples;
    // The slope checks below read the second and the last but one sample.
    ASSERT_GT(s.size(), 4u);
    const float first = s.front();
    const float last = s.back();
    if (GetParam().loops) {
        // Played on repeat, the last sample runs straight into the first one.
        EXPECT_LT(std::abs(last - first), 0.02f);
        // The join alone is not enough: ends at 0.30 and 0.31 would meet smoothly, yet the first
        // start would jump from silence to 0.30.
        EXPECT_LT(std::abs(first), 0.02f);
        EXPECT_LT(std::abs(last), 0.02f);
        // The wave must also keep its direction across the join. A start rising by 0.015 after an
        // end falling by 0.015 differs by 0.03 and fails.
        const float slopeIn = s[1] - s[0];
        const float slopeOut = s[s.size() - 1] - s[s.size() - 2];
        EXPECT_LT(std::abs(slopeIn - slopeOut), 0.02f);
    } else {
        // A one-shot starts and ends in silence.
        EXPECT_LT(std::abs(first), 0.01f);
        EXPECT_LT(std::abs(last), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryName, SoundAsset, ::testing::ValuesIn(kSoundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "male-extreme-scream" becomes "male_extreme_scream".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(SoundAssets, EveryClipIsItsOwn) {
    std::map<std::string, std::vector<float>> clips;
    for (const SoundCase& c : kSoundCases)
        clips[c.name] = loadSound(c.name).samples;
    for (auto a = clips.begin(); a != clips.end(); ++a) {
        // Starting after a compares each pair once and no clip with itself.
        for (auto b = std::next(a); b != clips.end(); ++b) {
            // At most the first 1000 samples are compared, fewer for a shorter clip so that
            // neither range is overrun. Two clips count as the same only if their full lengths
            // match as well.
            const std::size_t n = std::min<std::size_t>({1000, a->second.size(), b->second.size()});
            const bool sameStart = std::equal(
                a->second.begin(), a->second.begin() + static_cast<std::ptrdiff_t>(n), b->second.begin());
            EXPECT_FALSE(a->second.size() == b->second.size() && sameStart)
                << a->first << " and " << b->first;
        }
    }
}

TEST(SoundAssets, LoopsAreLongEnoughToCarryATune) {
    for (const SoundCase& c : kSoundCases) {
        // The shower has its own lower limit in the next test.
        if (!c.loops || std::string(c.name) == "shower") continue;
        const Wav wav = loadSound(c.name);
        const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
        EXPECT_GE(seconds, 8.0) << c.name;
        EXPECT_LE(seconds, 16.0) << c.name;
    }
}

// The water button plays the shower once: it must outlast a long hold of the jet.
TEST(SoundAssets, TheShowerOutlastsAWateringGesture) {
    const Wav wav = loadSound("shower");
    EXPECT_GE(static_cast<double>(wav.samples.size()) / wav.sampleRate, 15.0);
}

TEST(WavReader, RejectsDamagedFiles) {
    Wav wav;
    std::string error;
    EXPECT_FALSE(testtools::parseWav({'R', 'I', 'F', 'F'}, wav, error));
    // The data chunk announces 100 bytes but only two follow, and no format chunk comes before it.
    std::vector<unsigned char> truncated{'R', 'I', 'F', 'F', 0,   0,   0, 0, 'W', 'A', 'V',
                                         'E', 'd', 'a', 't', 'a', 100, 0, 0, 0,   1,   2};
    EXPECT_FALSE(testtools::parseWav(truncated, wav, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
