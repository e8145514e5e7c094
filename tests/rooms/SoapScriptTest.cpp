/*
 * Lays soap bubbles on the pet with simulated presses and checks how much they clean, how they bob
 * and how water removes them. Tests set the starting cleanliness in the openBathroom callback, lay
 * a bubble with layBubble, step the world and read the result through wash(), bubbles() and
 * dirtShown().
 */
#include "BathroomFixture.h"

#include "platform/core/GameObject.h"

namespace {

class SoapScriptTest : public BathroomFixture {
protected:
    // One bubble laid on the pet with a short soaping gesture.
    void layBubble(float height) {
        // One move over the pet before the release leaves a single bubble, which the size checks
        // and bubbles().at(0) rely on.
        pressOn("SoapButton");
        moveTo(onPet(height));
        release();
    }
};

TEST_F(SoapScriptTest, EachBubbleCleansOnceAndTheDirtFollows) {
    // One bubble adds 0.05, so 0.48 becomes 0.53, which is enough to drop one level of dirt and
    // drive off the flies.
    openBathroom([](UserData& d) { d.washProgress(0.48f); });
    EXPECT_EQ(dirtShown(), 3);
    EXPECT_TRUE(flies());
    layBubble(1.5f);
    world.stepSeconds(0.5f);
    EXPECT_NEAR(wash(), 0.53f, 1e-5f) << "a bubble cleans once, whatever it does after";
    EXPECT_EQ(dirtShown(), 2);
    EXPECT_FALSE(flies());
}

TEST_F(SoapScriptTest, BubblesBobWithinTheirRange) {
    openBathroom();
    layBubble(1.5f);
    // The bobbing is read from the bubble's first child, in coordinates relative to the bubble.
    platform::Transform* visual = bubbles().at(0)->transform().getChild(0);
    // Both start beyond the opposite end of the expected range, so the first sample replaces them.
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 60 * 12; ++i) {
        world.engine().step();
        low = std::min(low, visual->localPosition().y);
        high = std::max(high, visual->localPosition().y);
    }
    EXPECT_GT(high, 0.19f);
    EXPECT_LT(high, 0.21f);
    EXPECT_LT(low, 0.0f);
    EXPECT_GT(low, -0.01f);
}

TEST_F(SoapScriptTest, WaterDissolvesABubbleAndEveryDropOnItCleans) {
    openBathroom([](UserData& d) { d.washProgress(0.1f); });
    layBubble(1.8f);
    ASSERT_EQ(bubbles().size(), 1u);
    // Taken after the bubble's own gain, so the difference below is due to water alone.
    const float soaped = wash();
    pressOn("WatterButton");
    moveTo(onPet(1.8f));
    // Within these two seconds plain water gives at most about 0.02, so a gain of 0.1 takes two
    // drops on the bubble.
    ASSERT_TRUE(home.stepUntil([&] { return bubbles().empty(); }, 2.0f)) << "the jet reaches the bubble";
    release();
    // Water alone would add 0.01 a second; the drops on the bubble add 0.05 each.
    EXPECT_GE(wash() - soaped, 0.1f - 1e-5f);
    EXPECT_LE(wash(), 1.0f);
}

TEST_F(SoapScriptTest, ABubbleOnACleanPetLeavesTheRecordAlone) {
    openBathroom([](UserData& d) {
        d.washProgress(1.0f);
        d.lastWashTime = "2026-12-23T09:00:00+00:00";
    });
    world.clock().advance(platform::TimeSpan::fromMinutes(2));
    layBubble(1.5f);
    world.stepSeconds(0.2f);
    // Proves that the bubble landed, so the unchanged record is not just the result of a miss.
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(wash(), 1.0f);
    EXPECT_EQ(UserData::Instance->lastWashTime, "2026-12-23T09:00:00+00:00");
    EXPECT_EQ(dirtShown(), 0);
}

} // namespace
