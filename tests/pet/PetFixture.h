/*
 * Builds the scene and steps the engine for tests of the pet. SetUp clears the game's static flags
 * and installs the ad stub, a test may then write a save file, load builds the scene and fills the
 * pointers, and step runs frames. The query helpers look objects up by path at the moment of the
 * call, so they keep working after a reload. TearDown clears the global instances before the world
 * itself is destroyed.
 */
#pragma once
// A small home scene around one pet: the persistent controller, sound registry and ad manager
// (with an adapter the test drives), a camera, a room light, a burst source with two piece
// templates, a revive panel, and the pet with a body model, eyes, props, dirt, flies, form
// parts, a touch volume on its own layer and an animator whose short clips end with the
// events the game relies on.

#include "support/GameWorld.h"
#include "support/SavedRecord.h"
#include "support/StubAd.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/GameControllerScript.h"
#include "core/UserData.h"
#include "pet/BreakBodyPartsScript.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "pet/SelfDestroyBodyParts.h"
#include "scenes/Layers.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/clock/StampText.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pettest {

using namespace platform;

/// A timed clip that ends with `handler` (and its argument).
inline AnimationClip endingWith(const std::string& name, const std::string& handler,
                                const std::string& arg = {}) {
    // The clip lasts 0.5 seconds and does not loop, and the event sits exactly at its end, so the
    // handler is due when the clip finishes.
    AnimationClip clip(name, 0.5f, false);
    clip.addEvent(0.5f, handler, arg);
    return clip;
}

// The raw pointers refer to objects owned by the loaded scene. They are null until load has run,
// and each further load points them at the new objects, so a copy kept across a reload must not be
// used.
class PetFixture : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last among the members, after TearDown has already
    // let go of the global instances.
    testsupport::GameWorld world;
    // SetUp passes the address of this pointer to StubAd::install. After load, tests use it to say
    // whether a reward is ready and to grant one.
    testsupport::StubAd* ads = nullptr;

    CharacterScript* pet = nullptr;
    Animator* animator = nullptr;
    GameObject* model = nullptr;
    GameObject* burst = nullptr;
    Light* light = nullptr;

    // The materials belong to the fixture and not to the scene, so their addresses stay the same
    // over reloads and can be compared with what a renderer holds. Each slot of the pet gets its
    // own material, which lets a check tell a mixed-up slot.
    std::shared_ptr<Material> normal = std::make_shared<Material>("normal");
    std::shared_ptr<Material> demon = std::make_shared<Material>("demon");
    std::shared_ptr<Material> normalHead = std::make_shared<Material>("normalHead");
    std::shared_ptr<Material> demonHead = std::make_shared<Material>("demonHead");
    std::shared_ptr<Material> normalSky = std::make_shared<Material>("normalSky");
    std::shared_ptr<Material> demonSky = std::make_shared<Material>("demonSky");
    std::shared_ptr<Material> closedEye = std::make_shared<Material>("sleepEye");
    std::shared_ptr<Material> ownLook = std::make_shared<Material>("own"); // every body piece starts with it

    void SetUp() override {
        // These flags are static and outlive a test, so a change left unfinished by one test would
        // otherwise leak into the next.
        CharacterScript::isTransforming = CharacterScript::isToilet = CharacterScript::isEating =
            CharacterScript::isLooking = false;
        CharacterAnimatorScript::isMoving = false;
        // Must happen before load, because the AdMgr component is created while the scene is
        // built.
        testsupport::StubAd::install({.reward = true}, &ads);
    }

    void TearDown() override {
        // Drops the global hooks, so that the next test does not find an ad factory, record or pet
        // from this one.
        AdMgr::adapterFactory = nullptr;
        UserData::Instance.reset();
        CharacterScript::Instance.reset();
    }

    /// Writes the save file the game will load: a first-run record changed by `tweak`.
    static void saveRecord(const std::function<void(UserData&)>& tweak) { testsupport::saveRecord(tweak); }

    /// Builds and loads the scene; the pet is the active one, as the HUD would make it.
    void load() {
        // The builder captures this fixture and runs again on every load of the scene, which is
        // how the member pointers get refreshed.
        SceneManager::registerScene("PetTest", [this](Scene& s) { build(s); });
        // A failed assertion returns from load alone and not from the calling test. ASSERT macros
        // also require the method to return void.
        ASSERT_TRUE(world.engine().loadSceneNow("PetTest"));
        // The wait comes before the take, so events from the startup check cannot turn up later in
        // the middle of a test.
        AnalyticsClient::waitForStartupCheck();
        AnalyticsClient::takeRecentEvents();
    }

    // Passes no time step, so the engine's default frame length applies.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine().step();
    }

    [[nodiscard]] UserData& record() const { return *UserData::Instance; }
    [[nodiscard]] GameObject* part(const std::string& path) const { return SceneManager::find(path); }
    // The path must name an existing object, as the result of part is used unchecked. It reads the
    // object's own switch and does not consider parents: with Model hidden, a piece below it can
    // still count as shown.
    [[nodiscard]] bool shown(const std::string& path) const { return part(path)->activeSelf(); }
    // The first sound with the name decides. An unknown name gives false, the same answer as a
    // silent sound, so a mistyped name would satisfy an EXPECT_FALSE.
    [[nodiscard]] bool soundPlaying(const std::string& name) const {
        for (const auto& sound : AudioManager::Instance->sounds)
            if (sound.name == name) return sound.source->isPlaying();
        return false;
    }
    // The object must have a MeshRenderer. The plain pointer serves for comparing addresses and
    // does not keep the material alive.
    [[nodiscard]] const Material* materialOf(const std::string& path) const {
        return part(path)->getComponent<MeshRenderer>()->sharedMaterial().get();
    }

