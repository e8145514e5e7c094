#pragma once
// The house: rooms shown one at a time, each with a variant per pet skin.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RoomsScript : public platform::Component {
public:
    /// Index of the room shown; room 3 is the sleep room.
    static inline int roomIndex = 0;
    /// The room shown.
    platform::GameObject* activeRoom = nullptr;
    /// The registered rooms component.
    static inline platform::Ref<RoomsScript> Instance;

    /// Index of the sleep room.
    static constexpr int kSleepRoom = 3;

    void Awake() override;

    void nextRoom();
    void previousRoom();
    /// Shows room `index` (a valid room index).
    void goToRoom(int index);
    /// In the room shown, shows the variant of the active skin only.
    void showCharacterRoom();

    /// Number of rooms (the children of this object).
    [[nodiscard]] int roomCount() const;

private:
    void show(int index);
};
