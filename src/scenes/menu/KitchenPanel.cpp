#include "scenes/menu/KitchenPanel.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Focusable.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rooms/EatingPanelScript.h"
#include "rooms/FoodItemScript.h"
#include "scenes/Layers.h"
#include "scenes/UiFactory.h"
#include "scenes/menu/DimmedWhile.h"
#include "scenes/menu/GridLayout.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Scene;
using platform::Text;
using platform::Vec2;

namespace {

const Color kGreen(0.36f, 0.76f, 0.44f, 1.0f);
const Color kMuted(0.42f, 0.36f, 0.33f, 1.0f);

const Vec2 kShopRowSize(270.0f, 290.0f);

// Above the HUD, below the popups of the home screen (the revive prompt, the quests).
constexpr int kShopCanvasOrder = 5;

// A full-screen shade that takes every touch, hidden until opened, with a card in it.
GameObject& popup(Scene& scene, GameObject& canvas, const char* name, Vec2 cardPosition, Vec2 cardSize,
                  GameObject*& card) {
    Image& shade = UiFactory::image(scene, canvas, name, UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f), "",
                                    UiFactory::kShade);
    card = &UiFactory::image(scene, shade.gameObject(), "Card", UiFactory::kCentre, cardPosition, cardSize,
                             "Images/UI/panel.png")
                .gameObject();
    shade.gameObject().setActive(false);
    return shade.gameObject();
}

// A square button on a card with an icon as child 0; on cards, the food arrows read apart from
// the bare room arrows in the corners below them.
Button& cardButton(Scene& scene, GameObject& parent, const char* name, UiFactory::Anchor anchor,
                   Vec2 position, float size, const char* icon) {
    Button& button = UiFactory::button(scene, parent, name, anchor, position, Vec2(size),
                                       "Images/UI/panel.png", "", UiFactory::kCard);
    UiFactory::decoration(scene, button.gameObject(), "Icon", UiFactory::kCentre, Vec2(0.0f),
                          Vec2(size * 0.72f), icon);
    return button;
}

// The weight bar over the food frame: a scale icon and a fill from thin (0) to round (50).
platform::Slider& weightBar(Scene& scene, GameObject& panel) {
    // Shifted 30 to the right to make room for the scale icon: the bar runs from -210 to 270, and
    // the icon, centred 300 left of the bar's middle, from -325 to -215.
    RectTransform& bar = UiFactory::rect(scene, panel, "weightSlider", UiFactory::kBottom,
                                         Vec2(30.0f, 530.0f), Vec2(480.0f, 64.0f));
    GameObject& o = bar.gameObject();
    UiFactory::decoration(scene, o, "Background", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f),
                          "Images/UI/bar_frame.png");
    // Negative sizes on a stretched rectangle shrink it against its parent: the area is 450 by 42
    // inside the 480 by 64 frame, so the fill never covers the frame's rim.
    RectTransform& area =
        UiFactory::rect(scene, o, "Fill Area", UiFactory::kStretch, Vec2(0.0f), Vec2(-30.0f, -22.0f));
    Image& fill =
        UiFactory::decoration(scene, area.gameObject(), "Fill", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f),
                              "Images/UI/bar_fill.png", Color(1.0f, 0.62f, 0.24f, 1.0f));
    UiFactory::decoration(scene, o, "WeightIcon", UiFactory::kCentre, Vec2(-300.0f, 0.0f),
                          Vec2(110.0f, 110.0f), "Images/UI/weight.png");
    platform::Slider& slider = o.addComponent<platform::Slider>();
    slider.minValue = 0.0f;
    // Taken from the script so that the bar and the weight limit cannot drift apart. A weight at
    // half the maximum fills half the area.
    slider.maxValue = static_cast<float>(EatingPanelScript::kMaxWeight);
    slider.wholeNumbers = true;
    slider.interactable = false; // it only shows the weight
    // The slider resizes this rectangle within its parent, the Fill Area, so the fill has to stay
    // a child of that area for the inset to hold.
    slider.fillRect = fill.gameObject().getComponent<RectTransform>();
    return slider;
}

