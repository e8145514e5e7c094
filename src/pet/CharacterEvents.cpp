#include "pet/CharacterEvents.h"

void CharacterEvents::announce(Kind kind) {
    dropEnded();
    // A handler may subscribe, or end a subscriber: run a copy.
    std::vector<std::function<void()>> runs;
    for (const Listener& listener : listeners_)
        if (listener.kind == kind) runs.push_back(listener.run);
    for (const std::function<void()>& run : runs)
        run();
}

std::size_t CharacterEvents::listenerCount() {
    dropEnded();
    return listeners_.size();
}

void CharacterEvents::dropEnded() {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.life.expired(); });
}