private:
    void build(Scene& s) {
        s.createObject("GameController").addComponent<GameControllerScript>();
        s.createObject("AudioManager").addComponent<AudioManager>();
        s.createObject("AdMgr").addComponent<AdMgr>();

        GameObject& cam = s.createObject("Main Camera");
        cam.tag = "MainCamera";
        // Camera, glass and touch volume all lie at x 0 and y 1, with z at -10, -5 and 0. A ray
        // straight along z from the camera therefore meets the glass before the pet.
        cam.transform().setPosition(Vec3(0, 1, -10));
        cam.addComponent<Camera>();
        light = &s.createObject("Light").addComponent<Light>();

        burst = &s.createObject("BreakBodyParts");
        burst->addComponent<BreakBodyPartsScript>();
        // The pieces stay switched off as templates and still count in childCount, so a scene
        // without a burst reports 2.
        for (const char* name : {"Bone", "Paw"}) {
            GameObject& piece = burst->createChild(name);
            piece.addComponent<Rigidbody>();
            piece.addComponent<SelfDestroyBodyParts>().waitTime = 1.0f;
            piece.setActive(false);
        }

        GameObject& revivePanel = s.createObject("RevivePanel");
        auto& reviveButton = s.createObject("ReviveButton", &revivePanel).addComponent<Button>();
        revivePanel.setActive(false);

        GameObject& p = s.createObject("Pet");
        pet = &p.addComponent<CharacterScript>();
        // The rest of the game reaches the pet through this global, so each load has to point it
        // at the new pet.
        CharacterScript::Instance = pet;
        // Must run before buildParts: Model has to be the first child created on the pet to become
        // child 0. Both helpers also write to pet, which is why the component is added first.
        buildModel(p);
        buildParts(s, p);
        pet->Light = light;
        pet->RevivePanel = &revivePanel;
        pet->ReviveButton = &reviveButton;
        pet->demonMaterial = demon;
        pet->normalMaterial = normal;
        pet->demonHeadMaterial = demonHead;
        pet->normalHeadMaterial = normalHead;
        pet->demonSkybox = demonSky;
        pet->normalSkybox = normalSky;
        pet->sleepEye = closedEye;
    }

    // Child 0 of the pet: the animated body. Pieces 0 and 1 are no surfaces; from 2 on each
    // piece has a renderer, two of them the eye and the head.
    void buildModel(GameObject& p) {
        model = &p.createChild("Model");
        // The order gives the indices: Body is 2, Eye 3, Head 4 and Tail 5. Armature and Shadow
        // carry a renderer as well, so a test can see that their material was left alone.
        for (const char* name : {"Armature", "Shadow", "Body", "Eye", "Head", "Tail"})
            model->createChild(name).addComponent<MeshRenderer>(ownLook);
        pet->Head = model->find("Head")->getComponent<MeshRenderer>();

        animator = &model->addComponent<Animator>();
        // These clips loop and have no events, so the model can rest in them for any number of
        // frames.
        for (const char* idle : {"1_ldle_Animation", "5_Sleep_Animation_1", "6_Sleep_Animation_2"})
            animator->addState(idle, AnimationClip(idle, 1.0f, true));
        animator->addState("4_Eat_Animation", endingWith("4_Eat_Animation", "showAdAfterEat"));
        AnimationClip wc = endingWith("9_Wc_Animation", "finishToilet");
        wc.addEvent(0.1f, "playSoundWhenWC");
        animator->addState("9_Wc_Animation", wc);
        // The argument travels as text, so the handler receives the string "false" and not a bool.
        for (const char* dance : {"Dance_Animation", "10_Dance_Animation", "11_Dance_Animation_1"})
            animator->addState(dance, endingWith(dance, "setIsMoving", "false"));
        for (const char* lift : {"Lift_Animation", "Lift_Animation_0"}) {
            AnimationClip clip = endingWith(lift, "setIsMoving", "false");
            clip.addEvent(0.2f, "playSoundWhenHitByLift");
            animator->addState(lift, clip);
        }
        // The form change hangs on the end event: until TransformDemon is sent at 0.5 seconds, the
        // model just plays its clip.
        AnimationClip toDemon = endingWith("Eat_To_Transform_Animation", "TransformDemon");
        toDemon.addEvent(0.1f, "playSoundWhenTransforming");
        animator->addState("Eat_To_Transform_Animation", toDemon);
        animator->addState("Eat_To_Transform_Angel_Animation",
                           endingWith("Eat_To_Transform_Angel_Animation", "TransformAngel"));
        // The same state that the form tests expect once a demon change or a direct SetDemonStage
        // is over.
        animator->setDefaultState("1_ldle_Animation");
        model->addComponent<CharacterAnimatorScript>();
        pet->CharacterAnimator = animator;
    }

    void buildParts(Scene& s, GameObject& p) {
        // The explicit reference return type matters, because with plain deduction the lambda
        // would return a GameObject by value instead of the child in the scene.
        auto child = [&p](const std::string& name) -> GameObject& { return p.createChild(name); };
        pet->Eye1 = &child("Eye1").transform();
        pet->Eye2 = &child("Eye2").transform();
        pet->Eye1->setPosition(Vec3(-0.3f, 1.2f, -0.9f));
        pet->Eye2->setPosition(Vec3(0.3f, 1.2f, -0.9f));
        pet->SleepEye1 = &child("SleepEye1");
        pet->SleepEye2 = &child("SleepEye2");
        // Starts with a material other than sleepEye, so a switch to the closed eye can be
        // noticed.
        pet->SleepEye1->addComponent<MeshRenderer>(normal);
        pet->SleepEye2->addComponent<MeshRenderer>(normal);
        pet->LookAtTarget = &child("LookAtTarget").transform();
        pet->LookAtTarget->setPosition(Vec3(0, 0, 3)); // behind the eyes: they must turn a long way

        pet->Hip = &child("Hip").transform();
        // This Tail hangs below Hip and is a different object from Pet/Model/Tail, the one with a
        // renderer.
        for (const char* name : {"Belly", "ThighL", "ThighR", "Tail"})
            pet->Hip->gameObject().createChild(name);
        pet->RightArm = &child("RightArm").transform();
        pet->LeftArm = &child("LeftArm").transform();
        pet->Lift = &child("Lift");
        pet->Lift1 = &child("Lift1");
        // Filled in order, so the index in Dirts equals the number in the name, from Dirt0 to
        // Dirt4.
        for (int i = 0; i < 5; ++i)
            pet->Dirts.push_back(&child("Dirt" + std::to_string(i)));
        pet->FlyParticle = &child("FlyParticle");
        // The names of the six form parts are spelled out again as paths in the form tests. None
        // is switched off here, so a part found hidden was hidden by the pet's own code.
        pet->Horn0 = &child("Horn0");
        pet->Horn1 = &child("Horn1");
        pet->DemonWings = &child("DemonWings");
        pet->AngelWings = &child("AngelWings");
        pet->DemonAura = &child("DemonAura");
        pet->AngelAura = &child("AngelAura");
        pet->Particle = &child("Particle").addComponent<ParticleSystem>();

        GameObject& touch = child("Touch");
        // The collider's layer and the mask given to the pet belong together: if one changes
        // without the other, the touch ray no longer finds this volume.
        touch.layer = Layers::kPetTouch;
        touch.transform().setPosition(Vec3(0, 1, 0));
        touch.addComponent<BoxCollider>(Vec3(2, 2, 2)).setTrigger(true);
        pet->layer = Layers::kPetTouchMask;
        // Something solid on another layer right in front of the pet: the touch ray must pass it.
        GameObject& glass = s.createObject("Glass");
        glass.transform().setPosition(Vec3(0, 1, -5));
        glass.addComponent<BoxCollider>(Vec3(4, 4, 0.1f));
    }
};

} // namespace pettest
