/*
 * Builds the home screen in two steps, popups first, because the HUD's UIScript is handed pointers
 * into them. The HUD step puts the UIScript on its canvas, then lets small helpers create the
 * widgets and write their addresses into the script's fields. Rooms, need bars, titles and panel
 * names share one index from 0 to 4, and later steps pick up earlier widgets by child position, so
 * the order of creation matters throughout.
 */
#include "scenes/menu/HomeHud.h"

#include "home/CoinCounterScript.h"
#include "home/SoundButton.h"
#include "home/UIScript.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"
#include "scenes/menu/DailyQuestPanel.h"
#include "scenes/menu/GymPanel.h"
#include "scenes/menu/RateUsPanel.h"
#include "scenes/menu/RevealWhenOpen.h"
#include "scenes/menu/SleepPanel.h"
#include "scenes/menu/TalkBack.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Scene;
using platform::Text;
using platform::Vec2;

namespace {

// Indexed by room, in the same order as HomeHud::kPanelNames; a room moved in one list has to move
// in the other.
const char* const kRoomTitles[5] = {"Living Room", "Kitchen", "Bathroom", "Bedroom", "Gym"};

// How the bar of each need looks.
struct NeedLook {
    Need need;
    const char* icon;
    Color fill;
};
// The order of these rows does not decide where a bar stands: needBars takes the position and the
// name from indexOf(need).
const NeedLook kNeedLooks[] = {{Need::Play, "Images/UI/icon_play.png", {0.64f, 0.48f, 0.98f, 1.0f}},
                               {Need::Satiety, "Images/UI/icon_food.png", {1.0f, 0.62f, 0.24f, 1.0f}},
                               {Need::Cleanliness, "Images/UI/icon_wash.png", {0.32f, 0.7f, 1.0f, 1.0f}},
                               {Need::Rest, "Images/UI/icon_sleep.png", {0.45f, 0.5f, 0.96f, 1.0f}},
                               {Need::Fitness, "Images/UI/icon_fitness.png", {0.36f, 0.8f, 0.42f, 1.0f}}};

// A square button on a card, with an icon as child 0.
Button& iconButton(Scene& scene, GameObject& parent, const char* name, UiFactory::Anchor anchor,
                   Vec2 position, Vec2 size, const char* icon) {
    Button& button = UiFactory::button(scene, parent, name, anchor, position, size, "Images/UI/panel.png", "",
                                       UiFactory::kCard);
    // The icon takes 72% of the button, so a 130 unit button gets a picture of 93.6. soundButton
    // fetches this icon as child 0, so nothing may be added to the button ahead of it.
    UiFactory::decoration(scene, button.gameObject(), "Icon", UiFactory::kCentre, Vec2(0.0f), size * 0.72f,
                          icon);
    return button;
}

// An empty object stretched over its parent and switched off at once. Whatever is built under it
// later stays out of sight until the holder is activated.
GameObject& holder(Scene& scene, GameObject& parent, const char* name) {
    RectTransform& rect = UiFactory::rect(scene, parent, name, UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f));
    rect.gameObject().setActive(false);
    return rect.gameObject();
}

Text& label(Scene& scene, GameObject& parent, const char* name, Vec2 position, Vec2 size, const char* text,
            int font, Color color = UiFactory::kInk) {
    return UiFactory::label(scene, parent, name, UiFactory::kCentre, position, size, text, font, color);
}

// The coins on a card under the skin and talk-back buttons.
void coinCounter(Scene& scene, GameObject& hud) {
    Image& card = UiFactory::image(scene, hud, "CoinPanel", UiFactory::kTopLeft, Vec2(95.0f, -630.0f),
                                   Vec2(130.0f, 110.0f), "Images/UI/panel.png", UiFactory::kCard);
    card.raycastTarget = false;
    UiFactory::decoration(scene, card.gameObject(), "Icon", UiFactory::kCentre, Vec2(0.0f, 20.0f),
                          Vec2(56.0f, 56.0f), "Images/UI/coin.png");
    // Starts at "0" as a placeholder; the CoinCounterScript added below is given the address of
    // this text.
    Text& coins =
        label(scene, card.gameObject(), "coinText", Vec2(0.0f, -30.0f), Vec2(124.0f, 44.0f), "0", 34);
    card.gameObject().addComponent<CoinCounterScript>().coinText = &coins;
}

