/*
 * Runs one endless coroutine that copies a randomly chosen template under this object, then varies
 * its height and its size.
 */
#include "minigames/flappy/CloudGeneratorScript.h"

#include "platform/core/GameObject.h"
#include "platform/random/Random.h"

void CloudGeneratorScript::OnEnable() {
    // Enabling the object again must not start a second chain, which would double the clouds.
    if (started_) return;
    started_ = true;
    startRoutine(createCloud());
}

platform::Routine CloudGeneratorScript::createCloud() {
    for (;;) {
        platform::GameObject* original = platform::Random::range(0, 2) == 1 ? Cloud1 : Cloud;
        if (original) {
            platform::GameObject& cloud = platform::instantiate(*original, &gameObject());
            cloud.transform().setLocalPosition(
                platform::Vec3(0.0f, platform::Random::range(-5.0f, 5.0f), 0.0f));
            const float x = platform::Random::range(1.0f, 2.0f);
            const float y = platform::Random::range(1.0f, 2.0f);
            const float z = platform::Random::range(1.0f, 2.0f);
            cloud.transform().setLocalScale(platform::Vec3(x, y, z));
        }
        // The wait stands outside the null test: with no template set, the loop would otherwise
        // spin without ever yielding.
        co_await platform::WaitForSeconds(kInterval);
    }
}
