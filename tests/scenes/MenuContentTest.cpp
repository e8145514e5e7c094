// The home scene holds every object the game's components rely on, with the names, indices,
// tags and layers they look for.

#include "MenuFixture.h"

#include "home/MenuCameraScript.h"
#include "pet/BreakBodyPartsScript.h"
#include "pet/SelfDestroyBodyParts.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Layers.h"

#include <set>

namespace scenetest {
namespace {

class MenuContent : public MenuFixture {
protected:
    void SetUp() override {
        // The base goes first: it clears the static flags an earlier test may have left and
        // installs the ad stub before any component of the scene starts.
        MenuFixture::SetUp();
        // A failed load is a fatal failure, and gtest then skips the test body, so the unchecked
        // pointers in the tests below are not reached without a scene.
        loadMenu();
    }
};

TEST_F(MenuContent, HomeCameraStandsAtItsPlace) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The Loading scene ran before this one, so being the main camera is not enough: it has to
    // belong to the scene now active.
    EXPECT_EQ(camera->gameObject().scene(), SceneManager::activeScene());
    // Compared exactly and after the first frame has run, so a camera that drifts even slightly in
    // that frame fails here.
    EXPECT_EQ(camera->transform().position(), Vec3(0.0f, 3.3f, -13.5f));
    EXPECT_NE(camera->getComponent<MenuCameraScript>(), nullptr);
}

TEST_F(MenuContent, HudFieldsPointAtObjectsNamedAfterThem) {
    UIScript& ui = *UIScript::Instance;
    // Pointers to the common base let buttons, images and texts share one table, each beside the
    // name its object must carry.
    const std::pair<const Component*, const char*> named[] = {
        {ui.NextRoomButton, "NextRoomButton"},
        {ui.PreviousRoomButton, "PreviousRoomButton"},
        {ui.ChangeCharacterButton, "ChangeCharacterButton"},
        {ui.GuideButton, "GuideButton"},
        {ui.DailyQuestButton, "DailyQuestButton"},
        {ui.characterSlider, "characterSlider"},
        {ui.GuideTextPanel, "GuideTextPanel"},
        {ui.characterFaceImage, "characterFaceImage"},
        {ui.gameProgress, "gameProgress"},
        {ui.eatingProgress, "eatingProgress"},
        {ui.washProgress, "washProgress"},
        {ui.sleepProgress, "sleepProgress"},
        {ui.exrciseProgress, "exrciseProgress"},
        {ui.ChangeCharacterText, "ChangeCharacterText"},
    };
    for (const auto& [field, name] : named) {
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->gameObject().name, name);
        // A lookup by name returns the first match, so an earlier object with the same name would
        // be found instead of the one the field points at.
        EXPECT_EQ(find(name), &field->gameObject()) << name << " is the first object of its name";
    }
    const std::pair<const GameObject*, const char*> objects[] = {{ui.Characters, "Characters"},
                                                                 {ui.Panels, "Panels"},
                                                                 {ui.Progresses, "Progresses"},
                                                                 {ui.rateUs, "rateUs"},
                                                                 {ui.DailyPanel, "DailyPanel"}};
    for (const auto& [o, name] : objects) {
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->name, name);
    }
    EXPECT_FALSE(ui.rateUs->activeSelf());
    EXPECT_FALSE(ui.DailyPanel->activeSelf());
}

TEST_F(MenuContent, NeedBarsAndRoomPanelsComeFiveInRoomOrder) {
    UIScript& ui = *UIScript::Instance;
    ASSERT_EQ(ui.Progresses->childCount(), 5u);
    ASSERT_EQ(ui.Panels->childCount(), 5u);
    // The array follows the order of the rooms, living room to gym, so index i stands for the same
    // need in the fills, the bars and the rooms.
    const Image* fills[5] = {ui.gameProgress, ui.eatingProgress, ui.washProgress, ui.sleepProgress,
                             ui.exrciseProgress};
    for (std::size_t i = 0; i < 5; ++i) {
        GameObject& bar = *ui.Progresses->child(i);
        EXPECT_NE(bar.getComponent<Button>(), nullptr) << bar.name;
        // The fill must be a direct child of its bar. Swapping two bars, or two fields, breaks the
        // match although there would still be five of each.
        EXPECT_EQ(fills[i]->gameObject().parent(), &bar) << "bar " << i << " shows need " << i;
        EXPECT_EQ(fills[i]->type, Image::Type::Filled);
        EXPECT_NE(bar.find("Icon"), nullptr);
    }
    // Index 3 is the bedroom's place among the rooms, so the panel there has to be the one for
    // sleep.
    EXPECT_EQ(ui.Panels->child(3)->name, "SleepPanel");
    EXPECT_EQ(ui.DailyQuestButton->gameObject().child(1)->name, "Badge");
}

