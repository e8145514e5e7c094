// Replays, through the fuzz entry points, a corpus generated from valid inputs by seeded
// mutations, and every input a fuzzer ever crashed on (fuzz/crashes/<target>/). A fault shows
// here as a crash, a sanitizer report or an abort in the entry's own checks.
#include "FuzzEntries.h"

#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fromText(std::string_view text) { return {text.begin(), text.end()}; }

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty result,
// which the test relies on to notice a missing seed.
Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Low byte first, as RIFF stores its numbers: 0x1234 becomes 34 12.
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first as well, so 0x11223344 becomes 44 33 22 11.
void put32(Bytes& b, std::uint32_t v) {
    put16(b, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

// A short 16-bit mono tone.
Bytes wavSeed() {
    const std::uint32_t samples = 64;
    Bytes b = fromText("RIFF");
    // RIFF counts the bytes after this field: 36 of header and 64 * 2 = 128 of samples make 164,
    // and the whole file is 8 bytes longer.
    put32(b, 36 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // A 16-byte format block: PCM, one channel, 8000 samples a second, 8000 * 2 = 16000 bytes a
    // second, 2 bytes a frame, 16 bits a sample. The fields depend on each other, so change them
    // together.
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, 8000);
    put32(b, 16000);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, samples * 2);
    // A rising ramp of eight samples from 0 to 21000, repeated eight times; the peak stays within
    // a signed 16-bit sample.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(b, static_cast<std::uint16_t>((i % 8) * 3000));
    return b;
}

// Gives the valid starting inputs of one target. A name without a branch of its own gets the
// script at the end, which is how "script" is served, so a new target needs its branch before that
// return.
std::vector<Bytes> seedsOf(std::string_view target) {
    const std::filesystem::path assets = PAWHOUSE_BUILD_ASSETS;
    if (target == "record") {
        UserData d;
        d.coin = 3000;
        d.listDailyQuest[2].isCompleted = true;
        // The second seed is sound JSON with a number beyond the range of a double and a key one
        // letter away from a real one, so its mutations start near those odd cases.
        return {fromText(UserDataJson::serialise(d)), fromText("{\"coin\": 1e400, \"coim\": -1}")};
    }
    if (target == "adconfig") return {readFile(assets / "AdConfig.json")};
    if (target == "appconfig") return {readFile(assets / "App.json")};
    if (target == "wav") return {wavSeed()};
    if (target == "picture") return {readFile(assets / "Images/UI/coin.png")};
    if (target == "window")
        return {fromText("{\n  \"width\": 540,\n  \"height\": 960,\n  \"x\": 40,\n  \"y\": 30,\n  "
                         "\"fullScreen\": false\n}\n")};
    return {fromText("# a script\n0 dump\n10 tap 540 960\n20 click NextRoomButton\n30 press 1 2\n31 move 3 "
                     "4\n32 release\n40 inspect Main Camera\n50 load Menu\n60 quit\n")};
}

// Bit flips, special bytes, cuts, repeats and splices: the usual first steps of a fuzzer.
Bytes mutate(const Bytes& seed, std::mt19937& random) {
    Bytes b = seed;
    const int steps = 1 + static_cast<int>(random() % 4);
    static constexpr std::uint8_t kSpecial[] = {0,   0xFF, 0x7F, 0x80, '"', '{', '}',  '[', ']',
                                                ',', ':',  '\\', '-',  'e', '9', '\n', ' '};
    // The size is checked before each step because a cut or an erase can empty the input, and the
    // remainder by b.size() would then divide by zero.
    for (int s = 0; s < steps && !b.empty(); ++s) {
        const std::size_t at = random() % b.size();
        switch (random() % 6) {
        case 0:
            b[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            b[at] = kSpecial[random() % sizeof kSpecial];
            break;
        case 2:
            // Keeps only the bytes before the position. Position 0 gives an empty input, which is
            // replayed like the others.
            b.resize(at);
            break;
        case 3: {
            // Clipped to the bytes that are left: at position 90 of 100, at most 10 are repeated.
            const std::size_t length = std::min<std::size_t>(b.size() - at, 1 + random() % 32);
            // Copied out first, since a vector must not be given a range of its own elements to
            // insert.
            Bytes chunk(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + length));
            b.insert(b.begin() + static_cast<long>(at), chunk.begin(), chunk.end());
            break;
        }
        case 4:
            b.erase(b.begin() + static_cast<long>(at));
            break;
        default:
            b.insert(b.begin() + static_cast<long>(at), kSpecial[random() % sizeof kSpecial]);
            break;
        }
    }
    return b;
}

class CorpusReplayTest : public testing::TestWithParam<std::string_view> {
protected:
    testsupport::GameWorld world;
    // The asset root is static state that outlasts the fixture, so it is set back for the tests
    // that follow.
    void TearDown() override { platform::Resources::setRoot(PAWHOUSE_BUILD_ASSETS); }
};

TEST_P(CorpusReplayTest, GeneratedInputsAndKnownCrashesPassSafely) {
    const fuzz::Target* target = fuzz::find(GetParam());
    ASSERT_NE(target, nullptr);
    // A fixed seed makes the same corpus on every run. The standard defines the output of mt19937,
    // and taking remainders avoids the distributions, whose results differ between libraries.
    std::mt19937 random(7);
    std::vector<Bytes> inputs;
    for (const Bytes& seed : seedsOf(target->name)) {
        // Mutating an empty seed would only give empty inputs, and the test would pass without
        // trying anything.
        ASSERT_FALSE(seed.empty()) << "a seed of " << target->name << " is missing";
        inputs.push_back(seed);
        // With the seed itself this makes 251 inputs a seed, so 502 for "record", which has two.
        for (int i = 0; i < 250; ++i)
            inputs.push_back(mutate(seed, random));
    }
    for (const char* folder : {"corpus", "crashes"}) {
        const std::filesystem::path dir =
            std::filesystem::path(PAWHOUSE_SOURCE_DIR) / "fuzz" / folder / target->name;
        // Both folders are optional; a target without stored inputs runs on the generated ones.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) inputs.push_back(readFile(entry.path()));
    }
    testing::internal::CaptureStderr(); // the readers' complaints about broken input
    for (const Bytes& input : inputs)
        target->entry(input.data(), input.size());
    (void)testing::internal::GetCapturedStderr();
}

// Each name has to be known to fuzz::find, or the test fails on its first assertion. The lambda
// makes the name the test's suffix, so that one target can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplayTest,
                         testing::Values("record", "adconfig", "appconfig", "wav", "picture", "script",
                                         "window"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
