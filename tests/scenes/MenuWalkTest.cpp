// Walking through the home scene as a player would: the first start, the rooms, the skin
// switch, touching the pet, and the pet's timed states ending through the scene's own clips.

#include "MenuFixture.h"

#include "pet/BreakBodyPartsScript.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Layers.h"

namespace scenetest {
namespace {

using MenuWalk = MenuFixture;

// No record is saved before the load, so every value checked below is what the game falls back to
// on a first start.
TEST_F(MenuWalk, FirstStartShowsThePugAndTheLockedSkinButton) {
    loadMenu();
    UIScript& ui = *UIScript::Instance;
    EXPECT_EQ(record().characterIndex, 0);
    ASSERT_TRUE(CharacterScript::Instance);
    // Instance must point at the component of the skin in use; comparing addresses rules out a
    // second pet with equal state.
    EXPECT_EQ(&CharacterScript::Instance->gameObject(), &skin(0));
    EXPECT_TRUE(skin(0).activeSelf());
    EXPECT_TRUE(CharacterScript::Instance->enabled());
    EXPECT_FALSE(skin(1).activeSelf());
    EXPECT_FALSE(skin(1).getComponent<CharacterScript>()->enabled());

    // The count of skin changes over the number that unlocks the button. A saved count of 3 hides
    // this text, as the skin switch test shows.
    EXPECT_EQ(ui.ChangeCharacterText->text, "0/3");
    EXPECT_TRUE(ui.ChangeCharacterText->gameObject().activeInHierarchy());
    // The locked button draws a smaller face, 60 by 60; once unlocked it grows to 100 by 100.
    EXPECT_EQ(ui.characterFaceImage->sizeDelta, Vec2(60.0f, 60.0f));
    EXPECT_EQ(ui.characterFaceImage->anchoredPosition, Vec2(0.0f, 28.0f));
    for (const Image* bar :
         {ui.gameProgress, ui.eatingProgress, ui.washProgress, ui.sleepProgress, ui.exrciseProgress})
        EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_FALSE(ui.DailyQuestButton->gameObject().child(1)->activeSelf()) << "no badge";
    EXPECT_TRUE(ui.Panels->child(0)->activeSelf());
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_FALSE(ui.Panels->child(i)->activeSelf());
    // The first room shows the pug's variant.
    GameObject& living = *RoomsScript::Instance->activeRoom;
    // In every room child 0 is dressed for skin 0 and child 1 for skin 1, so exactly one of the
    // two may be active.
    EXPECT_TRUE(living.child(0)->activeSelf());
    EXPECT_FALSE(living.child(1)->activeSelf());
}

TEST_F(MenuWalk, NextRoomButtonWalksRoundTheHouseAndWraps) {
    loadMenu();
    UIScript& ui = *UIScript::Instance;
    // The walk starts in room 0, so five clicks give 1, 2, 3, 4 and then 0; the last one proves
    // the wrap.
    const int expected[] = {1, 2, 3, 4, 0};
    for (int room : expected) {
        click("NextRoomButton");
        // Stops the test on a mismatch, because the loop below compares every room and panel with
        // this index.
        ASSERT_EQ(RoomsScript::roomIndex, room);
        GameObject& rooms = RoomsScript::Instance->gameObject();
        for (std::size_t i = 0; i < 5; ++i) {
            // Checks all five rooms, not just the new one, so a room left switched on behind it
            // also fails.
            EXPECT_EQ(rooms.child(i)->activeSelf(), static_cast<int>(i) == room) << "room " << i;
            EXPECT_EQ(ui.Panels->child(i)->activeSelf(), static_cast<int>(i) == room) << "panel " << i;
        }
        EXPECT_TRUE(RoomsScript::Instance->activeRoom->child(0)->activeSelf()) << "the pug's variant";
    }
    // The loop ended in room 0, so one step back has to wrap to 4.
    click("PreviousRoomButton");
    EXPECT_EQ(RoomsScript::roomIndex, 4);
}

TEST_F(MenuWalk, EachNeedBarLeadsToItsRoom) {
    loadMenu();
    const char* bars[] = {"PlayBar", "FoodBar", "WashBar", "SleepBar", "FitnessBar"};
    // The position in bars is the room index the bar must open. The order begins away from the
    // starting room 0 and never asks for the room already open, so each click has to cause a real
    // change.
    for (int i : {3, 1, 4, 2, 0}) {
        click(std::string("Progresses/") + bars[i]);
        EXPECT_EQ(RoomsScript::roomIndex, i) << bars[i];
    }
}

TEST_F(MenuWalk, AnUnlockedSkinButtonSwitchesToTheShibaAndItsRooms) {
    // Must come before loadMenu, which reads the record; 3 is the count that completes the "0/3"
    // of a first start.
    saveRecord([](UserData& r) { r.changeCharacterCount = 3; });
    loadMenu();
    UIScript& ui = *UIScript::Instance;
    EXPECT_FALSE(ui.ChangeCharacterText->gameObject().activeSelf());
    EXPECT_EQ(ui.characterFaceImage->sizeDelta, Vec2(100.0f, 100.0f));
    click("ChangeCharacterButton");
    EXPECT_EQ(record().characterIndex, 1);
    // The switch moves Instance to the other skin's component, so a pointer taken before the click
    // would still refer to the old pet.
    EXPECT_EQ(&CharacterScript::Instance->gameObject(), &skin(1));
    EXPECT_TRUE(skin(1).activeSelf());
    EXPECT_FALSE(skin(0).activeSelf());
    EXPECT_TRUE(RoomsScript::Instance->activeRoom->child(1)->activeSelf());
    EXPECT_FALSE(RoomsScript::Instance->activeRoom->child(0)->activeSelf());
    // The selector strip unrolls and shows both faces.
    stepSeconds(1.0f);
    EXPECT_GE(ui.characterSlider->sizeDelta.y, 300.0f);
    EXPECT_TRUE(ui.characterSlider->gameObject().child(0)->activeSelf());
    EXPECT_TRUE(ui.characterSlider->gameObject().child(1)->activeSelf());
    // This room was not open when the skin changed, so it must choose its variant from the current
    // skin on entry.
    click("NextRoomButton");
    EXPECT_TRUE(RoomsScript::Instance->activeRoom->child(1)->activeSelf())
        << "the next room shows the shiba's look";
}

TEST_F(MenuWalk, GuidePanelOpensWithItsTextAndClosesItself) {
    loadMenu();
    GameObject& content = object("GuideTextPanel/GuideContent");
    EXPECT_FALSE(content.activeSelf());
    click("GuideButton");
    // The click has already run two frames, one for the press and one for the release; these five
    // still fall within the opening.
    step(5);
    EXPECT_FALSE(content.activeSelf()) << "no text while the panel grows";
    stepSeconds(1.0f);
    EXPECT_TRUE(content.activeSelf()) << "readable once the panel is open";
    EXPECT_NE(content.find("GuideText")->getComponent<Text>()->text.find("Kitchen"), std::string::npos);
    // Nothing is clicked here: 15 seconds is 900 frames, within which the panel has to close by
    // itself.
    stepSeconds(15.0f);
    EXPECT_FALSE(content.activeSelf());
    EXPECT_EQ(UIScript::Instance->GuideTextPanel->sizeDelta, Vec2(0.0f));
}

TEST_F(MenuWalk, StartingAsleepOpensTheBedroom) {
    saveRecord([](UserData& r) { r.isSleeping = true; });
    loadMenu();
    EXPECT_EQ(RoomsScript::roomIndex, 3);
    EXPECT_EQ(RoomsScript::Instance->activeRoom->name, "Bedroom");
    EXPECT_TRUE(UIScript::Instance->Panels->child(3)->activeSelf());
    EXPECT_FALSE(UIScript::Instance->Panels->child(0)->activeSelf());
    step(2);
    // Either sleep state passes, so the check does not depend on which of the two the game plays.
    const std::string& playing = CharacterScript::Instance->CharacterAnimator->currentStateName();
    EXPECT_TRUE(playing == "5_Sleep_Animation_1" || playing == "6_Sleep_Animation_2") << playing;
}

TEST_F(MenuWalk, AFingerOnThePetMakesItLookAndLetsGo) {
    loadMenu();
    const Camera* camera = Camera::main();
    // The middle of the pet's face, as the camera sees it.
    const Vec3 face = CharacterScript::Instance->transform().transformPoint(Vec3(0.0f, 3.2f, -1.0f));
    // The point is given in the pet's own space, turned into world space above and into screen
    // space here, so the press follows the pet if its place or the camera changes.
    const Vec3 screen = camera->worldToScreenPoint(face);
    Input::injectPress(Vec2(screen.x, screen.y));
    step();
    EXPECT_TRUE(CharacterScript::isLooking);
    EXPECT_TRUE(CharacterScript::Instance->Eye1->gameObject().activeSelf()) << "the tracking eyes show";
    Input::injectRelease();
    step();
    EXPECT_FALSE(CharacterScript::isLooking);

    // Beside the pet, nothing is touched.
    Input::injectPress(Vec2(60.0f, 700.0f));
    step();
    EXPECT_FALSE(CharacterScript::isLooking);
    Input::injectRelease();
    step();
}

TEST_F(MenuWalk, DropRaysFindTheHeadAndWashRaysFindThePet) {
    loadMenu();
    click("FoodBar");
    const Camera* camera = Camera::main();
    const Vec3 face = CharacterScript::Instance->transform().transformPoint(Vec3(0.0f, 3.2f, -1.0f));
    const Vec3 s = camera->worldToScreenPoint(face);
    // Turns the screen point back into a ray, which therefore runs from the camera through the
    // face. The food and wash checks share it and differ only in their layer mask.
    const Ray ray = camera->screenPointToRay(Vec2(s.x, s.y));
    const auto head = Physics::raycast(ray, Physics::kInfinity, Layers::kFoodDragMask);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->collider->gameObject().tag, "CharacterHead");
    // Off the pet, the drag still finds the surface behind it.
    const auto aside = Physics::raycast(camera->screenPointToRay(Vec2(150.0f, 900.0f)), Physics::kInfinity,
                                        Layers::kFoodDragMask);
    // An empty result must stop the test, since the next line dereferences it.
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(aside->collider->gameObject().name, "FoodDragSurface");
    const auto fur = Physics::raycast(ray, Physics::kInfinity, Layers::kWashMask);
    ASSERT_TRUE(fur.has_value());
    EXPECT_NE(fur->collider->gameObject().name.find("CharacterPart"), std::string::npos);
}

// --- the timed states end through the scene's clips -----------------------------------------------

TEST_F(MenuWalk, ADanceEndsByItselfAndFreesThePet) {
    loadMenu();
    CharacterScript::Instance->Dance("Dance_Animation_2");
    step();
    EXPECT_TRUE(CharacterAnimatorScript::isMoving);
    // Five seconds is an upper limit, not the clip's length: the dance may end sooner, but the
    // flag must be clear by then.
    stepSeconds(5.0f);
    EXPECT_FALSE(CharacterAnimatorScript::isMoving);
    EXPECT_EQ(CharacterScript::Instance->CharacterAnimator->currentStateName(), "1_ldle_Animation");
}

TEST_F(MenuWalk, TheLiftShowsTheDumbbellsUntilItEnds) {
    loadMenu();
    CharacterScript& pet = *CharacterScript::Instance;
    pet.moveMiddle();
    step();
    EXPECT_TRUE(pet.Lift->activeSelf());
    EXPECT_TRUE(pet.Lift1->activeSelf());
    stepSeconds(6.0f);
    EXPECT_FALSE(CharacterAnimatorScript::isMoving);
    // The flag and the prop are checked separately, because a lift could free the pet and still
    // leave the dumbbells in view.
    EXPECT_FALSE(pet.Lift->activeSelf());
}

TEST_F(MenuWalk, TheToiletSeatsThePetThenCleansIt) {
    saveRecord([](UserData& r) { r.WashProgress = 0.2f; });
    loadMenu();
    click("WashBar");
    // Sets the flag directly instead of using a widget; the next frame must react to it by moving
    // the pet to the seat.
    CharacterScript::isToilet = true;
    step();
    EXPECT_EQ(CharacterScript::Instance->transform().position(), Vec3(-4.0f, 0.3f, 1.25f));
    stepSeconds(4.5f);
    EXPECT_FALSE(CharacterScript::isToilet);
    // The visit adds 0.5 to the saved 0.2. The tolerance allows for float rounding.
    EXPECT_NEAR(record().WashProgress, 0.7f, 1e-5f);
    // The pet's return to the origin is checked one frame after the flag is seen clear.
    step();
    EXPECT_EQ(CharacterScript::Instance->transform().position(), Vec3(0.0f));
}

TEST_F(MenuWalk, EatingEndsWithTheEatingClip) {
    loadMenu();
    CharacterScript::isEating = true;
    // The flag and the clip are both started by hand, with no food involved, so what is tested is
    // that the flag clears as the clip runs out.
    CharacterScript::Instance->CharacterAnimator->play("4_Eat_Animation");
    stepSeconds(3.0f);
    EXPECT_FALSE(CharacterScript::isEating);
}

TEST_F(MenuWalk, ADemonChangeBurstsThePetIntoPiecesThatVanish) {
    loadMenu();
    CharacterScript& pet = *CharacterScript::Instance;
    GameObject& source = BreakBodyPartsScript::Instance->gameObject();
    // Pieces are added as children beside the templates, so the count taken before the burst tells
    // them apart: 20 more after it, and the same count again once they are gone.
    const std::size_t templates = source.childCount();
    pet.transformDemon();
    step();
    EXPECT_FALSE(UIScript::Instance->NextRoomButton->interactable);
    stepSeconds(3.4f);
    EXPECT_TRUE(object("RevivePanel").activeSelf());
    EXPECT_FALSE(pet.gameObject().child(0)->activeSelf()) << "the body model is gone";
    EXPECT_EQ(source.childCount(), templates + 20);
    // The pieces fly apart and stay in the room.
    step(30);
    float spread = 0.0f;
    for (std::size_t i = templates; i < source.childCount(); ++i) {
        const GameObject& piece = *source.child(i);
        // Measures from the collider's centre, carried into world space, rather than from the
        // piece's own origin.
        const Vec3 p = piece.transform().transformPoint(piece.getComponent<Collider>()->center());
        // Height is left out and the largest distance from the world origin is kept, so a single
        // piece beyond 0.5 is enough, while the floor check applies to each piece.
        spread = std::max(spread, glm::length(Vec2(p.x, p.z)));
        EXPECT_GT(p.y, 0.0f) << "the floor holds them";
    }
    EXPECT_GT(spread, 0.5f);
    stepSeconds(4.0f);
    EXPECT_EQ(source.childCount(), templates) << "every piece removed itself";
}

TEST_F(MenuWalk, AnAngelChangeEndsWithTheNewForm) {
    // With this stage the pet already wears the wings on loading, so the aura is what marks the
    // new form at the end.
    saveRecord([](UserData& r) { r.demonStage = -1; });
    loadMenu();
    CharacterScript& pet = *CharacterScript::Instance;
    EXPECT_TRUE(pet.AngelWings->activeSelf());
    pet.transformAngel();
    step();
    EXPECT_TRUE(CharacterScript::isTransforming);
    // Covers 210 frames, by which time the change must have cleared its own flag; nothing in the
    // test resets it.
    stepSeconds(3.5f);
    EXPECT_FALSE(CharacterScript::isTransforming);
    EXPECT_TRUE(pet.AngelAura->activeSelf());
}

} // namespace
} // namespace scenetest