// The five need bars across the top; bar i leads to room i.
GameObject& needBars(Scene& scene, GameObject& hud, UIScript& ui) {
    RectTransform& row = UiFactory::rect(scene, hud, "Progresses", UiFactory::kTop, Vec2(0.0f, -130.0f),
                                         Vec2(1060.0f, 200.0f));
    for (const NeedLook& look : kNeedLooks) {
        // The index comes from the need itself, and both the button's name and its place follow
        // from it, so bar i keeps matching room i even if the table is reordered.
        const std::size_t i = indexOf(look.need);
        // Centres run -420, -210, 0, 210, 420. Bars 196 wide leave gaps of 14 and end at ±518,
        // inside the 1060 wide row.
        const float x = -420.0f + 210.0f * static_cast<float>(i);
        Button& bar = UiFactory::button(scene, row.gameObject(), HomeHud::kBarNames[i], UiFactory::kCentre,
                                        Vec2(x, 0.0f), Vec2(196.0f, 190.0f), "Images/UI/panel.png", "",
                                        UiFactory::kCard);
        GameObject& o = bar.gameObject();
        UiFactory::decoration(scene, o, "Icon", UiFactory::kCentre, Vec2(0.0f, 24.0f), Vec2(112.0f, 112.0f),
                              look.icon);
        UiFactory::decoration(scene, o, "Frame", UiFactory::kCentre, Vec2(0.0f, -58.0f), Vec2(168.0f, 40.0f),
                              "Images/UI/bar_frame.png");
        // The object's name is asked from UIScript instead of being written here, so the two
        // cannot drift apart. The fill is created after the frame at the same centre and is 14 by
        // 12 units smaller, which leaves a rim of the frame around it.
        Image& fill = UiFactory::decoration(scene, o, UIScript::needBarName(look.need), UiFactory::kCentre,
                                            Vec2(0.0f, -58.0f), Vec2(154.0f, 28.0f), "Images/UI/bar_fill.png",
                                            look.fill);
        // A filled image is cut off at its fill amount instead of being squeezed, so the bar's
        // picture keeps its shape at any level. It starts at zero and stays empty until a need
        // value is written through the pointer stored below.
        fill.type = Image::Type::Filled;
        fill.fillMethod = Image::FillMethod::Horizontal;
        fill.setFillAmount(0.0f);
        // needBar gives back a reference to the script's slot for this need, so the assignment
        // stores the image in the UIScript.
        ui.needBar(look.need) = &fill;
    }
    return row.gameObject();
}

