#include "platform/core/Event.h"

namespace platform {

Action chain(Action a, Action b) {
    if (!a) return b;
    if (!b) return a;
    return [a = std::move(a), b = std::move(b)] {
        a();
        b();
    };
}

void Event::addListener(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void Event::removeAllListeners() { actions_.clear(); }

void Event::invoke() const {
    // A copy, so listeners may add or remove listeners while we run.
    std::vector<Action> snapshot = actions_;
    for (const Action& action : snapshot)
        action();
}

} // namespace platform
