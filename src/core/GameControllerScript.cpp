/*
 * Keeps one controller alive across scenes and changes the player's record through
 * `UserData::UpdateUserData`. The first controller to wake loads the record and applies the decay
 * for the time since each need's stamp; mini-games later pay in through `changeGameProgress`.
 */
#include "core/GameControllerScript.h"

#include "core/NeedTable.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

#include <algorithm>

void GameControllerScript::Awake() {
    // A controller in a reloaded scene stays inert; the first one keeps the record.
    if (Instance) return;
    Instance = this;
    userData.Init();
    platform::dontDestroyOnLoad(gameObject());
    checkTime();
}

void GameControllerScript::checkTime() {
    using platform::Clock;
    for (const NeedRow& row : NeedTable::kRows) {
        // Checked again for each row, as each pass reads the record afresh.
        if (!UserData::Instance) return;
        const int period = this->*row.decayPeriod;
        // Instants, not wall-clock readings: a new zone or a daylight-saving change costs nothing.
        const platform::ZonedTime stamp =
            platform::StampText::parseOrNow(UserData::Instance.get()->*row.stamp);
        const platform::ZonedTime now = Clock::localNow();
        if (!(now > stamp + platform::TimeSpan::fromMinutes(period))) continue;

        const double elapsedMinutes = (Clock::localNow() - stamp).totalMinutes();
        // More than one period has passed here, so at least one is counted. With a period of 20
        // minutes, 50 minutes are 2.5 periods, rounded to the even 2, for a decay of 0.2. Ten
        // periods or more reach the cap of 1.0.
        const double periods = platform::roundToEven(elapsedMinutes / period);
        const float decay = std::min(static_cast<float>(periods) * 0.1f, 1.0f);
        UserData::UpdateUserData([&row, decay] {
            UserData& data = *UserData::Instance;
            data.raiseNeed(row.need, -decay);
            // The small margin counts a float remainder near zero as empty.
            if (data.need(row.need) <= 0.01f) data.*row.rewardFlag = false;
        });
    }
}

void GameControllerScript::changeGameProgress(int score) {
    if (!UserData::Instance) return;
    // A score of 3 adds 0.3 to play. Coins are paid below even when play is already full.
    if (UserData::Instance->gameProgress() < 1.0f) {
        UserData::UpdateUserData([score] {
            UserData& data = *UserData::Instance;
            data.gameProgress(data.gameProgress() + static_cast<float>(score) / 10.0f);
        });
    }
    UserData::UpdateUserData(
        [score] { UserData::Instance->coin = UserData::addCount(UserData::Instance->coin, score); });
}