TEST_F(MenuContent, RoomsComeInOrderEachWithTwoSkinVariants) {
    GameObject& rooms = RoomsScript::Instance->gameObject();
    const char* names[5] = {"LivingRoom", "Kitchen", "Bathroom", "Bedroom", "Gym"};
    ASSERT_EQ(rooms.childCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        GameObject& room = *rooms.child(i);
        EXPECT_EQ(room.name, names[i]);
        // Children 0 and 1 are the two skin variants, each with its own walls, and at least one
        // more child must stand beside them.
        ASSERT_GE(room.childCount(), 3u);
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_NE(room.child(k)->find("Walls"), nullptr) << room.name << " variant " << k;
        EXPECT_EQ(room.activeSelf(), i == 0) << "only the first room shows at start";
    }
    EXPECT_EQ(RoomsScript::Instance->activeRoom, rooms.child(0));
}

TEST_F(MenuContent, BathroomHasAToiletUnderTheSeatThePetUses) {
    // The toilet's seat ring lies just above the point where the pet sits.
    const Vec3 seat(-4.0f, 0.3f, 1.25f);
    for (const char* variant : {"Bathroom/PugStyle/Furniture", "Bathroom/ShibaStyle/Furniture"}) {
        const Mesh* mesh = object(variant).getComponent<MeshFilter>()->mesh.get();
        ASSERT_NE(mesh, nullptr);
        int ring = 0;
        for (const Vec3& v : mesh->vertices()) {
            const float across = glm::length(Vec2(v.x - seat.x, v.z - seat.z));
            // Counts corners in a flat hollow band, between heights 1.0 and 1.4 and 0.35 to 0.75
            // from the seat's axis. A corner at (-3.5, 1.2, 1.25) is 0.5 away and counts; one on
            // the axis does not, as the hole is there.
            if (v.y > seat.y + 0.7f && v.y < seat.y + 1.1f && across > 0.35f && across < 0.75f) ++ring;
        }
        // The threshold asks for a finely divided ring, so a few corners of other furniture that
        // happen to lie in the band do not pass for a toilet.
        EXPECT_GT(ring, 50) << variant;
    }
}

TEST_F(MenuContent, KitchenDragSurfaceLiesBehindThePetOnItsLayer) {
    GameObject& surface = object("Kitchen/FoodDragSurface");
    EXPECT_EQ(surface.layer, Layers::kFoodDrag);
    EXPECT_NE(surface.getComponent<Collider>(), nullptr);
}

// --- the two skins ---------------------------------------------------------------------------

class MenuSkins : public MenuContent, public ::testing::WithParamInterface<int> {
protected:
    // Goes through the skin's index and not through CharacterScript::Instance, which holds a
    // single pet and so could not give both skins their turn.
    [[nodiscard]] CharacterScript& pet() const { return *skin(GetParam()).getComponent<CharacterScript>(); }
};

TEST_P(MenuSkins, SkinIsNamedAndCarriesItsScript) {
    const char* names[2] = {"Pug", "Shiba"};
    EXPECT_EQ(skin(GetParam()).name, names[GetParam()]);
    EXPECT_NE(skin(GetParam()).getComponent<CharacterScript>(), nullptr);
}

TEST_P(MenuSkins, BodyModelIsTheFirstChildWithTheAnimatorAndItsHandlers) {
    // The model is taken by position, so anything put in front of it under the skin would make
    // this and the touch volume test look at the wrong object.
    GameObject& model = *skin(GetParam()).child(0);
    Animator* animator = model.getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(pet().CharacterAnimator, animator);
    EXPECT_NE(model.getComponent<CharacterAnimatorScript>(), nullptr);
    // From child 2 on every piece carries a renderer; "Eye" and "Head" are among them.
    ASSERT_GT(model.childCount(), 4u);
    std::set<std::string> names;
    for (std::size_t i = 2; i < model.childCount(); ++i) {
        EXPECT_NE(model.child(i)->getComponent<MeshRenderer>(), nullptr) << model.child(i)->name;
        names.insert(model.child(i)->name);
    }
    EXPECT_TRUE(names.contains("Eye"));
    EXPECT_TRUE(names.contains("Head"));
    // The field must hold the renderer of the very piece named "Head", not just some renderer, or
    // a change of head material would land elsewhere.
    EXPECT_EQ(pet().Head, model.find("Head")->getComponent<MeshRenderer>());
}

