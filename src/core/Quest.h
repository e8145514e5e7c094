#pragma once
// The nine daily quests, in the order of the record's quest list.

#include <cstddef>

enum class Quest {
    FeedOnce,
    ExerciseOnce,
    WcOnce,
    PlayMiniGameOnce,
    MaximizeSatiety,
    GetEnoughSleep,
    MaximizeHappiness,
    MaximizePhysically,
    MaximizeCleanliness,
};

/// How many quests a day has.
inline constexpr std::size_t kQuestCount = 9;

/// The position of `quest` in the record's list.
[[nodiscard]] constexpr std::size_t indexOf(Quest quest) { return static_cast<std::size_t>(quest); }
