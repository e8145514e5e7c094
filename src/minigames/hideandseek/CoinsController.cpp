/*
 * Scatters the child coins once, then loops for as long as the routine runs, putting back those
 * that were switched off.
 */
#include "minigames/hideandseek/CoinsController.h"

#include "platform/core/GameObject.h"
#include "platform/random/Random.h"

using platform::Random;

void CoinsController::Start() {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        scatter(*gameObject().child(i));
    startRoutine(bringBack());
}

void CoinsController::scatter(platform::GameObject& coin) {
    platform::Vec3 p = coin.transform().position();
    p.x = Random::range(kMinX, kMaxX);
    p.z = Random::range(kMinZ, kMaxZ);
    coin.transform().setPosition(p);
}

platform::Routine CoinsController::bringBack() {
    for (;;) {
        // One beat serves all coins, so a coin returns within about 2 s of being taken, sometimes
        // almost at once.
        co_await platform::WaitForSeconds(kReturnDelay);
        for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
            platform::GameObject& coin = *gameObject().child(i);
            if (coin.activeSelf()) continue;
            // Moved while still inactive, so it doesn't reappear at its old place.
            scatter(coin);
            coin.setActive(true);
        }
    }
}
