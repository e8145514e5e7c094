/*
 * Builds the widgets of the quest list under the holder and hands them to the script placed there.
 * The rows hang under one content object, which the script receives together with the close
 * button. Rows are found by child index, so the order in which questRow creates its widgets is
 * part of the contract with the script. The texts and button states set here are only starting
 * values.
 */
#include "scenes/menu/DailyQuestPanel.h"

#include "home/DailyQuestPanelScript.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

#include <string>

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;

namespace {

const Color kRowTint(1.0f, 0.95f, 0.86f, 1.0f);
const Color kClaimGreen(0.36f, 0.76f, 0.44f, 1.0f);
const Color kDoubleOrange(1.0f, 0.6f, 0.22f, 1.0f);

// Rows are 132 high and 146 apart, which leaves a gap of 14 between neighbours.
constexpr Vec2 kRowSize(940.0f, 132.0f);
constexpr float kRowPitch = 146.0f;

// One row, its parts at the child indices the panel script reads: 0 name, 1 reward area
// (0 amount, 1 coin, 2 claimed tick), 2 claim, 3 claim doubled.
void questRow(Scene& scene, GameObject& content, int index, float y) {
    // The four direct children created below span the 940 wide row without overlapping. Measured
    // from its middle, the name covers -452 to -72, the reward -70 to 90, the claim button 110 to
    // 274 and the doubled one 290 to 454. Widening one means moving its neighbours.
    Image& row = UiFactory::centredDecoration(scene, content, "Quest" + std::to_string(index), Vec2(0.0f, y),
                                              kRowSize, "Images/UI/panel.png", kRowTint);
    GameObject& o = row.gameObject();

    Text& name = UiFactory::text(scene, o, "Name", UiFactory::kCentre, Vec2(-262.0f, 0.0f),
                                 Vec2(380.0f, 120.0f), "", 34, UiFactory::kInk);
    // Left aligned, so that names of different lengths start at the same edge.
    name.alignment = platform::TextAnchor::MiddleLeft;
    name.bold = true;

    // An empty area that groups amount, coin and tick, so that together they take up a single
    // child index of the row.
    GameObject& reward =
        UiFactory::rect(scene, o, "Reward", UiFactory::kCentre, Vec2(10.0f, 0.0f), Vec2(160.0f, 110.0f))
            .gameObject();
    // Covers -12 to 80 inside the reward area, starting just where the 64 wide coin at -44 ends.
    Text& amount = UiFactory::text(scene, reward, "Amount", UiFactory::kCentre, Vec2(34.0f, 0.0f),
                                   Vec2(92.0f, 60.0f), "150", 38, UiFactory::kInk);
    amount.bold = true;
    UiFactory::centredDecoration(scene, reward, "Coin", Vec2(-44.0f, 0.0f), Vec2(64.0f, 64.0f),
                                 "Images/UI/coin.png");
    // Stamped over the coin, so a taken reward reads at a glance and the amount stays clear.
    UiFactory::centredDecoration(scene, reward, "Tick", Vec2(-44.0f, 0.0f), Vec2(72.0f, 72.0f),
                                 "Images/UI/tick.png")
        .gameObject()
        .setActive(false);

    Button& claim = UiFactory::button(scene, o, "Claim", UiFactory::kCentre, Vec2(192.0f, 0.0f),
                                      Vec2(164.0f, 92.0f), "Images/UI/button.png", "Claim", kClaimGreen);
    // Both claim buttons start out of use, so a fresh row offers nothing until `interactable` is
    // set.
    claim.interactable = false;
    Button& twice = UiFactory::button(scene, o, "ClaimDouble", UiFactory::kCentre, Vec2(372.0f, 0.0f),
                                      Vec2(164.0f, 92.0f), "Images/UI/button.png", "\u00d72", kDoubleOrange);
    twice.interactable = false;
    // A child of the button rather than of the row, which keeps the row's indices at 0 to 3. It
    // pokes out over the button's top right corner, by 6 sideways and 14 upwards.
    UiFactory::centredDecoration(scene, twice.gameObject(), "AdMark", Vec2(62.0f, 34.0f), Vec2(52.0f, 52.0f),
                                 "Images/UI/play_ad.png");
}

} // namespace

DailyQuestPanelScript& DailyQuestPanel::build(Scene& scene, GameObject& holder) {
    // The shade takes every touch, so the HUD behind stays still while the list is open.
    UiFactory::image(scene, holder, "Shade", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f), "",
                     UiFactory::kShade);
    GameObject& card = UiFactory::image(scene, holder, "Card", UiFactory::kCentre, Vec2(0.0f, -40.0f),
                                        Vec2(1000.0f, 1640.0f), "Images/UI/panel.png")
                           .gameObject();
    Text& title = UiFactory::text(scene, card, "Title", UiFactory::kTop, Vec2(0.0f, -90.0f),
                                  Vec2(700.0f, 100.0f), "Daily Quests", 64, UiFactory::kInk);
    title.bold = true;
    // Measured from the card's middle, unlike the title, which hangs from the top: half of 1640
    // less the title's 90 is 730, so icon and title line up.
    UiFactory::centredDecoration(scene, card, "TitleIcon", Vec2(-330.0f, 730.0f), Vec2(96.0f, 96.0f),
                                 "Images/UI/quest.png");
    Text& hint =
        UiFactory::text(scene, card, "Hint", UiFactory::kTop, Vec2(0.0f, -160.0f), Vec2(860.0f, 50.0f),
                        "Finish a quest, then claim its coins. New quests daily!", 28, UiFactory::kInk);
    hint.bold = false;

    // The script sits on the holder, not on the card, so it spans the shade and the card alike.
    auto& script = holder.addComponent<DailyQuestPanelScript>();
    GameObject& content = UiFactory::rect(scene, card, "content", UiFactory::kCentre, Vec2(0.0f, -80.0f),
                                          Vec2(kRowSize.x, kRowPitch * kRows))
                              .gameObject();
    // Centres the rows on the content object. Nine rows put the first at 146 * 8 / 2 = 584, the
    // fifth at 0 and the last at -584.
    const float top = kRowPitch * (kRows - 1) * 0.5f;
    for (int i = 0; i < kRows; ++i)
        questRow(scene, content, i, top - kRowPitch * static_cast<float>(i));
    // The script gets only this parent, so other children added to it would shift the row indices.
    script.content = &content;

    // At (450, 770) with a size of 120 it overhangs the card's top right corner by 10 each way.
    script.closeButton =
        &UiFactory::button(scene, card, "closeButton", UiFactory::kCentre, Vec2(450.0f, 770.0f),
                           Vec2(120.0f, 120.0f), "Images/UI/close.png");
    // Ties the escape key to the same button, so key and touch share one way of closing.
    platform::KeyShortcut::add(script.closeButton->gameObject(), {"escape"});
    return script;
}
