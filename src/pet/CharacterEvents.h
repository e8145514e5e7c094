#pragma once
// What the pet tells the HUD and the rooms, so that it includes neither: they subscribe, the pet
// announces. A subscription ends with its subscriber; the list outlives the home scene, so the
// subscriptions of an unloaded scene are dropped as they are found ended.

#include "platform/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CharacterEvents {
public:
    /// What happened to the pet.
    enum class Kind {
        /// A form change began, or a form is shown while the pet sleeps: the HUD locks.
        Busy,
        /// A move, the toilet or a form change ended: the HUD unlocks.
        Free,
        /// A form is shown and any form change is over.
        FormShown,
        /// The pet got up from the toilet.
        ToiletFinished,
    };

    /// Runs `handler` (a member function of T, or a callable taking T&) at every announcement
    /// of `kind`, for as long as `subscriber` lives.
    template <class T, class Fn> static void subscribe(T* subscriber, Kind kind, Fn handler) {
        dropEnded();
        listeners_.push_back(
            {kind, subscriber->lifeToken(), platform::ifAlive(subscriber, std::move(handler))});
    }

    /// Runs the living subscribers of `kind` in the order they subscribed. One that subscribes
    /// meanwhile hears the next announcement.
    static void announce(Kind kind);

    /// Subscriptions whose subscriber still lives.
    [[nodiscard]] static std::size_t listenerCount();

private:
    struct Listener {
        Kind kind;
        std::weak_ptr<const void> life;
        std::function<void()> run;
    };

    static void dropEnded();

    static inline std::vector<Listener> listeners_;
};
