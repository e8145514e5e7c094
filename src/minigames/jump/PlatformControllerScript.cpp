/*
 * Places the first platforms once the run has started; later ones come from the jump player's
 * calls to spawnTrack at each take-off.
 */
#include "minigames/jump/PlatformControllerScript.h"

#include "minigames/jump/JumpCharacterScript.h"
#include "platform/random/Random.h"

void PlatformControllerScript::Update() {
    if (isInit || !JumpCharacterScript::isStartGame) return;
    spawnTrack();
    isInit = true;
}

void PlatformControllerScript::spawnTrack() {
    if (gameObject().childCount() > kMaxChildren || !Platform) return;
    for (int i = 0; i < kPerTrack; ++i) {
        // Starting from -2, the first call places platforms at heights 4, 10 and 16.
        yPosition += kSpacing;
        XPosition = static_cast<float>(platform::Random::range(kMinX, kMaxX));
        platform::instantiate(*Platform, platform::Vec3(XPosition, yPosition, 0.0f),
                              platform::Quat(1, 0, 0, 0), &gameObject());
    }
}
