/*
 * Moves the train one step per frame along the route that TrackController holds, after a tap has
 * had its chance to flip the model. Flips touch only child 0, while the ride moves and turns the
 * parent object, so the two never overwrite each other. The run flags, the waypoint index and the
 * speed are static, which lets TrainTriggerScript check isDead without an instance.
 */
#include "minigames/train/TrainScript.h"

#include "minigames/train/TrackController.h"
#include "minigames/train/TrainCameraScript.h"
#include "minigames/train/Waypoints.h"
#include "pet/BreakBodyPartsScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using platform::Vec3;

TrainScript::TrainScript() : MiniGameScript(MiniGames::kTrain, &isStartGame, &isDead) {}

void TrainScript::Update() {
    takeFirstTap();
    if (isDead || !isStartGame) return;
    if (tapped()) flip();
    ride();
}

void TrainScript::flip() {
    platform::GameObject* model = gameObject().child(0);
    if (!model) return;
    // positionUp and the model's pose change together. It starts false, so the first flip puts the
    // model at y = -1 and the second at y = +1.
    if (positionUp) {
        model->transform().setLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
        model->transform().setLocalEulerAngles(Vec3(180.0f, -90.0f, 0.0f));
        positionUp = false;
    } else {
        model->transform().setLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
        model->transform().setLocalEulerAngles(Vec3(0.0f, -90.0f, 0.0f));
        positionUp = true;
    }
}

void TrainScript::ride() {
    if (!TrackController) return;
    // A reference, because passBehind erases entries from the controller's own list.
    std::vector<Vec3>& route = TrackController->Destination;
    // At the end of the track the train waits for the next piece.
    if (destinationIndex < 0 || destinationIndex >= static_cast<int>(route.size())) return;
    const Vec3 target = route[static_cast<std::size_t>(destinationIndex)];
    const Vec3 at =
        platform::moveTowards(transform().position(), target, speed * platform::Time::deltaTime());
    transform().setPosition(at);
    if (at == target) {
        // Returning here skips the turn, as target - at is zero and gives no direction. The index
        // runs 0, 1, 2; at 2 it drops back to 0, which is the point just reached, so the next
        // frame only moves it on to 1.
        if (Waypoints::passBehind(route, destinationIndex)) TrackController->removeOldestPieces(2);
        return;
    }
    // Up is the train's own: where the winding track turns past the vertical, the train keeps to
    // its side of the rail instead of jumping over to the other.
    const platform::Quat look = platform::lookRotation(target - at, transform().up());
    // For an unchanged goal 0.32 of the turn is left after one frame and about 0.10 after two.
    transform().setRotation(platform::slerp(transform().rotation(), look, kTurnFactor));
}

void TrainScript::StartEndGame() {
    platform::GameObject* model = gameObject().child(0);
    if (model) {
        model->setActive(false);
        if (BreakBodyPartsScript* burst = BreakBodyPartsScript::Instance.get())
            burst->explodeBodyParts(model->transform().position(), kBurstPieces);
    }
    endGame();
}

void TrainScript::endGame() { endRun(); }

// positionUp stays as it is because the model's pose is not reset either, and flip() needs the two
// to agree.
void TrainScript::reset() {
    isDead = false;
    isStartGame = false;
    destinationIndex = 0;
    TrainCameraScript::destinationIndex = 0;
    platform::setActive(gameObject().child(0), true);
}
