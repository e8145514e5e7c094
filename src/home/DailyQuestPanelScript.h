#pragma once
// The daily quest panel: lists the nine quests of the record with their rewards, pays a
// completed quest's reward once (plainly, or doubled after a rewarded ad), and starts a new
// day of quests when 24 hours have passed since the last one began.

#include "platform/core/Component.h"

namespace platform {
class Button;
}

class DailyQuestPanelScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Row i shows quest i (see DailyQuestRow for the parts of a row).
    platform::GameObject* content = nullptr;
    /// Hides the panel.
    platform::Button* closeButton = nullptr;

    void Start() override;
    /// Each time the panel is shown: the daily reset check, then the rows.
    void OnEnable() override;

    /// Fills every row from its quest and arms the buttons of the claimable ones.
    void init();
    /// Starts a new day of quests when a day has passed since `lastPlayTime`.
    void checkDailyReset();

private:
    void onClaim(int index);
    void onClaimDouble(int index);
    void showClaimedRow(int index);
};
