/*
 * Builds a mini-game's HUD on one canvas: the live score, the tutorial card and an end panel that
 * starts hidden. The player component supplies the hint and picture through its rules, and in
 * return receives pointers to the finished widgets. The same pointers go back to the caller, so
 * both work on the same objects. Wiring comes last because it copies whatever the widget struct
 * holds at that moment.
 */
#include "scenes/minigame/GameHud.h"

#include "minigames/frame/MiniGameScript.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;

namespace {

const Color kInk = UiFactory::kInk;
const Color kCard(1.0f, 0.99f, 0.96f, 0.97f);
const Color kHudWhite(1.0f);

Text& label(Scene& scene, GameObject& parent, const std::string& name, UiFactory::Anchor anchor, Vec2 at,
            Vec2 size, const std::string& content, int font, Color color = kInk) {
    return UiFactory::label(scene, parent, name, anchor, at, size, content, font, color);
}

Image& decoration(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& picture, Color color = kHudWhite) {
    return UiFactory::decoration(scene, parent, name, UiFactory::kCentre, at, size, picture, color);
}

// The live score at the top, on a soft pill so it reads over sky and ground alike.
Text& liveScore(Scene& scene, GameObject& root) {
    // The pill is the label's parent, and only the label is returned: deactivating the label's own
    // object would leave the pill on screen.
    Image& pill =
        UiFactory::image(scene, root, "ScorePill", UiFactory::kTop, Vec2(0.0f, -150.0f), Vec2(260.0f, 150.0f),
                         "Images/UI/button.png", Color(0.1f, 0.1f, 0.2f, 0.35f));
    pill.raycastTarget = false;
    Text& score = label(scene, pill.gameObject(), "currentScoreText", UiFactory::kStretch, Vec2(0.0f),
                        Vec2(0.0f), "0", 96, kHudWhite);
    return score;
}

// A card low on the screen with the hint; it lets every touch through to the game.
GameObject& tutorial(Scene& scene, GameObject& root, const std::string& hint, const std::string& picture) {
    Image& panel = UiFactory::image(scene, root, "TutorialPanel", UiFactory::kCentre, Vec2(0.0f, -420.0f),
                                    Vec2(760.0f, 260.0f), "Images/UI/panel.png", kCard);
    panel.raycastTarget = false;
    // The picture spans x from -335 to -185 and the hint from -180 to 340, so they sit side by
    // side inside the card's half width of 380.
    decoration(scene, panel.gameObject(), "Picture", Vec2(-260.0f, 0.0f), Vec2(150.0f, 150.0f), picture);
    label(scene, panel.gameObject(), "Hint", UiFactory::kCentre, Vec2(80.0f, 0.0f), Vec2(520.0f, 200.0f),
          hint, 58);
    // Picture and hint are children of this object, so switching it off hides the whole card.
    return panel.gameObject();
}

// Sets a player component's panel, label and button fields to the widgets.
void wire(const GameHud::Widgets& w, MiniGameScript& player) {
    // These are plain copies: a widget replaced in the struct later would not reach the player. A
    // new widget the player needs must be added here as well as in the struct. The canvas is not
    // passed on.
    player.EndPanel = w.EndPanel;
    player.TutorialPanel = w.TutorialPanel;
    player.currentScoreText = w.currentScoreText;
    player.endScoreText = w.endScoreText;
    player.endRecordText = w.endRecordText;
    player.endCoinsText = w.endCoinsText;
    player.claimButton = w.claimButton;
    player.restartButton = w.restartButton;
    player.bonusButton = w.bonusButton;
}

} // namespace

