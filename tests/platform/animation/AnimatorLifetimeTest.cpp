#include "AnimationFixture.h"

#include <gtest/gtest.h>

namespace animtest {
namespace {

using Lifetime = AnimationFixture;

// Counts "beat" events; registers itself whenever it is enabled.
class BeatCounter : public Component {
public:
    int beats = 0;
    void OnEnable() override {
        getComponent<Animator>()->registerHandler("beat", *this, [this] { ++beats; });
    }
};

void addSwingingArm(Animator& a) {
    AnimationClip clip("swing", 1.0f, true);
    clip.addPositionKey("Body/Arm", 0.0f, Vec3(0.0f)).addPositionKey("Body/Arm", 1.0f, Vec3(0, 4, 0));
    clip.addEvent(0.5f, "beat");
    a.addState("swing", std::move(clip));
    a.setDefaultState("swing");
}

TEST_F(Lifetime, DestroyedTargetIsSkippedAndANewObjectOnItsPathIsAnimated) {
    load(addSwingingArm);
    steps(1, 0.25f);
    EXPECT_NEAR(arm->transform().localPosition().y, 1.0f, 1e-5f);
    destroy(*arm);
    steps(3, 0.25f);
    EXPECT_FALSE(arm);
    EXPECT_TRUE(animator->isPlaying());

    GameObject& replacement = body->createChild("Arm");
    steps(1, 0.25f); // time 0.25 of the next pass
    EXPECT_NEAR(replacement.transform().localPosition().y, 1.0f, 1e-5f);
}

TEST_F(Lifetime, AnimatorObjectDestroyedByItsOwnEventAndSceneReloads) {
    load(addSwingingArm, {"beat"});
    const Ref<GameObject> target = pet;
    animator->registerHandler("beat", [target] {
        if (target) destroy(*target);
    });
    AnimationSystem& system = AnimationSystem::of(engine);
    steps(40); // the beat at 0.5 destroys the whole model at the end of that frame
    EXPECT_FALSE(pet);
    EXPECT_EQ(countOf("beat"), 1);
    EXPECT_EQ(system.animatorCount(), 0u);

    // A scene load while a model is mid-play tears it down cleanly and the new one plays.
    ASSERT_TRUE(engine.loadSceneNow("Anim"));
    steps(10);
    SceneManager::loadScene("Anim");
    steps(40);
    ASSERT_TRUE(pet);
    EXPECT_EQ(system.animatorCount(), 1u);
    EXPECT_EQ(animator->currentStateName(), "swing");
    EXPECT_NEAR(animator->currentTime(), 39.0f / 60.0f, 1e-3f); // woke at the end of the first frame
}

TEST_F(Lifetime, HandlerOfARemovedComponentIsNeverCalled) {
    BeatCounter* counter = nullptr;
    load([&](Animator& a) {
        addSwingingArm(a);
        counter = &a.gameObject().addComponent<BeatCounter>();
    });
    const Ref<BeatCounter> alive(counter);
    // Re-enabling registers again, which replaces the handler instead of doubling it.
    counter->setEnabled(false);
    counter->setEnabled(true);
    steps(60);
    EXPECT_EQ(counter->beats, 1);

    destroy(*counter);
    steps(1);
    ASSERT_FALSE(alive);
    EXPECT_FALSE(animator->hasHandler("beat"));
    steps(120); // two more beats reach nobody
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(Lifetime, CopiedAnimatorKeepsItsStatesButNotTheOriginalsHandlers) {
    BeatCounter* original = nullptr;
    load([&](Animator& a) {
        addSwingingArm(a);
        original = &a.gameObject().addComponent<BeatCounter>();
    });
    steps(10);
    GameObject& copy = instantiate(*pet);
    auto* copyAnimator = copy.getComponent<Animator>();
    auto* copyCounter = copy.getComponent<BeatCounter>();
    ASSERT_NE(copyAnimator, nullptr);
    ASSERT_NE(copyCounter, nullptr);
    EXPECT_EQ(copyAnimator->currentStateName(), "swing");
    EXPECT_EQ(copyAnimator->currentTime(), 0.0f);

    steps(60); // one beat for each model
    EXPECT_EQ(original->beats, 1);
    EXPECT_EQ(copyCounter->beats, 1);
    EXPECT_NE(copy.find("Body/Arm")->transform().localPosition(), arm->transform().localPosition());
}

} // namespace
} // namespace animtest
