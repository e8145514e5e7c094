/*
 * Lists the light in the current engine's RenderRegistry while it is enabled, and takes its
 * direction from the transform, so turning the object turns the light.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

Vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() {
    if (Engine::exists()) RenderRegistry::of(Engine::current()).add(*this);
}

void Light::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::find()) registry->remove(*this);
}

} // namespace platform
