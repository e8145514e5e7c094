/*
 * Keeps the renderer listed in the engine's render registry while it is enabled, and does nothing
 * when no engine exists.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

void SpriteRenderer::OnEnable() {
    if (Engine::exists()) RenderRegistry::of(Engine::current()).add(*this);
}

void SpriteRenderer::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::find()) registry->remove(*this);
}

} // namespace platform
