/*
 * Derives a widget's state on demand from its flags, the groups on and above it and the event
 * system; nothing is cached.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform {

bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool Selectable::isPressed() const {
    const EventSystem* events = EventSystem::find();
    // A pointer press shows only while it hovers this widget; a key press needs no hover.
    return events && isInteractable() && events->pressedSelectable() == this &&
           (events->hoveredSelectable() == this || events->pressedByKey());
}

} // namespace platform
