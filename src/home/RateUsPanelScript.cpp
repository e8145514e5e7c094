/*
 * Runs the rate-us prompt's buttons. A star click only repaints the pictures: the chosen index is
 * neither stored nor handed to the review flow. Rating and closing both mark the record and hide
 * the prompt, and rating also starts the review flow.
 */
#include "home/RateUsPanelScript.h"

#include "core/UserData.h"
#include "home/AppRating.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cstddef>

using platform::ifAlive;

void RateUsPanelScript::Start() {
    if (rateButton) rateButton->onClick.addListener(ifAlive(this, &RateUsPanelScript::onRate));
    if (closeButton) closeButton->onClick.addListener(ifAlive(this, &RateUsPanelScript::onClose));
    if (!stars) return;
    for (int i = 0; i < kStarCount; ++i) {
        platform::GameObject* star = stars->child(static_cast<std::size_t>(i));
        auto* button = star ? star->getComponent<platform::Button>() : nullptr;
        // Each listener holds its own copy of i, so star 3 still reports 3 after the loop has
        // ended.
        if (button)
            button->onClick.addListener(ifAlive(this, [i](RateUsPanelScript& panel) { panel.onStar(i); }));
    }
}

void RateUsPanelScript::onStar(int index) {
    if (!stars) return;
    for (int j = 0; j < kStarCount; ++j) {
        platform::GameObject* star = stars->child(static_cast<std::size_t>(j));
        // With index 2, stars 0 to 2 turn gold and 3 and 4 grey; repainting all five lets a lower
        // choice undo a higher one.
        if (auto* image = star ? star->getComponent<platform::Image>() : nullptr)
            image->sprite = j <= index ? goldStar : greystar;
    }
}

// Neither answer saves: appRated reaches the file with the next save of any kind.
void RateUsPanelScript::onRate() {
    if (UserData::Instance) UserData::Instance->appRated = true;
    if (appRating) appRating->RateAndReview();
    gameObject().setActive(false);
}

void RateUsPanelScript::onClose() {
    if (UserData::Instance) UserData::Instance->appRated = true;
    gameObject().setActive(false);
}
