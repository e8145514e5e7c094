/*
 * Lays the game's own widgets over the shared frame and hands them to the scripts that drive them.
 * `build` makes the frame first, then calls the local helpers, which create a widget with its
 * starting look and return it. The results are stored as plain pointers in the controller and the
 * pet, so both scripts must already exist when `build` runs. Widgets for later stages of a match,
 * such as the digits, the hint and the joystick, are created inactive at once, so their pointers
 * are set from the start.
 */
#include "scenes/hideandseek/HideHud.h"

#include "core/UserData.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "minigames/hideandseek/PlayerScript.h"
#include "platform/core/Scene.h"
#include "platform/services/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"
#include "scenes/minigame/GameHud.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;

namespace {

const Color kHideWhite(1.0f);

Image& timerBar(Scene& scene, GameObject& root) {
    Image& bar =
        UiFactory::image(scene, root, "PlayBackgroundImage", UiFactory::kTop, Vec2(0.0f, -290.0f),
                         Vec2(720.0f, 96.0f), "Images/UI/bar_fill.png", Color(0.98f, 0.55f, 0.3f, 1.0f));
    // A filled image draws just the part given by its fill amount, from 0 to 1, so the bar can
    // shrink without being resized. It starts full.
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.setFillAmount(1.0f);
    bar.raycastTarget = false;
    return bar;
}

Text& secondsLeft(Scene& scene, Image& bar) {
    // Stretched over the bar with no offset and no extra size, so the number takes the bar's whole
    // area; as the bar's child it also hides with it.
    Text& seconds = UiFactory::text(scene, bar.gameObject(), "playTimeText", UiFactory::kStretch, Vec2(0.0f),
                                    Vec2(0.0f), "30", 60, kHideWhite);
    seconds.bold = true;
    return seconds;
}

// The player's own pet on the Hide button.
const char* petFace() {
    // Index 1 picks the shiba. Other indices, and a missing UserData instance, fall back to the
    // pug.
    const bool shiba = UserData::Instance && UserData::Instance->characterIndex == 1;
    return shiba ? "Images/UI/face_shiba.png" : "Images/UI/face_pug.png";
}

platform::Button& roleButton(Scene& scene, GameObject& root, const char* name, float x, const char* label,
                             const char* icon, Color color) {
    // With a width of 400 and centres at x -230 and 230, the two buttons leave a gap of 60 between
    // them. The built-in label stays empty because the caption is a text of its own under the
    // icon.
    platform::Button& b = UiFactory::button(scene, root, name, UiFactory::kCentre, Vec2(x, -80.0f),
                                            Vec2(400.0f, 400.0f), "Images/UI/button.png", "", color);
    Image& picture = UiFactory::image(scene, b.gameObject(), "Icon", UiFactory::kCentre, Vec2(0.0f, 50.0f),
                                      Vec2(220.0f, 220.0f), icon);
    // The icon covers the middle of the button; without this it could take the tap in the button's
    // place.
    picture.raycastTarget = false;
    Text& caption = UiFactory::text(scene, b.gameObject(), "Text", UiFactory::kCentre, Vec2(0.0f, -125.0f),
                                    Vec2(360.0f, 110.0f), label, 84, kHideWhite);
    caption.bold = true;
    return b;
}

// Between the countdown digits and the joystick: how the picked role is played.
GameObject& roleHint(Scene& scene, GameObject& root, HideAndSeekController& controller) {
    // The panel spans y -330 to -130 and the role buttons -280 to 120, so the two overlap and
    // should not be shown together.
    Image& panel =
        UiFactory::image(scene, root, "RoleHintPanel", UiFactory::kCentre, Vec2(0.0f, -230.0f),
                         Vec2(900.0f, 200.0f), "Images/UI/panel.png", Color(1.0f, 0.99f, 0.96f, 0.97f));
    panel.raycastTarget = false;
    // The text is stored here while the panel is returned for the caller to store: the controller
    // needs one to write the hint and the other to show it.
    controller.roleHintText = &UiFactory::label(scene, panel.gameObject(), "roleHintText", UiFactory::kCentre,
                                                Vec2(0.0f), Vec2(840.0f, 170.0f), "", 54);
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

platform::Joystick& joystick(Scene& scene, GameObject& root) {
    Image& base =
        UiFactory::image(scene, root, "joystick", UiFactory::kBottom, Vec2(0.0f, 330.0f),
                         Vec2(380.0f, 380.0f), "Images/UI/joystick_base.png", Color(1.0f, 1.0f, 1.0f, 0.8f));
    Image& knob = UiFactory::image(scene, base.gameObject(), "Knob", UiFactory::kCentre, Vec2(0.0f),
                                   Vec2(170.0f, 170.0f), "Images/UI/joystick_knob.png");
    // Presses on the knob fall through to the base, which carries the Joystick component.
    knob.raycastTarget = false;
    platform::Joystick& stick = base.gameObject().addComponent<platform::Joystick>();
    stick.handleRange = 0.75f;
    stick.deadZone = 0.1f;
    // Switching off the base hides the knob too, as it is the base's child.
    base.gameObject().setActive(false);
    return stick;
}

} // namespace

void HideHud::build(Scene& scene, HideAndSeekController& controller, PlayerScript& player) {
    const GameHud::Widgets frame = GameHud::build(scene, controller, "endGameText");
    controller.endGameText = frame.endScoreText;

    GameObject& root = UiFactory::canvas(scene, "HideAndSeekHud", 4).gameObject();
    // Its text is the picked role's; hidden until then.
    Text& caption = UiFactory::text(scene, root, "CaughtCaption", UiFactory::kTop, Vec2(0.0f, -40.0f),
                                    Vec2(760.0f, 60.0f), "", 40, Color(0.15f, 0.25f, 0.15f, 1.0f));
    caption.bold = true;
    caption.gameObject().setActive(false);
    controller.CaughtCaption = &caption;
    controller.PlayBackgroundImage = &timerBar(scene, root);
    // Reads the pointer set on the line before, so the bar has to be built first.
    controller.playTimeText = &secondsLeft(scene, *controller.PlayBackgroundImage);

    Text& digits = UiFactory::text(scene, root, "waitTimeText", UiFactory::kCentre, Vec2(0.0f, 200.0f),
                                   Vec2(600.0f, 400.0f), "3", 320, kHideWhite);
    digits.bold = true;
    digits.gameObject().setActive(false);
    controller.waitTimeText = &digits;
    // This call also fills in controller.roleHintText.
    controller.RoleHintPanel = &roleHint(scene, root, controller);

    controller.HideButton =
        &roleButton(scene, root, "HideButton", -230.0f, "Hide", petFace(), Color(0.36f, 0.72f, 0.95f, 1.0f));
    controller.SeekButton = &roleButton(scene, root, "SeekButton", 230.0f, "Seek", "Images/UI/game_hide.png",
                                        Color(0.92f, 0.35f, 0.35f, 1.0f));
    player.joystick = &joystick(scene, root);
    controller.playerScript = &player;
}