TEST_P(MenuSkins, EveryFieldOfThePetIsSet) {
    CharacterScript& p = pet();
    // Untyped pointers let fields of unrelated types share one list. A failure reports just the
    // position, counted from 0, so "field 10" is Head; keep that in mind when inserting an entry.
    const void* fields[] = {p.Light,
                            p.Particle,
                            p.ExplodeParticle,
                            p.Lift,
                            p.Lift1,
                            p.Eye1,
                            p.Eye2,
                            p.RightArm,
                            p.LeftArm,
                            p.Hip,
                            p.Head,
                            p.SleepEye1,
                            p.SleepEye2,
                            p.FoodItemTransform,
                            p.LookAtTarget,
                            p.RevivePanel,
                            p.ReviveButton,
                            p.CharacterAnimator,
                            p.Horn0,
                            p.Horn1,
                            p.DemonWings,
                            p.AngelWings,
                            p.DemonAura,
                            p.AngelAura,
                            p.FlyParticle};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_NE(fields[i], nullptr) << "field " << i;
    for (const auto* m :
         {p.demonMaterial.get(), p.normalMaterial.get(), p.demonSkybox.get(), p.normalSkybox.get(),
          p.sleepEye.get(), p.demonHeadMaterial.get(), p.normalHeadMaterial.get()})
        EXPECT_NE(m, nullptr);
    // These pairs are swapped for one another, so two fields holding the same material would pass
    // the null checks above and yet show no change.
    EXPECT_NE(p.sleepEye, p.normalMaterial) << "the resting eyes need two looks";
    EXPECT_NE(p.demonMaterial, p.normalMaterial);
    EXPECT_NE(p.demonSkybox, p.normalSkybox);
    EXPECT_EQ(p.RevivePanel->name, "RevivePanel");
    EXPECT_EQ(p.ReviveButton->gameObject().name, "ReviveButton");
    EXPECT_EQ(p.Light->gameObject().scene(), SceneManager::activeScene());
}

