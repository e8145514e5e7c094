#include "scenes/HideAndSeekScene.h"

#include "minigames/hideandseek/HideAndSeekController.h"
#include "platform/core/Scene.h"
#include "scenes/hideandseek/HideArena.h"
#include "scenes/hideandseek/HideCast.h"
#include "scenes/hideandseek/HideHud.h"

void HideAndSeekScene::build(platform::Scene& scene) {
    HideArena::build(scene);
    // Before the cast: the controller sees a sixth capture in the frame after it happened.
    HideAndSeekController& controller =
        scene.createObject("HideAndSeekController").addComponent<HideAndSeekController>();
    const HideCast::Cast cast = HideCast::build(scene);
    HideHud::build(scene, controller, *cast.player);
}
