/*
 * Walks the rig along its own route list at the speed shared with the train. The list is separate
 * because Waypoints erases passed entries, which would shift the other walker's index if both used
 * one list.
 */
#include "minigames/train/TrainCameraScript.h"

#include "minigames/train/TrackController.h"
#include "minigames/train/TrainScript.h"
#include "minigames/train/Waypoints.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void TrainCameraScript::Update() {
    if (!TrainScript::isStartGame || TrainScript::isDead || !TrackController) return;
    std::vector<platform::Vec3>& route = TrackController->CameraDestination;
    // Past the last known waypoint the rig stands still until another piece is appended.
    if (destinationIndex < 0 || destinationIndex >= static_cast<int>(route.size())) return;
    const platform::Vec3 target = route[static_cast<std::size_t>(destinationIndex)];
    const platform::Vec3 at = platform::moveTowards(transform().position(), target,
                                                    TrainScript::speed * platform::Time::deltaTime());
    transform().setPosition(at);
    if (at == target) Waypoints::passBehind(route, destinationIndex);
}
