#pragma once
// One row per need: where the record keeps it, how fast it decays, what filling it pays. The
// decay, the full-need rewards, the HUD's bars and the rooms all go through it.

#include "core/GameControllerScript.h"
#include "core/Need.h"
#include "core/Quest.h"
#include "core/UserData.h"

#include <array>
#include <string>

/// One need as every rule sees it.
struct NeedRow {
    Need need;
    /// The need's clamping property.
    float (UserData::*progress)() const;
    void (UserData::*setProgress)(float);
    /// The moment its decay counts from; raising the need renews it.
    std::string UserData::*stamp;
    /// Set when filling it has paid; cleared when it falls to 0.01 or below.
    bool UserData::*rewardFlag;
    /// The controller's field with the minutes per 0.1 of decay.
    int GameControllerScript::*decayPeriod;
    /// Coins paid when it becomes full.
    int coins;
    /// The daily quest that filling it completes.
    Quest maximizeQuest;
};

class NeedTable {
public:
    /// The rows, in need order.
    static constexpr std::array<NeedRow, kAllNeeds.size()> kRows{{
        {Need::Play, &UserData::gameProgress, &UserData::gameProgress, &UserData::lastGameTime,
         &UserData::isGameRewardReceived, &GameControllerScript::reduceGameTime, 25,
         Quest::MaximizeHappiness},
        {Need::Satiety, &UserData::eatingProgress, &UserData::eatingProgress, &UserData::lastEatTime,
         &UserData::isEatingRewardReceived, &GameControllerScript::reduceEatTime, 20, Quest::MaximizeSatiety},
        {Need::Cleanliness, &UserData::washProgress, &UserData::washProgress, &UserData::lastWashTime,
         &UserData::isWashRewardReceived, &GameControllerScript::reduceWashTime, 10,
         Quest::MaximizeCleanliness},
        {Need::Rest, &UserData::sleepProgress, &UserData::sleepProgress, &UserData::lastSleepTime,
         &UserData::isSleepRewardReceived, &GameControllerScript::reduceSleepTime, 10, Quest::GetEnoughSleep},
        {Need::Fitness, &UserData::exerciseProgress, &UserData::exerciseProgress, &UserData::lastExerciseTime,
         &UserData::isExerciseRewardReceived, &GameControllerScript::reduceExerciseTime, 10,
         Quest::MaximizePhysically},
    }};

    /// The row of `need`.
    [[nodiscard]] static constexpr const NeedRow& row(Need need) { return kRows[indexOf(need)]; }
};

static_assert(
    [] {
        for (std::size_t i = 0; i < NeedTable::kRows.size(); ++i)
            if (indexOf(NeedTable::kRows[i].need) != i) return false;
        return true;
    }(),
    "the rows follow the order of the needs");