// The food frame with the current food's picture and amount, the arrows beside it, and the
// shop button in the corner above the room arrow.
void roomControls(Scene& scene, GameObject& panel, EatingPanelScript& room) {
    Image& frame = UiFactory::image(scene, panel, "FoodItem", UiFactory::kBottom, Vec2(0.0f, 300.0f),
                                    Vec2(300.0f, 300.0f), "Images/UI/food_frame.png");
    frame.raycastTarget = false; // the picture inside takes the press
    Image& picture = UiFactory::image(scene, frame.gameObject(), "foodItemImage", UiFactory::kCentre,
                                      Vec2(0.0f, 8.0f), Vec2(220.0f, 220.0f), "");
    picture.preserveAspect = true;
    picture.gameObject().addComponent<FoodItemScript>();
    // Reached by the focus, and fed straight to the head by a key.
    picture.gameObject().addComponent<platform::Focusable>();
    platform::KeyShortcut::add(picture.gameObject(), {"f"});
    // Under the frame, clear of its ring, like a caption.
    Text& amount = UiFactory::label(scene, frame.gameObject(), "foodItemAmountText", UiFactory::kCentre,
                                    Vec2(0.0f, -190.0f), Vec2(150.0f, 64.0f), "", 50);
    room.FoodItem = &frame.gameObject();
    room.foodItemImage = &picture;
    room.foodItemAmountText = &amount;
    room.emptySprite = UiFactory::picture("Images/UI/food_frame.png");
    room.shopSprite = UiFactory::picture("Images/UI/food_frame_shop.png");

    room.PreviousFoodButton = &cardButton(scene, panel, "PreviousFoodButton", UiFactory::kBottom,
                                          Vec2(-255.0f, 300.0f), 120.0f, "Images/UI/arrow_left.png");
    room.NextFoodButton = &cardButton(scene, panel, "NextFoodButton", UiFactory::kBottom,
                                      Vec2(255.0f, 300.0f), 120.0f, "Images/UI/arrow_right.png");

    room.ShopButton = &cardButton(scene, panel, "ShopButton", UiFactory::kBottomRight, Vec2(-110.0f, 345.0f),
                                  150.0f, "Images/UI/shop.png");

    // What does nothing looks it: the food frame during a form change, and the cart on the
    // shop button's card, which the button greys by itself.
    DimmedWhile::add(frame.gameObject(), [] { return FoodItemScript::ignoresPresses(); });
    const platform::Ref<Button> shop(room.ShopButton);
    DimmedWhile::add(*room.ShopButton->gameObject().child(0), [shop] { return shop && !shop->interactable; });

    room.weightSlider = &weightBar(scene, panel);
}

// One shop row: a button with the food's picture in a frame (child 0's child 0), a coin
// (child 1), the price (child 2), the food's name over the frame ("Name") and how many the
// player owns under it ("Owned").
GameObject& shopRowTemplate(Scene& scene) {
    GameObject& row = scene.createTemplate("ShopItem");
    RectTransform& rect = row.addComponent<RectTransform>();
    rect.sizeDelta = kShopRowSize;
    Image& back = row.addComponent<Image>();
    back.sprite = UiFactory::picture("Images/UI/panel.png");
    back.color = Color(1.0f, 0.95f, 0.86f, 1.0f);
    Button& button = row.addComponent<Button>();
    button.targetGraphic = &back;
    Image& frame = UiFactory::decoration(scene, row, "Frame", UiFactory::kTop, Vec2(0.0f, -120.0f),
                                         Vec2(136.0f, 136.0f), "Images/UI/food_frame.png");
    Image& picture = UiFactory::decoration(scene, frame.gameObject(), "Picture", UiFactory::kCentre,
                                           Vec2(0.0f, 4.0f), Vec2(104.0f, 104.0f), "");
    picture.preserveAspect = true;
    UiFactory::decoration(scene, row, "Coin", UiFactory::kBottom, Vec2(-58.0f, 40.0f), Vec2(54.0f, 54.0f),
                          "Images/UI/coin.png");
    Text& price = UiFactory::label(scene, row, "Price", UiFactory::kBottom, Vec2(22.0f, 40.0f),
                                   Vec2(130.0f, 56.0f), "0", 40);
    price.alignment = platform::TextAnchor::MiddleLeft;
    UiFactory::label(scene, row, "Name", UiFactory::kTop, Vec2(0.0f, -30.0f), Vec2(250.0f, 44.0f), "", 32);
    Text& owned = UiFactory::label(scene, row, "Owned", UiFactory::kBottom, Vec2(0.0f, 86.0f),
                                   Vec2(250.0f, 34.0f), "", 28, kMuted);
    owned.bold = false;
    return row;
}

