/*
 * Resolves the static calls to one scene's settings, which live in the engine's RenderRegistry.
 * Everything but of() goes through active() and copes with its null result.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

RenderSettings& RenderSettings::of(const Scene& scene) {
    return RenderRegistry::of(Engine::current()).settings(scene);
}

RenderSettings* RenderSettings::active() {
    if (!Engine::exists()) return nullptr;
    Scene* scene = SceneManager::activeScene();
    // Falls back to the persistent scene, so settings made before any scene is active have a place
    // to go.
    return &of(scene ? *scene : SceneManager::persistentScene());
}

std::shared_ptr<Material> RenderSettings::skybox() {
    RenderSettings* settings = active();
    return settings ? settings->sky : nullptr;
}

void RenderSettings::setSkybox(std::shared_ptr<Material> material) {
    if (RenderSettings* settings = active()) settings->sky = std::move(material);
}

Color RenderSettings::ambientLight() {
    RenderSettings* settings = active();
    // Without an engine, a temporary supplies the default grey of 0.4.
    return settings ? settings->ambient : RenderSettings{}.ambient;
}

void RenderSettings::setAmbientLight(const Color& color) {
    if (RenderSettings* settings = active()) settings->ambient = color;
}

} // namespace platform
