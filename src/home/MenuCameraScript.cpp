/*
 * Moves the main camera a step per frame towards one of two places, chosen by a static flag that
 * the game panel sets. A second flag records that the panel has been switched for the current
 * trip.
 */
#include "home/MenuCameraScript.h"

#include "core/GameControllerScript.h"
#include "home/GamePanelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

void MenuCameraScript::Update() {
    // Acts only while a mini-game chooser is registered.
    GamePanelScript* chooser = GamePanelScript::Instance.get();
    if (!chooser) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    platform::Transform& t = camera->transform();
    // Scaled by frame time: at speed 45, a frame of 0.02 seconds moves 0.9 units.
    const float step = cameraSpeed * platform::Time::deltaTime();
    if (GameControllerScript::moveCamera) {
        t.setPosition(platform::moveTowards(t.position(), cameraTargetPosition, step));
        // The panel waits for the exact target position, so it appears only after the flight has
        // ended.
        if (!GameControllerScript::isCameraInit && t.position() == cameraTargetPosition) {
            chooser->displayChooseGamePanel(true);
            GameControllerScript::isCameraInit = true;
        }
    } else {
        if (!GameControllerScript::isCameraInit) {
            chooser->displayChooseGamePanel(false);
            GameControllerScript::isCameraInit = true;
        }
        t.setPosition(platform::moveTowards(t.position(), cameraOriginalPosition, step));
    }
}
