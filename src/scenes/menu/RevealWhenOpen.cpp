/*
 * Compares the panel's sizeDelta with openSize after the frame's updates, half a unit of slack
 * absorbing rounding, and switches the content only on a change.
 */
#include "scenes/menu/RevealWhenOpen.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void RevealWhenOpen::LateUpdate() {
    const auto* rect = getComponent<platform::RectTransform>();
    if (!rect || !content) return;
    const bool open = rect->sizeDelta.x >= openSize.x - 0.5f && rect->sizeDelta.y >= openSize.y - 0.5f;
    if (content->activeSelf() != open) content->setActive(open);
}
