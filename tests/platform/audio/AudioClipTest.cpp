#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <vector>

using platform::AudioClip;

namespace {

// A stereo clip of 4 frames whose values tell frame and channel apart: frame f = (f, 10 + f).
std::shared_ptr<AudioClip> numberedStereo() {
    return std::make_shared<AudioClip>("n", 2, 100, std::vector<float>{0, 10, 1, 11, 2, 12, 3, 13});
}

} // namespace

TEST(AudioClipTest, SizesComeFromFramesAndRate) {
    const auto clip = AudioClip::create("c", 22050, 2, 44100);
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->data().size(), 44100u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // A trailing half frame is not a frame.
    EXPECT_EQ(AudioClip("odd", 2, 10, {1, 2, 3}).samples(), 1);
}

TEST(AudioClipTest, GetDataReadsFromAFrameAndWrapsRoundTheEnd) {
    const auto clip = numberedStereo();
    std::vector<float> buffer(6);
    ASSERT_TRUE(clip->getData(buffer, 3));
    EXPECT_EQ(buffer, (std::vector<float>{3, 13, 0, 10, 1, 11}));
    // Offsets beyond the clip (and before it) count modulo its length.
    ASSERT_TRUE(clip->getData(buffer, 6));
    EXPECT_EQ(buffer, (std::vector<float>{2, 12, 3, 13, 0, 10}));
    ASSERT_TRUE(clip->getData(buffer, -1));
    EXPECT_EQ(buffer[0], 3);
    // A buffer longer than the clip goes round more than once.
    std::vector<float> longer(20);
    ASSERT_TRUE(clip->getData(longer, 0));
    EXPECT_EQ(longer[16], 0);
    EXPECT_EQ(longer[19], 11);
}

TEST(AudioClipTest, SetDataWrapsAndBumpsTheVersion) {
    const auto clip = numberedStereo();
    const auto before = clip->version();
    const std::vector<float> values{-1, -2, -3, -4};
    ASSERT_TRUE(clip->setData(values, 3));
    EXPECT_GT(clip->version(), before);
    std::vector<float> all(8);
    ASSERT_TRUE(clip->getData(all, 0));
    EXPECT_EQ(all, (std::vector<float>{-3, -4, 1, 11, 2, 12, -1, -2}));
}

TEST(AudioClipTest, EmptyClipReadsAndWritesNothing) {
    const auto clip = AudioClip::create("e", 0, 1, 44100);
    std::vector<float> buffer(4, 7.0f);
    EXPECT_FALSE(clip->getData(buffer, 0));
    EXPECT_EQ(buffer[0], 7.0f);
    EXPECT_FALSE(clip->setData(buffer, 0));
    EXPECT_EQ(clip->version(), 0u);
}
