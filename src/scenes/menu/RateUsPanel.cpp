/*
 * Builds the prompt by hanging widgets under `holder` and storing pointers to those the script
 * needs in the RateUsPanelScript that it adds to the same object. Nothing is wired to a click
 * here: build only creates the buttons, sprites and star row and hands them over, so how they
 * respond is up to the script. The AppRating component goes on a separate object under `popups`,
 * and the script keeps a pointer to it.
 */
#include "scenes/menu/RateUsPanel.h"

#include "home/AppRating.h"
#include "home/RateUsPanelScript.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

#include <string>

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Text;
using platform::Vec2;

namespace {

constexpr const char* kGold = "Images/UI/star_full.png";
constexpr const char* kGrey = "Images/UI/star_empty.png";

} // namespace

RateUsPanelScript& RateUsPanel::build(Scene& scene, GameObject& popups, GameObject& holder) {
    UiFactory::image(scene, holder, "Shade", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f), "",
                     UiFactory::kShade);
    GameObject& card = UiFactory::image(scene, holder, "Card", UiFactory::kCentre, Vec2(0.0f, 40.0f),
                                        Vec2(900.0f, 800.0f), "Images/UI/panel.png")
                           .gameObject();
    Text& title = UiFactory::text(scene, card, "Title", UiFactory::kTop, Vec2(0.0f, -120.0f),
                                  Vec2(760.0f, 100.0f), "Enjoying Pawhouse?", 62, UiFactory::kInk);
    title.bold = true;
    UiFactory::text(scene, card, "Question", UiFactory::kTop, Vec2(0.0f, -220.0f), Vec2(760.0f, 90.0f),
                    "How many stars would you give your pet's home?", 36, UiFactory::kInk);

    auto& script = holder.addComponent<RateUsPanelScript>();
    script.goldStar = UiFactory::picture(kGold);
    script.greystar = UiFactory::picture(kGrey);
    GameObject& stars =
        UiFactory::rect(scene, card, "stars", UiFactory::kCentre, Vec2(0.0f, 20.0f), Vec2(760.0f, 150.0f))
            .gameObject();
    // The centres run from -300 in steps of 150, so five stars stand at -300, -150, 0, 150 and
    // 300, with 14 between neighbours of width 136. The start value is fixed, so another star
    // count would leave the row off centre.
    for (int i = 0; i < RateUsPanelScript::kStarCount; ++i)
        UiFactory::button(scene, stars, "Star" + std::to_string(i), UiFactory::kCentre,
                          Vec2(-300.0f + 150.0f * static_cast<float>(i), 0.0f), Vec2(136.0f, 136.0f), kGrey);
    script.stars = &stars;

    script.rateButton = &UiFactory::button(scene, card, "rateButton", UiFactory::kCentre, Vec2(0.0f, -220.0f),
                                           Vec2(420.0f, 130.0f), "Images/UI/button.png", "Rate",
                                           Color(0.36f, 0.76f, 0.44f, 1.0f));
    // The card's corner is at (450, 400) from its centre, so this 120-wide button sticks out 20
    // past both edges.
    script.closeButton =
        &UiFactory::button(scene, card, "closeButton", UiFactory::kCentre, Vec2(410.0f, 360.0f),
                           Vec2(120.0f, 120.0f), "Images/UI/close.png");
    platform::KeyShortcut::add(script.closeButton->gameObject(), {"escape"});

    // Outside the prompt: hiding the prompt would end the flow's routines with it.
    GameObject& flow = scene.createObject("appRating", &popups);
    AppRating& rating = flow.addComponent<AppRating>();
    rating.requestAtStart = false;
    script.appRating = &rating;
    return script;
}
