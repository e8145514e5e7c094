/*
 * Waits for the start flag of FlappyCharacter, then runs a single coroutine that places tubes
 * until isDead is set.
 */
#include "minigames/flappy/TubeControllerScript.h"

#include "minigames/flappy/FlappyCharacter.h"
#include "minigames/flappy/TubeScript.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"

void TubeControllerScript::Update() {
    if (isInit || !FlappyCharacter::isStartGame) return;
    isInit = true;
    startRoutine(spawnTrack());
}

// At scroll speed 5 the wait is 1 second, at 6 it is 1.2, so the gaps widen as the run speeds up.
platform::Routine TubeControllerScript::spawnTrack() {
    for (;;) {
        // The speed as the wait begins; a wait running when the run ends still gives its tube.
        co_await platform::WaitForSeconds(TubeScript::speed * 0.2f);
        const float height = platform::Random::range(-2.0f, 2.0f);
        if (Tube) {
            platform::GameObject& tube = platform::instantiate(*Tube, platform::Vec3(lastX, height, 0.0f),
                                                               platform::Quat(1, 0, 0, 0), &gameObject());
            tube.name = "Tube" + std::to_string(spawned);
        }
        ++spawned;
        // Advances even when no template is set, as does the count.
        lastX += 0.5f;
        if (FlappyCharacter::isDead) co_return;
    }
}