// The change-skin button with its face and unlock counter, and the strip that unrolls below it.
void skinControls(Scene& scene, GameObject& hud, UIScript& ui) {
    Button& change =
        UiFactory::button(scene, hud, "ChangeCharacterButton", UiFactory::kTopLeft, Vec2(95.0f, -330.0f),
                          Vec2(130.0f, 130.0f), "Images/UI/panel.png", "", UiFactory::kCard);
    Image& face = UiFactory::decoration(scene, change.gameObject(), "characterFaceImage", UiFactory::kCentre,
                                        Vec2(0.0f, 28.0f), Vec2(60.0f, 60.0f), "Images/UI/face_shiba.png");
    Text& counter = UiFactory::text(scene, change.gameObject(), "ChangeCharacterText", UiFactory::kCentre,
                                    Vec2(0.0f, -30.0f), Vec2(120.0f, 44.0f), "0/3", 34, UiFactory::kInk);
    counter.bold = true;
    // Under the counter, so it goes with it once the skin is unlocked.
    UiFactory::decoration(scene, counter.gameObject(), "AdMark", UiFactory::kCentre, Vec2(48.0f, 78.0f),
                          Vec2(46.0f, 46.0f), "Images/UI/play_ad.png");
    // The script gets the face as a RectTransform, not as an Image, while the counter is handed
    // over as Text.
    ui.ChangeCharacterButton = &change;
    ui.characterFaceImage = face.gameObject().getComponent<RectTransform>();
    ui.ChangeCharacterText = &counter;

    // The strip starts with a height of zero, so it is rolled up. Its top edge at -400 lies just
    // behind the lower edge of the change button, which reaches down to -395.
    Image& strip = UiFactory::image(scene, hud, "characterSlider", UiFactory::kTopLeft, Vec2(95.0f, -400.0f),
                                    Vec2(130.0f, 0.0f), "Images/UI/panel.png", UiFactory::kCard);
    RectTransform& stripRect = *strip.gameObject().getComponent<RectTransform>();
    stripRect.pivot = Vec2(0.5f, 1.0f); // unrolls downward from under the button
    strip.raycastTarget = false;
    const char* faces[2] = {"Images/UI/face_pug.png", "Images/UI/face_shiba.png"};
    const char* names[2] = {"PugPicture", "ShibaPicture"};
    // The two faces hang from the strip's top, the pug at -80 and the shiba at -205. Both start
    // inactive, since pictures 104 units high would stick out of a strip that has no height yet.
    for (int i = 0; i < 2; ++i) {
        Image& pic = UiFactory::decoration(scene, strip.gameObject(), names[i], UiFactory::kTop,
                                           Vec2(0.0f, -80.0f - 125.0f * static_cast<float>(i)),
                                           Vec2(104.0f, 104.0f), faces[i]);
        pic.gameObject().setActive(false);
    }
    ui.characterSlider = &stripRect;
}

// The guide button, its growing text panel, and the daily quest button with its badge.
void guideAndQuests(Scene& scene, GameObject& hud, UIScript& ui) {
    Button& guide = iconButton(scene, hud, "GuideButton", UiFactory::kTopRight, Vec2(-95.0f, -330.0f),
                               Vec2(130.0f, 130.0f), "Images/UI/guide.png");
    ui.GuideButton = &guide;
    // Escape closes the open guide through its button's own handler.
    platform::KeyShortcut::add(guide.gameObject(), {"escape"}).when = [] {
        // The lambda captures nothing and asks the live UIScript, with a null test for the time
        // when there is none. Without the condition Escape would press the button while the guide
        // is shut, and so open it.
        return UIScript::Instance && UIScript::Instance->showGuideTextPanel;
    };

    // The full size is kept here because the panel itself is created with size zero;
    // RevealWhenOpen is told this size below.
    const Vec2 open(600.0f, 420.0f);
    Image& panel =
        UiFactory::image(scene, hud, "GuideTextPanel", UiFactory::kTopRight, Vec2(-175.0f, -270.0f),
                         Vec2(0.0f), "Images/UI/panel.png", Color(1.0f, 0.98f, 0.93f, 0.97f));
    RectTransform& panelRect = *panel.gameObject().getComponent<RectTransform>();
    panelRect.pivot = Vec2(1.0f, 1.0f); // opens out of the guide button's corner
    // Stretched with a negative size, the content is inset from the panel: at the open size of 600
    // by 420 it measures 540 by 376. The title and the text are 540 wide to match, so a change to
    // the open width concerns them too.
    RectTransform& content = UiFactory::rect(scene, panel.gameObject(), "GuideContent", UiFactory::kStretch,
                                             Vec2(0.0f), Vec2(-60.0f, -44.0f));
    Text& title =
        UiFactory::text(scene, content.gameObject(), "GuideTitle", UiFactory::kTop, Vec2(0.0f, -24.0f),
                        Vec2(540.0f, 48.0f), "Caring for your pet", 36, UiFactory::kInk);
    title.bold = true;
    Text& text = UiFactory::text(scene, content.gameObject(), "GuideText", UiFactory::kTop,
                                 Vec2(0.0f, -200.0f), Vec2(540.0f, 300.0f),
                                 "\u2022 Tap a bar to visit its room.\n"
                                 "\u2022 Kitchen: drag food onto its head.\n"
                                 "\u2022 Bathroom: water, soap, toilet.\n"
                                 "\u2022 Bedroom: lights off to sleep.\n"
                                 "\u2022 Gym: dance and lift weights.\n"
                                 "\u2022 Living room: play for coins.\n"
                                 "A full bar pays a coin reward!",
                                 30, UiFactory::kInk);
    text.alignment = platform::TextAnchor::MiddleLeft;
    // The words have fixed sizes and would spill out of a panel still growing from nothing, so
    // they start hidden. RevealWhenOpen gets both this object and the size that counts as open.
    content.gameObject().setActive(false);
    auto& reveal = panel.gameObject().addComponent<RevealWhenOpen>();
    reveal.openSize = open;
    reveal.content = &content.gameObject();
    ui.GuideTextPanel = &panelRect;

    Button& quests = iconButton(scene, hud, "DailyQuestButton", UiFactory::kTopRight, Vec2(-95.0f, -480.0f),
                                Vec2(130.0f, 130.0f), "Images/UI/quest.png");
    Image& badge = UiFactory::decoration(scene, quests.gameObject(), "Badge", UiFactory::kCentre,
                                         Vec2(48.0f, 48.0f), Vec2(50.0f, 50.0f), "Images/UI/badge.png");
    // The badge starts hidden, so the button shows no mark until something activates it.
    badge.gameObject().setActive(false);
    ui.DailyQuestButton = &quests;
}

