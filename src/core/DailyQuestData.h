#pragma once
// One daily quest.

#include <string>

class DailyQuestData {
public:
    DailyQuestData() = default;
    DailyQuestData(std::string questName_, int reward_) : questName(std::move(questName_)), reward(reward_) {}

    /// The text shown in the quest list.
    std::string questName;
    /// Coins paid when the reward is claimed.
    int reward = 0;
    /// The condition was met since the last daily reset.
    bool isCompleted = false;
    /// The reward was claimed since the last daily reset.
    bool rewardReceived = false;

    friend bool operator==(const DailyQuestData&, const DailyQuestData&) = default;
};