TEST_P(MenuSkins, WeightPartsAndDirtAreWhereTheGameLooks) {
    CharacterScript& p = pet();
    EXPECT_GE(p.Hip->childCount(), 3u);
    ASSERT_GE(p.Dirts.size(), 5u);
    // The set drops repeats: five entries with one object listed twice would leave four, and the
    // sizes would differ.
    std::set<GameObject*> distinct(p.Dirts.begin(), p.Dirts.end());
    EXPECT_EQ(distinct.size(), p.Dirts.size());
    for (GameObject* d : p.Dirts)
        EXPECT_NE(d, nullptr);
    EXPECT_EQ(p.Eye1->gameObject().name, "Eye1");
    EXPECT_EQ(p.Eye2->gameObject().name, "Eye2");
    EXPECT_EQ(p.SleepEye1->name, "SleepEye1");
    EXPECT_NE(p.SleepEye1->getComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(p.Lift, p.Lift1);
}

TEST_P(MenuSkins, TouchVolumeSitsOnItsOwnLayerAndHeadVolumeIsTagged) {
    CharacterScript& p = pet();
    // This field holds a bit mask built from the layer, whereas the objects below carry the plain
    // layer index, so the two must not be compared directly.
    EXPECT_EQ(p.layer, Physics::layerBit(Layers::kPetTouch));
    GameObject& model = *skin(GetParam()).child(0);
    int touchParts = 0;
    int heads = 0;
    for (const Collider* c : model.getComponentsInChildren<Collider>(true)) {
        const GameObject& o = c->gameObject();
        if (o.layer == Layers::kPetTouch) {
            ++touchParts;
            // The marker may stand anywhere in the name, so pieces can add a prefix or suffix of
            // their own.
            EXPECT_NE(o.name.find("CharacterPart"), std::string::npos) << o.name;
            EXPECT_TRUE(c->isTrigger());
        }
        if (o.tag == "CharacterHead") {
            ++heads;
            EXPECT_EQ(o.layer, Layers::kPetHead);
        }
    }
    EXPECT_GE(touchParts, 1);
    // Exactly one object with a collider may carry the head tag, while the touch volume may be
    // made of several parts.
    EXPECT_EQ(heads, 1);
    // Nothing but the pets' volumes shares the touch layer: a touch ray finds only a pet.
    for (const auto& root : SceneManager::activeScene()->roots())
        for (const Collider* c : root->getComponentsInChildren<Collider>(true)) {
            if (c->gameObject().layer != Layers::kPetTouch) continue;
            const GameObject* holder = c->gameObject().parent();
            // Climbs from the collider's object to its holder and then three levels more: model,
            // skin, Characters. A level added or removed in the pet's tree breaks this check even
            // if the volume itself is right.
            EXPECT_EQ(holder->parent()->parent()->parent(), UIScript::Instance->Characters)
                << c->gameObject().name;
        }
}

TEST_P(MenuSkins, FormPartsStartHiddenAndLiftPropsToo) {
    CharacterScript& p = pet();
    for (const GameObject* part :
         {p.Horn0, p.Horn1, p.DemonWings, p.AngelWings, p.DemonAura, p.AngelAura, p.Lift, p.Lift1})
        EXPECT_FALSE(part->activeSelf()) << part->name;
}

// Runs each MenuSkins test once for child 0 and once for child 1 of Characters. A further skin
// needs its index here and its name in the two-entry array of the naming test.
INSTANTIATE_TEST_SUITE_P(BothSkins, MenuSkins, ::testing::Values(0, 1));

TEST_F(MenuContent, BurstSourceHoldsHiddenPieceTemplates) {
    ASSERT_TRUE(BreakBodyPartsScript::Instance);
    GameObject& source = BreakBodyPartsScript::Instance->gameObject();
    // At least two templates are required, and this also keeps the loop from passing on an empty
    // source.
    ASSERT_GE(source.childCount(), 2u);
    for (std::size_t i = 0; i < source.childCount(); ++i) {
        GameObject& piece = *source.child(i);
        EXPECT_FALSE(piece.activeSelf()) << piece.name;
        EXPECT_NE(piece.getComponent<Rigidbody>(), nullptr) << piece.name;
        const auto* timer = piece.getComponent<SelfDestroyBodyParts>();
        // Stops the test at the first piece without a timer, because the wait time is read through
        // this pointer next.
        ASSERT_NE(timer, nullptr) << piece.name;
        // Each piece may have its own wait, as long as it lies from 2 to 6, both ends included.
        EXPECT_GE(timer->waitTime, 2.0f);
        EXPECT_LE(timer->waitTime, 6.0f);
    }
}

TEST_F(MenuContent, RevivePanelWaitsHiddenWithItsButton) {
    // The helper throws with the path in its message when nothing is found, so a missing panel
    // fails by name instead of through a null pointer.
    GameObject& panel = object("RevivePanel");
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(object("ReviveButton").parent(), &panel);
}

TEST_F(MenuContent, SkyIsTheDaySkyOfTheNormalForm) {
    // Compares with the sky held by the pet in play, so it must be the same object and not merely
    // one that looks alike.
    EXPECT_EQ(RenderSettings::skybox(), CharacterScript::Instance->normalSkybox);
}

TEST_F(MenuContent, EveryChooserTileShowsItsGamesNameAndPicture) {
    // The title shown is not always the button's name without its ending: RunButton reads
    // "Runner", and HideAndSeekButton has spaces and an ampersand.
    const std::pair<std::string, std::string> tiles[] = {{"FlappyButton", "Flappy"},
                                                         {"JumpButton", "Jump"},
                                                         {"RunButton", "Runner"},
                                                         {"TrainButton", "Train"},
                                                         {"HideAndSeekButton", "Hide & Seek"}};
    for (const auto& [button, name] : tiles) {
        SCOPED_TRACE(button);
        // The slash leads down to a child, as in "FlappyButton/Name", so each tile is checked on
        // its own label although all the labels share one name.
        EXPECT_EQ(object(button + "/Name").getComponent<Text>()->text, name);
        EXPECT_NE(object(button + "/Picture").getComponent<Image>()->sprite, nullptr);
    }
}

} // namespace
} // namespace scenetest