// One empty panel per room, each with the room's name, for the care rooms to fill.
GameObject& roomPanels(Scene& scene, GameObject& hud) {
    RectTransform& panels =
        UiFactory::rect(scene, hud, "Panels", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f));
    // The panels are created in room order and nothing else is put under this parent, so child i
    // is the panel of room i. HomeHud::build relies on that when it asks for children 3 and 4.
    for (int i = 0; i < 5; ++i) {
        GameObject& panel = holder(scene, panels.gameObject(), HomeHud::kPanelNames[i]);
        Image& pill = UiFactory::decoration(scene, panel, "RoomName", UiFactory::kTop, Vec2(0.0f, -290.0f),
                                            Vec2(360.0f, 76.0f), "Images/UI/button.png", UiFactory::kCard);
        label(scene, pill.gameObject(), "Text", Vec2(0.0f), Vec2(340.0f, 70.0f), kRoomTitles[i], 40);
    }
    return panels.gameObject();
}

// The sound switch under the daily quests, on a card like theirs.
void soundButton(Scene& scene, GameObject& hud) {
    Button& button = iconButton(scene, hud, "SoundButton", UiFactory::kTopRight, Vec2(-95.0f, -630.0f),
                                Vec2(130.0f, 130.0f), "Images/UI/sound_on.png");
    SoundButton& sound = button.gameObject().addComponent<SoundButton>();
    // Both pictures are loaded up front and given to the script together with the icon, so it can
    // swap one for the other without knowing any path.
    sound.soundOn = UiFactory::picture("Images/UI/sound_on.png");
    sound.soundOff = UiFactory::picture("Images/UI/sound_off.png");
    // Child 0 is the "Icon" that iconButton has just made; the button's own Image is the card
    // behind it and must not be swapped.
    sound.icon = button.gameObject().child(0)->getComponent<Image>();
}

} // namespace