GameHud::Widgets GameHud::build(Scene& scene, MiniGameScript& player, const std::string& endScoreName) {
    // The rules are read during the build, so the player must be able to supply them before this
    // call.
    const MiniGameRules& rules = player.rules();
    Widgets w;
    w.canvas = &UiFactory::canvas(scene, "GameHud", 5);
    GameObject& root = w.canvas->gameObject();
    w.currentScoreText = &liveScore(scene, root);
    w.TutorialPanel = &tutorial(scene, root, std::string(rules.tutorialHint), std::string(rules.picture));

    // The end panel: a shade that takes every touch, and a card with the run's outcome.
    Image& shade = UiFactory::image(scene, root, "EndPanel", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f), "",
                                    Color(0.05f, 0.03f, 0.1f, 0.5f));
    // Everything on the end panel hangs below this object, so one active flag shows or hides the
    // shade, card, texts and buttons together.
    GameObject& panel = shade.gameObject();
    Image& card = UiFactory::image(scene, panel, "Card", UiFactory::kCentre, Vec2(0.0f, 40.0f),
                                   Vec2(860.0f, 1060.0f), "Images/UI/panel.png", kCard);
    GameObject& c = card.gameObject();
    label(scene, c, "Title", UiFactory::kTop, Vec2(0.0f, -110.0f), Vec2(760.0f, 120.0f), "Game Over", 92);
    // The caller's name goes to the object only; the text shown starts as "Score: 0" whatever the
    // name is.
    w.endScoreText = &label(scene, c, endScoreName, UiFactory::kTop, Vec2(0.0f, -250.0f),
                            Vec2(760.0f, 100.0f), "Score: 0", 70);
    w.endRecordText = &label(scene, c, "endRecordText", UiFactory::kTop, Vec2(0.0f, -350.0f),
                             Vec2(760.0f, 80.0f), "Record: 0", 54, Color(0.45f, 0.35f, 0.5f, 1.0f));
    decoration(scene, c, "CoinIcon", Vec2(-110.0f, 60.0f), Vec2(120.0f, 120.0f), "Images/UI/coin.png");
    Text& coins = label(scene, c, "endCoinsText", UiFactory::kCentre, Vec2(70.0f, 60.0f),
                        Vec2(240.0f, 120.0f), "0", 84, Color(0.85f, 0.55f, 0.05f, 1.0f));
    // The coin ends at x = -50, exactly where this label's box begins (70 - 120). Left alignment
    // keeps the number next to the coin and lets longer amounts grow away from it.
    coins.alignment = platform::TextAnchor::MiddleLeft;
    w.endCoinsText = &coins;

    // The leading spaces push the caption to the right, making room for the mark added below,
    // which covers x from -250 to -150 of the button's -300 to 300.
    w.bonusButton = &UiFactory::button(scene, c, "bonusButton", UiFactory::kCentre, Vec2(0.0f, -120.0f),
                                       Vec2(600.0f, 150.0f), "Images/UI/button.png", "   Coins x2",
                                       Color(0.98f, 0.66f, 0.2f, 1.0f));
    decoration(scene, w.bonusButton->gameObject(), "AdMark", Vec2(-200.0f, 0.0f), Vec2(100.0f, 100.0f),
               "Images/UI/play_ad.png");
    // At 280 wide and centred on -150 and 150, this button and the restart button leave a gap of
    // 20 between them; widening either by more than 40 makes them overlap.
    w.claimButton = &UiFactory::button(scene, c, "claimButton", UiFactory::kCentre, Vec2(-150.0f, -320.0f),
                                       Vec2(280.0f, 140.0f), "Images/UI/button.png", "Claim",
                                       Color(0.36f, 0.76f, 0.44f, 1.0f));
    // The escape key is tied to claiming, not to restarting or the bonus.
    platform::KeyShortcut::add(w.claimButton->gameObject(), {"escape"});
    w.restartButton = &UiFactory::button(scene, c, "restartButton", UiFactory::kCentre, Vec2(150.0f, -320.0f),
                                         Vec2(280.0f, 140.0f), "Images/UI/button.png", "Restart",
                                         Color(0.36f, 0.6f, 0.95f, 1.0f));
    // Hidden only once its contents are built; the pointers to the labels and buttons inside stay
    // usable while it is inactive.
    panel.setActive(false);
    w.EndPanel = &panel;
    wire(w, player);
    return w;
}
