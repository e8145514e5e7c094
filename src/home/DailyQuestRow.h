#pragma once
// The parts of one row of the daily quest list, found by child index: 0 the quest's name,
// 1 the reward area (its child 0 the amount, child 2 the claimed mark), 2 the claim button and
// 3 the claim-doubled button. A part that is missing reads as null.

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform

struct DailyQuestRow {
    platform::Text* name = nullptr;
    platform::Text* reward = nullptr;
    platform::GameObject* claimedMark = nullptr;
    platform::Button* claim = nullptr;
    platform::Button* claimDouble = nullptr;

    /// The parts of `row`; all null for a null row.
    [[nodiscard]] static DailyQuestRow of(const platform::GameObject* row);

    /// Shows or hides the claimed mark.
    void showClaimed(bool shown) const;
    /// Makes both buttons interactable or not.
    void setButtons(bool interactable) const;
};