// Run this before build, which takes the result. The canvas gets order 10 against the HUD's 0,
// which puts the popups above the HUD.
HomeHud::Popups HomeHud::buildPopups(Scene& scene) {
    Popups popups;
    platform::Canvas& canvas = UiFactory::canvas(scene, "Popups", 10);
    GameObject& root = canvas.gameObject();

    // The revive prompt: a shade over the screen that takes every touch, and a card.
    Image& shade = UiFactory::image(scene, root, "RevivePanel", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f),
                                    "", Color(0.05f, 0.02f, 0.08f, 0.45f));
    GameObject& panel = shade.gameObject();
    // Low on the screen, so the burst stays in sight above it, and between the corner buttons:
    // it covers the kitchen's food frame and arrows whole and leaves the shop button and the
    // room arrows whole beside it, rather than half of one peeking out at its edge.
    UiFactory::image(scene, panel, "Card", UiFactory::kBottom, Vec2(0.0f, 355.0f), Vec2(660.0f, 590.0f),
                     "Images/UI/panel.png");
    // The title, the message and the button are siblings of the card, not its children, and are
    // measured from the centre of the screen while the card is measured from the bottom. Moving
    // the card does not carry them along, so shift them together.
    label(scene, panel, "Title", Vec2(0.0f, -405.0f), Vec2(600.0f, 100.0f), "Oh no!", 76);
    Text& message = label(scene, panel, "Message", Vec2(0.0f, -550.0f), Vec2(600.0f, 180.0f),
                          "Your pet burst into pieces!\nWatch a short video\nto bring it back.", 38);
    message.bold = false;
    Button& revive = UiFactory::button(scene, panel, "ReviveButton", UiFactory::kCentre, Vec2(0.0f, -770.0f),
                                       Vec2(460.0f, 150.0f), "Images/UI/button.png", "Revive",
                                       Color(0.36f, 0.76f, 0.44f, 1.0f));
    UiFactory::decoration(scene, revive.gameObject(), "AdMark", UiFactory::kCentre, Vec2(-160.0f, 0.0f),
                          Vec2(90.0f, 90.0f), "Images/UI/play_ad.png");
    // Switching off the shade hides the whole prompt, as the card, texts and button are its
    // children. It also stops the shade from taking touches meant for the HUD.
    panel.setActive(false);
    popups.revivePanel = &panel;
    popups.reviveButton = &revive;

    // The holder is already inactive when DailyQuestPanel fills it, so the panel never shows while
    // it is being built. The rate-us prompt below follows the same pattern, but its builder is
    // also given the canvas root.
    popups.dailyPanel = &holder(scene, root, "DailyPanel");
    DailyQuestPanel::build(scene, *popups.dailyPanel);
    popups.rateUs = &holder(scene, root, "rateUs");
    RateUsPanel::build(scene, root, *popups.rateUs);
    return popups;
}

// Keeps the address of `characters` and copies two pointers out of `popups`, so those objects have
// to live as long as the UIScript, while the Popups struct itself may go.
UIScript& HomeHud::build(Scene& scene, GameObject& characters, const Popups& popups) {
    platform::Canvas& canvas = UiFactory::canvas(scene, "HUD", 0);
    GameObject& hud = canvas.gameObject();
    // Added before any widget, since the helpers below write into its fields; until the end of
    // this method some of those fields are not set yet.
    UIScript& ui = hud.addComponent<UIScript>();

    // Has to come before the SleepPanel and GymPanel calls further down, which find their holders
    // through ui.Panels.
    ui.Panels = &roomPanels(scene, hud);
    ui.Progresses = &needBars(scene, hud, ui);
    skinControls(scene, hud, ui);
    guideAndQuests(scene, hud, ui);
    coinCounter(scene, hud);
    ui.PreviousRoomButton =
        &UiFactory::button(scene, hud, "PreviousRoomButton", UiFactory::kBottomLeft, Vec2(110.0f, 120.0f),
                           Vec2(150.0f, 150.0f), "Images/UI/arrow_left.png");
    ui.NextRoomButton =
        &UiFactory::button(scene, hud, "NextRoomButton", UiFactory::kBottomRight, Vec2(-110.0f, 120.0f),
                           Vec2(150.0f, 150.0f), "Images/UI/arrow_right.png");
    // The arrow keys are tied to the buttons themselves, so a key and a tap lead to the same
    // handler.
    platform::KeyShortcut::add(ui.PreviousRoomButton->gameObject(), {"left"});
    platform::KeyShortcut::add(ui.NextRoomButton->gameObject(), {"right"});
    ui.Characters = &characters;
    ui.rateUs = popups.rateUs;
    ui.DailyPanel = popups.dailyPanel;
    // Children 3 and 4 are "SleepPanel" and "ExercisePanel" in kPanelNames. The other three
    // holders leave this method with just their room name pill.
    SleepPanel::build(scene, *ui.Panels->child(3));
    GymPanel::build(scene, *ui.Panels->child(4));
    TalkBack::build(scene, hud);
    soundButton(scene, hud);
    return ui;
}
