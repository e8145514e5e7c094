/*
 * Shows one child room at a time, with the pet variant of the recorded skin. Awake picks the first
 * room; nextRoom, previousRoom and goToRoom then all end in show. They share roomIndex, which must
 * still name the old room when show hides it.
 */
#include "home/RoomsScript.h"

#include "core/UserData.h"
#include "platform/core/GameObject.h"

void RoomsScript::Awake() {
    if (!Instance) Instance = this;
    // A sleeping pet starts in room 3, so room 0 is switched off here.
    if (UserData::Instance && UserData::Instance->isSleeping) {
        roomIndex = kSleepRoom;
        if (platform::GameObject* first = gameObject().child(0)) first->setActive(false);
    } else {
        roomIndex = 0;
    }
    activeRoom = gameObject().child(static_cast<std::size_t>(roomIndex));
    setActive(activeRoom, true);
    showCharacterRoom();
}

int RoomsScript::roomCount() const { return static_cast<int>(gameObject().childCount()); }

void RoomsScript::show(int index) {
    if (platform::GameObject* old = gameObject().child(static_cast<std::size_t>(roomIndex)))
        old->setActive(false);
    roomIndex = index;
    activeRoom = gameObject().child(static_cast<std::size_t>(roomIndex));
    setActive(activeRoom, true);
    showCharacterRoom();
}

void RoomsScript::nextRoom() {
    int next = roomIndex + 1;
    // Wraps around: with five rooms, 4 + 1 = 5 is past the last index 4 and becomes 0.
    if (next > roomCount() - 1) next = 0;
    show(next);
}

void RoomsScript::previousRoom() {
    int previous = roomIndex - 1;
    if (previous < 0) previous = roomCount() - 1;
    show(previous);
}

void RoomsScript::goToRoom(int index) { show(index); }

void RoomsScript::showCharacterRoom() {
    platform::GameObject* room = gameObject().child(static_cast<std::size_t>(roomIndex));
    if (!room || !UserData::Instance) return;
    // Both variants go off first, so a skin switch leaves one on.
    for (std::size_t k = 0; k < 2; ++k)
        if (platform::GameObject* variant = room->child(k)) variant->setActive(false);
    if (platform::GameObject* variant =
            room->child(static_cast<std::size_t>(UserData::Instance->characterIndex)))
        variant->setActive(true);
}