// The shop: the balance, the rows, the free-coins button and the way back.
void shopPanel(Scene& scene, GameObject& canvas, EatingPanelScript& room) {
    GameObject* card = nullptr;
    // Tall enough for four rows of three, clear of the need bars above it.
    GameObject& panel = popup(scene, canvas, "ShopPanel", Vec2(0.0f, -80.0f), Vec2(960.0f, 1600.0f), card);
    UiFactory::label(scene, *card, "Title", UiFactory::kTop, Vec2(0.0f, -75.0f), Vec2(400.0f, 90.0f), "Shop",
                     70);
    UiFactory::decoration(scene, *card, "CoinIcon", UiFactory::kTop, Vec2(-360.0f, -75.0f),
                          Vec2(80.0f, 80.0f), "Images/UI/coin.png");
    Text& coins = UiFactory::label(scene, *card, "CoinText", UiFactory::kTop, Vec2(-215.0f, -75.0f),
                                   Vec2(200.0f, 70.0f), "0", 52);
    coins.alignment = platform::TextAnchor::MiddleLeft;
    Button& back = UiFactory::button(scene, *card, "Back", UiFactory::kTopRight, Vec2(-75.0f, -75.0f),
                                     Vec2(110.0f, 110.0f), "Images/UI/close.png");
    platform::KeyShortcut::add(back.gameObject(), {"escape"});

    RectTransform& content = UiFactory::rect(scene, *card, "ShopContent", UiFactory::kTop,
                                             Vec2(0.0f, -160.0f), Vec2(900.0f, 0.0f));
    content.pivot = Vec2(0.5f, 1.0f);
    GridLayout& grid = content.gameObject().addComponent<GridLayout>();
    grid.columns = 3;
    grid.cellSize = kShopRowSize;
    grid.spacing = Vec2(20.0f, 14.0f);

    Button& bonus = UiFactory::button(scene, *card, "BonusCoinButton", UiFactory::kBottom, Vec2(0.0f, 110.0f),
                                      Vec2(520.0f, 150.0f), "Images/UI/button.png", "", kGreen);
    UiFactory::decoration(scene, bonus.gameObject(), "AdMark", UiFactory::kCentre, Vec2(-185.0f, 0.0f),
                          Vec2(96.0f, 96.0f), "Images/UI/play_ad.png");
    UiFactory::label(scene, bonus.gameObject(), "Text", UiFactory::kCentre, Vec2(10.0f, 0.0f),
                     Vec2(240.0f, 90.0f), "+250", 64, Color(1.0f));
    UiFactory::decoration(scene, bonus.gameObject(), "CoinIcon", UiFactory::kCentre, Vec2(185.0f, 0.0f),
                          Vec2(90.0f, 90.0f), "Images/UI/coin.png");

    room.ShopPanel = &panel;
    room.CoinText = &coins;
    room.Back = &back;
    room.ShopContent = &content.transform();
    room.BonusCoinButton = &bonus;
    room.ShopItem = &shopRowTemplate(scene);
}

// Shown over the shop when a food costs more than the balance.
void notEnoughCoins(Scene& scene, GameObject& canvas, EatingPanelScript& room) {
    GameObject* card = nullptr;
    GameObject& panel =
        popup(scene, canvas, "NoEnoughCoinsPanel", Vec2(0.0f, 0.0f), Vec2(800.0f, 620.0f), card);
    UiFactory::decoration(scene, *card, "CoinIcon", UiFactory::kTop, Vec2(0.0f, -90.0f), Vec2(120.0f, 120.0f),
                          "Images/UI/coin.png");
    UiFactory::label(scene, *card, "Title", UiFactory::kTop, Vec2(0.0f, -210.0f), Vec2(720.0f, 90.0f),
                     "Not enough coins!", 58);
    Text& message = UiFactory::label(
        scene, *card, "Message", UiFactory::kCentre, Vec2(0.0f, -40.0f), Vec2(700.0f, 150.0f),
        "Fill your pet's needs, play games\nor watch a video for free coins.", 36);
    message.bold = false;
    room.CloseNotEnoughCoinsButton =
        &UiFactory::button(scene, *card, "CloseNotEnoughCoinsButton", UiFactory::kBottom, Vec2(0.0f, 100.0f),
                           Vec2(360.0f, 130.0f), "Images/UI/button.png", "OK", kGreen);
    platform::KeyShortcut::add(room.CloseNotEnoughCoinsButton->gameObject(), {"escape"});
    room.NoEnoughCoinsPanel = &panel;
}

} // namespace

// Call it once per panel, since each call adds another script and another popup canvas. The script
// is added before its fields are filled, so its widget pointers are complete only once this
// returns. Both roomPanel and foodItem are kept by reference and have to outlive the script's use
// of them.
EatingPanelScript& KitchenPanel::build(Scene& scene, GameObject& roomPanel, platform::Transform& foodItem) {
    EatingPanelScript& room = roomPanel.addComponent<EatingPanelScript>();
    room.layer = Layers::kFoodDragMask;
    room.FoodItemTransform = &foodItem;
    roomControls(scene, roomPanel, room);

    // The popups hang from this canvas and not from roomPanel, so hiding the room's panel does not
    // hide an open popup.
    platform::Canvas& canvas = UiFactory::canvas(scene, "KitchenPopups", kShopCanvasOrder);
    shopPanel(scene, canvas.gameObject(), room);
    // Built after the shop to be the later sibling on the shared canvas, as it has to appear on
    // top.
    notEnoughCoins(scene, canvas.gameObject(), room);
    return room;
}
