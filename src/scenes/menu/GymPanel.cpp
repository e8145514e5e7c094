/*
 * Fills the gym's panel with a row of picture buttons, one for each entry of a table of moves. The
 * ExerciseScript is put on the panel first; then a loop builds the buttons from left to right and
 * stores the address of each in the script's matching field. The script is returned with all five
 * fields set.
 */
#include "scenes/menu/GymPanel.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/ExerciseScript.h"
#include "scenes/UiFactory.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace {

// One row of the table. `field` is a pointer to a member of ExerciseScript, so one loop can fill
// five differently named fields; a new move needs its own field there.
struct Move {
    Button* ExerciseScript::*field;
    const char* name;
    const char* picture;
    const char* caption;
    bool lockable;
};

// Left to right; the lift sits in the middle.
constexpr Move kMoves[5] = {
    {&ExerciseScript::DanceButton, "DanceButton", "Images/UI/dance.png", "Boogie", false},
    {&ExerciseScript::Dance0Button, "Dance0Button", "Images/UI/dance_spin.png", "Spin", false},
    {&ExerciseScript::LiftButton, "LiftButton", "Images/UI/lift.png", "Lift", false},
    {&ExerciseScript::Dance1Button, "Dance1Button", "Images/UI/dance_hop.png", "Hop", true},
    {&ExerciseScript::Dance2Button, "Dance2Button", "Images/UI/dance_disco.png", "Disco", true},
};

// Child 0 the caption, child 1 (lockable moves only) the lock mark with the ad sign.
Button& moveButton(Scene& scene, GameObject& row, const Move& move, float x) {
    Button& button = UiFactory::button(scene, row, move.name, UiFactory::kCentre, Vec2(x, 0.0f),
                                       Vec2(176.0f, 176.0f), move.picture);
    GameObject& o = button.gameObject();
    UiFactory::image(scene, o, "Caption", UiFactory::kCentre, Vec2(0.0f, -116.0f), Vec2(170.0f, 54.0f),
                     "Images/UI/button.png", UiFactory::kCard)
        .raycastTarget = false;
    // The text hangs on the caption card, reached as child 0 of the button, so the card has to be
    // created before this line and before the lock.
    platform::Text& caption = UiFactory::text(scene, *o.child(0), "Text", UiFactory::kCentre, Vec2(0.0f),
                                              Vec2(160.0f, 50.0f), move.caption, 32, UiFactory::kInk);
    caption.bold = true;
    if (move.lockable) {
        platform::Image& lock = UiFactory::image(scene, o, "Lock", UiFactory::kCentre, Vec2(0.0f, 6.0f),
                                                 Vec2(96.0f, 96.0f), "Images/UI/lock.png");
        lock.raycastTarget = false;
        UiFactory::centredDecoration(scene, lock.gameObject(), "AdMark", Vec2(58.0f, 58.0f),
                                     Vec2(64.0f, 64.0f), "Images/UI/play_ad.png");
    }
    return button;
}

} // namespace

ExerciseScript& GymPanel::build(Scene& scene, GameObject& panel) {
    ExerciseScript& gym = panel.addComponent<ExerciseScript>();
    // Above the room arrows, across the screen.
    platform::RectTransform& row =
        UiFactory::rect(scene, panel, "Moves", UiFactory::kBottom, Vec2(0.0f, 390.0f), Vec2(1040.0f, 240.0f));
    // Centres run -404, -202, 0, 202, 404. Buttons 176 wide leave gaps of 26, and the outer edges
    // at ±492 stay inside the 1040 wide row.
    for (int i = 0; i < 5; ++i)
        gym.*kMoves[i].field =
            &moveButton(scene, row.gameObject(), kMoves[i], -404.0f + 202.0f * static_cast<float>(i));
    return gym;
}
