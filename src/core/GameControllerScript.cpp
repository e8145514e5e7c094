#include "core/GameControllerScript.h"

#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

#include <algorithm>

namespace {

// One need as the decay sees it: its stamp, its clamping property, its reward flag.
struct Need {
    std::string UserData::*stamp;
    float (UserData::*get)() const;
    void (UserData::*set)(float);
    bool UserData::*rewardFlag;
    int GameControllerScript::*period;
};

constexpr Need kNeeds[] = {
    {&UserData::lastGameTime, &UserData::gameProgress, &UserData::gameProgress,
     &UserData::isGameRewardReceived, &GameControllerScript::reduceGameTime},
    {&UserData::lastEatTime, &UserData::eatingProgress, &UserData::eatingProgress,
     &UserData::isEatingRewardReceived, &GameControllerScript::reduceEatTime},
    {&UserData::lastWashTime, &UserData::washProgress, &UserData::washProgress,
     &UserData::isWashRewardReceived, &GameControllerScript::reduceWashTime},
    {&UserData::lastSleepTime, &UserData::sleepProgress, &UserData::sleepProgress,
     &UserData::isSleepRewardReceived, &GameControllerScript::reduceSleepTime},
    {&UserData::lastExerciseTime, &UserData::exerciseProgress, &UserData::exerciseProgress,
     &UserData::isExerciseRewardReceived, &GameControllerScript::reduceExerciseTime},
};

} // namespace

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
    using platform::StampText;
    for (const Need& need : kNeeds) {
        if (!UserData::Instance) return;
        const int period = this->*need.period;
        const platform::DateTime stamp = StampText::parseOrNow(UserData::Instance.get()->*need.stamp);
        const platform::DateTime now = Clock::localNow();
        if (!(now > stamp + platform::TimeSpan::fromMinutes(period))) continue;

        const double elapsedMinutes = (Clock::localNow() - stamp).totalMinutes();
        const double periods = platform::roundToEven(elapsedMinutes / period);
        const float decay = std::min(static_cast<float>(periods) * 0.1f, 1.0f);
        UserData::UpdateUserData([&need, decay] {
            UserData& data = *UserData::Instance;
            (data.*need.set)((data.*need.get)() - decay);
            if ((data.*need.get)() <= 0.01f) data.*need.rewardFlag = false;
            data.*need.stamp = StampText::format(Clock::localNow());
        });
    }
}

void GameControllerScript::changeGameProgress(int score) {
    if (!UserData::Instance) return;
    if (UserData::Instance->gameProgress() < 1.0f) {
        UserData::UpdateUserData([score] {
            UserData& data = *UserData::Instance;
            data.gameProgress(data.gameProgress() + static_cast<float>(score) / 10.0f);
        });
    }
    UserData::UpdateUserData(
        [score] { UserData::Instance->coin = UserData::addCount(UserData::Instance->coin, score); });
}
