#include "home/DailyQuestPanelScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/UserData.h"
#include "home/DailyQuestRow.h"
#include "pet/CharacterScript.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <string>

using platform::ifAlive;

namespace {

// The quest at `index`, or null when the record holds none there.
DailyQuestData* quest(int index) {
    if (!UserData::Instance || index < 0) return nullptr;
    auto& quests = UserData::Instance->listDailyQuest;
    return static_cast<std::size_t>(index) < quests.size() ? &quests[static_cast<std::size_t>(index)]
                                                           : nullptr;
}

bool claimable(int index) {
    const DailyQuestData* q = quest(index);
    return q && q->isCompleted && !q->rewardReceived;
}

// Pays `times` the quest's reward and marks it claimed. A quest claimed meanwhile (say, plainly
// while its doubling ad was on screen) pays nothing more.
bool payReward(int index, int times) {
    if (!claimable(index)) return false;
    UserData::UpdateUserData([index, times] {
        DailyQuestData& q = *quest(index);
        UserData::Instance->coin = UserData::addCount(UserData::Instance->coin, q.reward, times);
        q.rewardReceived = true;
    });
    return true;
}

void playCoin() {
    if (AudioManager::Instance) AudioManager::Instance->Play("Coin", false, 1.0f);
}

} // namespace

void DailyQuestPanelScript::Start() {
    if (closeButton)
        closeButton->onClick.addListener(
            ifAlive(this, [](DailyQuestPanelScript& panel) { panel.gameObject().setActive(false); }));
}

void DailyQuestPanelScript::OnEnable() {
    checkDailyReset();
    init();
}

void DailyQuestPanelScript::checkDailyReset() {
    if (!UserData::Instance) return;
    const platform::ZonedTime now = platform::Clock::localNow();
    const std::optional<platform::ZonedTime> dayStart =
        platform::StampText::parse(UserData::Instance->lastPlayTime);
    if (!dayStart) {
        // An unreadable stamp would hold the quests back for good; the day is counted from now.
        UserData::Instance->lastPlayTime = platform::StampText::format(now);
        return;
    }
    if (now < *dayStart + platform::TimeSpan::fromHours(24)) return;
    UserData::UpdateUserData([] {
        for (DailyQuestData& q : UserData::Instance->listDailyQuest) {
            q.isCompleted = false;
            q.rewardReceived = false;
        }
    });
    if (CharacterScript* pet = CharacterScript::Instance.get())
        for (Need need : kAllNeeds)
            pet->progressInit(need) = false;
    // Kept in memory only: it reaches the file with the next save of any kind.
    UserData::Instance->lastPlayTime = platform::StampText::format(now);
}

void DailyQuestPanelScript::init() {
    if (!content) return;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        const int index = static_cast<int>(i);
        const DailyQuestData* q = quest(index);
        if (!q) break;
        const DailyQuestRow row = DailyQuestRow::of(content->child(i));
        if (row.name) row.name->text = q->questName;
        if (row.reward) row.reward->text = std::to_string(q->reward);
        // The mark follows the quest both ways: after a reset, a row claimed yesterday is open again.
        row.showClaimed(q->isCompleted && q->rewardReceived);
        if (!claimable(index)) {
            row.setButtons(false);
            continue;
        }
        row.setButtons(true);
        if (row.claim) {
            row.claim->onClick.removeAllListeners();
            row.claim->onClick.addListener(
                ifAlive(this, [index](DailyQuestPanelScript& panel) { panel.onClaim(index); }));
        }
        if (row.claimDouble) {
            row.claimDouble->onClick.removeAllListeners();
            row.claimDouble->onClick.addListener(
                ifAlive(this, [index](DailyQuestPanelScript& panel) { panel.onClaimDouble(index); }));
        }
    }
}

void DailyQuestPanelScript::onClaim(int index) {
    if (!payReward(index, 1)) return;
    showClaimedRow(index);
    playCoin();
}

void DailyQuestPanelScript::onClaimDouble(int index) {
    if (!AdMgr::Instance) return;
    platform::Ref<DailyQuestPanelScript> self(this);
    AdMgr::Instance->OnRewardView(
        [self, index] {
            // Paid even when the panel has gone meanwhile: the ad was watched.
            if (!payReward(index, 2)) return;
            if (self) self->showClaimedRow(index);
            playCoin();
        },
        [] {});
}

void DailyQuestPanelScript::showClaimedRow(int index) {
    if (!content) return;
    const DailyQuestRow row = DailyQuestRow::of(content->child(static_cast<std::size_t>(index)));
    row.showClaimed(true);
    row.setButtons(false);
}
