#include "scenes/menu/DimmedWhile.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

DimmedWhile& DimmedWhile::add(platform::GameObject& widget, std::function<bool()> unusable) {
    if (!widget.getComponent<platform::CanvasGroup>()) widget.addComponent<platform::CanvasGroup>();
    DimmedWhile& dim = widget.addComponent<DimmedWhile>();
    dim.unusable = std::move(unusable);
    return dim;
}

// Also when shown: a room opened mid-change must not show one usable-looking frame.
void DimmedWhile::OnEnable() { LateUpdate(); }

void DimmedWhile::LateUpdate() {
    auto* group = getComponent<platform::CanvasGroup>();
    if (!group) return;
    group->alpha = unusable && unusable() ? dimmedAlpha : 1.0f;
}
