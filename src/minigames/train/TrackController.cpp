/*
 * Builds the track as a chain: the first frame of a run starts one coroutine, which adds a piece,
 * waits and repeats. lastEndPosition and lastAngle carry the chain from one piece to the next, and
 * every end point goes into two route lists, one for the train and one for the camera rig. The
 * train later asks for the oldest pieces to be removed.
 */
#include "minigames/train/TrackController.h"

#include "minigames/train/TrainScript.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"

#include <cmath>

using platform::GameObject;
using platform::Random;
using platform::Vec3;

void TrackController::Awake() {
    // Both routes begin at the point where the first piece is placed, so the walkers reach the
    // track's start before its first end.
    Destination.push_back(TrainScript::kFirstWaypoint);
    CameraDestination.push_back(TrainScript::kFirstWaypoint);
    lastAngle = Random::range(-kMaxTurn, kMaxTurn);
    lastEndPosition = TrainScript::kFirstWaypoint;
}

void TrackController::Update() {
    if (isInit || !TrainScript::isStartGame) return;
    // Set before the routine starts, so later frames cannot start a second chain.
    isInit = true;
    startRoutine(spawnTrack());
}

platform::Routine TrackController::spawnTrack() {
    // The first piece comes without a wait; the flags are tested after each wait, so a run that
    // ended meanwhile gets no further piece.
    do {
        buildPiece();
        co_await platform::WaitForSeconds(kBuildInterval);
    } while (!TrainScript::isDead && TrainScript::isStartGame);
}

void TrackController::buildPiece() {
    TrainScript::speed += kSpeedStep;
    if (!Track) return;
    GameObject& piece = platform::instantiate(*Track, &gameObject());
    const float angle = Random::range(lastAngle - kMaxTurn, lastAngle + kMaxTurn);
    piece.transform().setEulerAngles(Vec3(0.0f, 0.0f, angle));
    // Wraps the angle into 0 to 360, negative values included: -30 becomes 330, and 400 becomes
    // 40.
    lastAngle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    piece.transform().setPosition(lastEndPosition);
    // The end marker's world position is right only after the piece has been turned and moved, so
    // it is read last.
    if (GameObject* end = piece.child(0)) lastEndPosition = end->transform().position();
    Destination.push_back(lastEndPosition);
    CameraDestination.push_back(lastEndPosition);
    if (GameObject* body = piece.child(1)) dress(*body);
}

void TrackController::dress(GameObject& body) {
    // A stretch of 4 gives a child scale of 0.25, which makes 1 in the world. The x and z scales
    // must not be zero.
    const Vec3 stretch = body.transform().localScale();
    // Cancels the body's stretch along the track and across it.
    const Vec3 unstretched(1.0f / stretch.x, 1.0f, 1.0f / stretch.z);
    if (Obstacle)
        for (int k = 0; k < 2; ++k) {
            GameObject& obstacle = platform::instantiate(*Obstacle, &body);
            const bool below = Random::range(0, 2) == 1;
            obstacle.transform().setLocalEulerAngles(Vec3(0.0f, 0.0f, below ? 180.0f : 0.0f));
            const float z = obstacle.transform().position().z;
            // In the body's local units the first obstacle sits at its middle and the second a
            // quarter of its length further on.
            obstacle.transform().setLocalPosition(
                Vec3(0.25f * static_cast<float>(k), below ? -1.0f : 1.0f, z));
            obstacle.transform().setLocalScale(unstretched);
        }
    if (Coin)
        for (int k = 0; k < 2; ++k) {
            GameObject& coin = platform::instantiate(*Coin, &body);
            const bool above = Random::range(0, 2) == 0;
            coin.transform().setLocalPosition(Vec3(Random::range(-0.5f, 0.5f), above ? 1.0f : -1.0f, 0.0f));
            coin.transform().setLocalScale(unstretched);
        }
}

void TrackController::removeOldestPieces(int count) {
    const int pieces = static_cast<int>(gameObject().childCount());
    for (int i = 0; i < count && i < pieces; ++i)
        platform::destroy(*gameObject().child(static_cast<std::size_t>(i)));
}
