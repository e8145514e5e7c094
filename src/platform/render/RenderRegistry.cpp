/*
 * Keeps one registry per engine, stored as an engine module, and passes each component to the list
 * of its type. Registration goes through of(), which creates the module when it is missing, while
 * find() only looks. The lists ignore a second add of the same component, and removing one that is
 * not listed is harmless.
 */
#include "platform/render/RenderRegistry.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

RenderRegistry& RenderRegistry::of(Engine& engine) {
    if (auto* existing = engine.module<RenderRegistry>()) return *existing;
    return static_cast<RenderRegistry&>(engine.addModule(std::make_unique<RenderRegistry>()));
}

RenderRegistry* RenderRegistry::find() {
    // Existence is tested before current() is called, so this works during teardown.
    return Engine::exists() ? Engine::current().module<RenderRegistry>() : nullptr;
}

void RenderRegistry::add(MeshRenderer& renderer) { meshRenderers_.add(renderer); }
void RenderRegistry::remove(MeshRenderer& renderer) { meshRenderers_.remove(renderer); }
void RenderRegistry::add(SpriteRenderer& renderer) { spriteRenderers_.add(renderer); }
void RenderRegistry::remove(SpriteRenderer& renderer) { spriteRenderers_.remove(renderer); }
void RenderRegistry::add(Camera& camera) { cameras_.add(camera); }
void RenderRegistry::remove(Camera& camera) { cameras_.remove(camera); }
void RenderRegistry::add(Light& light) { lights_.add(light); }
void RenderRegistry::remove(Light& light) { lights_.remove(light); }

} // namespace platform
