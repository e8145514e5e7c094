/*
 * Adds the canvas to the event system's list while enabled; disabling never creates an event
 * system.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace platform {

void Canvas::OnEnable() {
    if (Engine::exists()) EventSystem::of(Engine::current()).registerCanvas(*this);
}

void Canvas::OnDisable() {
    if (EventSystem* events = EventSystem::find()) events->unregisterCanvas(*this);
}

} // namespace platform
