/*
 * Turns child positions into typed pointers, so reordering a row's children in the scene breaks
 * the lookup.
 */
#include "home/DailyQuestRow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::GameObject;

namespace {

// Passes a null parent or child on as null, so of() can call it without a check of its own.
template <class T> T* partOf(const GameObject* parent, std::size_t index) {
    GameObject* child = parent ? parent->child(index) : nullptr;
    return child ? child->getComponent<T>() : nullptr;
}

} // namespace

DailyQuestRow DailyQuestRow::of(const GameObject* row) {
    DailyQuestRow parts;
    if (!row) return parts;
    parts.name = partOf<platform::Text>(row, 0);
    // May be null: partOf accepts that, but the mark's direct child lookup needs its own test.
    const GameObject* rewardArea = row->child(1);
    parts.reward = partOf<platform::Text>(rewardArea, 0);
    parts.claimedMark = rewardArea ? rewardArea->child(2) : nullptr;
    parts.claim = partOf<platform::Button>(row, 2);
    parts.claimDouble = partOf<platform::Button>(row, 3);
    return parts;
}

void DailyQuestRow::showClaimed(bool shown) const { setActive(claimedMark, shown); }

void DailyQuestRow::setButtons(bool interactable) const {
    if (claim) claim->interactable = interactable;
    if (claimDouble) claimDouble->interactable = interactable;
}
