/*
 * Hands both colours over in one unlit material, so a second call for the same scene replaces the
 * first sky.
 */
#include "scenes/minigame/GameSky.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

#include <memory>

void GameSky::apply(platform::Scene& scene, std::string name, platform::Color top, platform::Color bottom) {
    auto sky = std::make_shared<platform::Material>(std::move(name), top);
    sky->bottomColor = bottom;
    sky->unlit = true;
    platform::RenderSettings::of(scene).sky = sky;
}
