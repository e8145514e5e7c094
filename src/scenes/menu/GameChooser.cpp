/*
 * Builds the mini-game menu: a Play button on the given panel, and a separate canvas with a shade,
 * a card and five game tiles. A table pairs each tile with its game's rules and with the script
 * field that is to hold its button, so one loop creates and wires them all. The script on the
 * canvas receives each button and the panel, which starts hidden.
 */
#include "scenes/menu/GameChooser.h"

#include "home/GamePanelScript.h"
#include "minigames/frame/MiniGameRules.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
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

const Color kChooserCard(1.0f, 0.99f, 0.96f, 0.98f);

// Describes one tile as data. The picture and title are read from the game's rules when the tile
// is built, so they are not repeated here.
struct Tile {
    const char* button;
    const MiniGameRules* game;
    Color tint;
    // A pointer to a member: it names which button field of the script to fill, without needing a
    // script object yet.
    Button* GamePanelScript::*field;
};

// The order matters, since build pairs entry i with position i: the first two share the top row
// and the last stands alone at the bottom.
const Tile kTiles[5] = {
    {"FlappyButton", &MiniGames::kFlappy, Color(0.62f, 0.84f, 1.0f, 1.0f), &GamePanelScript::FlappyButton},
    {"JumpButton", &MiniGames::kJump, Color(0.7f, 0.92f, 0.62f, 1.0f), &GamePanelScript::JumpButton},
    {"RunButton", &MiniGames::kRunner, Color(1.0f, 0.82f, 0.56f, 1.0f), &GamePanelScript::RunButton},
    {"TrainButton", &MiniGames::kTrain, Color(1.0f, 0.7f, 0.7f, 1.0f), &GamePanelScript::TrainButton},
    {"HideAndSeekButton", &MiniGames::kHideAndSeek, Color(0.84f, 0.74f, 1.0f, 1.0f),
     &GamePanelScript::HideAndSeekButton},
};

// A tile: the game's picture over its name, the whole tile one button.
Button& tile(Scene& scene, GameObject& card, const Tile& t, Vec2 at) {
    // The button's own label stays empty because the name is a separate text below the picture.
    // Around the tile's middle the picture covers -100 to 170 and the name -185 to -105, inside
    // the tile's half height of 195.
    Button& b = UiFactory::button(scene, card, t.button, UiFactory::kCentre, at, Vec2(400.0f, 390.0f),
                                  "Images/UI/panel.png", "", t.tint);
    UiFactory::centredDecoration(scene, b.gameObject(), "Picture", Vec2(0.0f, 35.0f), Vec2(270.0f, 270.0f),
                                 std::string(t.game->picture));
    Text& name = UiFactory::text(scene, b.gameObject(), "Name", UiFactory::kCentre, Vec2(0.0f, -145.0f),
                                 Vec2(380.0f, 80.0f), std::string(t.game->title), 54, UiFactory::kInk);
    name.bold = true;
    return b;
}

} // namespace

GamePanelScript& GameChooser::build(Scene& scene, GameObject& playPanel) {
    platform::Canvas& canvas = UiFactory::canvas(scene, "GameChooser", 5);
    // The script lives on the canvas rather than on the panel it is given, so hiding the panel
    // does not deactivate the script's own object.
    GamePanelScript& chooser = canvas.gameObject().addComponent<GamePanelScript>();

    // This button belongs to the caller's panel, not to the chooser's canvas. The leading spaces
    // in its label push the word to the right, clear of the icon on the left.
    Button& play = UiFactory::button(scene, playPanel, "PlayGamesButton", UiFactory::kBottom,
                                     Vec2(0.0f, 150.0f), Vec2(440.0f, 170.0f), "Images/UI/button.png",
                                     "     Play", Color(0.64f, 0.48f, 0.98f, 1.0f));
    UiFactory::centredDecoration(scene, play.gameObject(), "Icon", Vec2(-120.0f, 0.0f), Vec2(120.0f, 120.0f),
                                 "Images/UI/icon_play.png");
    chooser.PlayGamesButton = &play;

    // A shade that takes every touch, so the HUD below stays out of reach while choosing.
    Image& shade = UiFactory::image(scene, canvas.gameObject(), "ChooseGamePanel", UiFactory::kStretch,
                                    Vec2(0.0f), Vec2(0.0f), "", Color(0.08f, 0.05f, 0.16f, 0.4f));
    GameObject& panel = shade.gameObject();
    Image& card = UiFactory::image(scene, panel, "Card", UiFactory::kCentre, Vec2(0.0f, -20.0f),
                                   Vec2(940.0f, 1500.0f), "Images/UI/panel.png", kChooserCard);
    GameObject& c = card.gameObject();
    Text& title = UiFactory::text(scene, c, "Title", UiFactory::kTop, Vec2(0.0f, -110.0f),
                                  Vec2(700.0f, 120.0f), "Mini Games", 84, UiFactory::kInk);
    title.bold = true;
    // Tiles are 400 by 390. Columns 430 apart and rows 410 apart leave gaps of 30 and 20, and the
    // fifth tile is centred under the two pairs.
    const Vec2 places[5] = {
        {-215.0f, 340.0f}, {215.0f, 340.0f}, {-215.0f, -70.0f}, {215.0f, -70.0f}, {0.0f, -480.0f}};
    // The count 5 here, in `places` and in kTiles must change together. Each pass stores the new
    // button in the script field named by the entry: i = 0 fills FlappyButton.
    for (int i = 0; i < 5; ++i)
        chooser.*kTiles[i].field = &tile(scene, c, kTiles[i], places[i]);
    chooser.CloseButton = &UiFactory::button(scene, c, "CloseButton", UiFactory::kTop, Vec2(390.0f, -60.0f),
                                             Vec2(130.0f, 130.0f), "Images/UI/close.png");
    // Escape is attached to the close button, so it needs no handling of its own.
    platform::KeyShortcut::add(chooser.CloseButton->gameObject(), {"escape"});
    // Only the shade and what it holds are hidden; the canvas stays active, and the Play button is
    // not under this panel.
    panel.setActive(false);
    chooser.ChooseGamePanel = &panel;
    return chooser;
}
