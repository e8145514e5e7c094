#pragma once
// The events of the built-in ad network: handler lists whose entries live as long as their owner.

#include "platform/services/AdInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A list of handlers taking Args. Each handler is tied to an owner token and is dropped once
/// that token expires, so a subscriber that goes away needs no unsubscribe.
template <class... Args> class HouseAdSignal {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler that runs while `owner` lives; empty handlers are ignored.
    void add(std::weak_ptr<const void> owner, Handler handler) {
        if (handler) entries_.push_back({std::move(owner), std::move(handler)});
    }
    /// Runs the live handlers in the order added. Ones added meanwhile wait for the next raise.
    void raise(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            if (!e.owner.expired()) e.handler(args...);
    }
    /// Number of handlers whose owner is still alive.
    [[nodiscard]] std::size_t handlerCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_)
            n += e.owner.expired() ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

/// The events of one ad format. Load events carry the ad unit identifier; the rest carry the
/// impression's ad information. Banners raise only loaded, loadFailed, clicked and revenuePaid.
struct HouseAdEvents {
    /// An ad finished loading: (unit).
    HouseAdSignal<const std::string&> loaded;
    /// A load got no ad: (unit, reason).
    HouseAdSignal<const std::string&, const std::string&> loadFailed;
    /// A full-screen ad came on screen.
    HouseAdSignal<const AdInfo&> displayed;
    /// A show could not put an ad on screen: (info, reason).
    HouseAdSignal<const AdInfo&, const std::string&> displayFailed;
    /// A full-screen ad was closed.
    HouseAdSignal<const AdInfo&> hidden;
    /// The player pressed on the ad.
    HouseAdSignal<const AdInfo&> clicked;
    /// A rewarded ad was watched to the end (raised just before its hidden).
    HouseAdSignal<const AdInfo&> rewardReceived;
    /// An impression was paid for.
    HouseAdSignal<const AdInfo&> revenuePaid;
};

} // namespace platform
