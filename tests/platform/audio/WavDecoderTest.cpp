/*
 * Decodes WAV files built in memory and checks the resulting clip or the reason for refusal.
 * Samples come out as floats in -1..1 with channels interleaved. A result carries either a clip or
 * an error text, so tests assert the clip before reading it and print the error if it is absent.
 */
#include "platform/audio/WavDecoder.h"

#include "platform/audio/WavBytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <span>
#include <string>

using platform::WavDecoder;
using platform::WavResult;
using testsupport::wav16;
using testsupport::wavBytes;

namespace {

// The span only views the string's bytes, so the string must live until decode returns; a
// temporary argument does.
WavResult decode(const std::string& bytes) {
    return WavDecoder::decode(std::as_bytes(std::span(bytes.data(), bytes.size())), "clip");
}

// Needs a result with a clip, as it reads through the pointer unchecked.
std::vector<float> values(const WavResult& r) { return {r.clip->data().begin(), r.clip->data().end()}; }

} // namespace

TEST(WavDecoderTest, SixteenBitMono) {
    const WavResult r = decode(wav16(1, 22050, {0, 16384, -32768, 32767}));
    ASSERT_TRUE(r.clip) << r.error;
    EXPECT_EQ(r.clip->name(), "clip");
    EXPECT_EQ(r.clip->channels(), 1);
    EXPECT_EQ(r.clip->frequency(), 22050);
    EXPECT_EQ(r.clip->samples(), 4);
    // Samples are divided by 32768, so 16384 gives 0.5 and -32768 exactly -1, while 32767 stays
    // just below 1. Dividing by a power of two is exact here, which allows plain equality.
    EXPECT_EQ(values(r), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));
}

TEST(WavDecoderTest, SixteenBitStereoKeepsChannelsInterleaved) {
    const WavResult r = decode(wav16(2, 44100, {100, -100, 200, -200, 300, -300}));
    ASSERT_TRUE(r.clip) << r.error;
    EXPECT_EQ(r.clip->channels(), 2);
    EXPECT_EQ(r.clip->samples(), 3);
    std::vector<float> frame(2);
    ASSERT_TRUE(r.clip->getData(frame, 2));
    EXPECT_FLOAT_EQ(frame[0], 300.0f / 32768.0f);
    EXPECT_FLOAT_EQ(frame[1], -300.0f / 32768.0f);
}

TEST(WavDecoderTest, EightBitAndFloatSamples) {
    const WavResult eight = decode(wavBytes(1, 1, 8000, 8, {128, 0, 192}));
    ASSERT_TRUE(eight.clip) << eight.error;
    // Samples of 8 bits are unsigned with silence at 128: (192 - 128) / 128 = 0.5 and (0 - 128) /
    // 128 = -1.
    EXPECT_EQ(values(eight), (std::vector<float>{0.0f, -1.0f, 0.5f}));

    const WavResult f = decode(wavBytes(
        3, 2, 48000, 32, {std::bit_cast<std::uint32_t>(0.25f), std::bit_cast<std::uint32_t>(-0.75f)}));
    ASSERT_TRUE(f.clip) << f.error;
    EXPECT_EQ(f.clip->samples(), 1);
    EXPECT_EQ(values(f), (std::vector<float>{0.25f, -0.75f}));
}

// Offset 36 is the 12 byte RIFF header plus the 24 byte format chunk. The inserted chunk declares
// 3 bytes but takes 4 with its padding. Its literal is split because "\x00abc" would read as one
// hex escape, and the length 12 is given because the text contains zero bytes.
TEST(WavDecoderTest, SkipsUnknownChunksAndKeepsATruncatedDataChunk) {
    std::string bytes = wav16(1, 8000, {1000, 2000, 3000});
    // An extra chunk of odd size (padded) between the header and the samples.
    bytes.insert(36, std::string("LIST\x03\x00\x00\x00"
                                 "abc\x00",
                                 12));
    // The data chunk still declares 6 bytes but only 4 remain, so two whole samples are kept.
    bytes.resize(bytes.size() - 2); // the last sample is cut off
    const WavResult r = decode(bytes);
    ASSERT_TRUE(r.clip) << r.error;
    EXPECT_EQ(r.clip->samples(), 2);
    EXPECT_FLOAT_EQ(r.clip->data()[1], 2000.0f / 32768.0f);
}

// The cuts at 12 and 36 bytes end the file after the RIFF header and after the format chunk. The
// remaining cases are well formed but use a layout that the decoder refuses.
TEST(WavDecoderTest, BrokenFilesGiveAReason) {
    const std::string good = wav16(1, 8000, {1, 2});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "hello, this is not a sound at all"},
        {"header only", good.substr(0, 12)},
        {"no data chunk", good.substr(0, 36)},
        {"24-bit", wavBytes(1, 1, 8000, 24, {1, 2})},
        {"three channels", wavBytes(1, 3, 8000, 16, {1, 2, 3})},
        {"rate zero", wavBytes(1, 1, 0, 16, {1, 2})},
        {"unknown format", wavBytes(2, 1, 8000, 16, {1, 2})},
    };
    for (const auto& c : cases) {
        const WavResult r = decode(c.bytes);
        EXPECT_FALSE(r.clip) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}
