/*
 * Looks the rect up among the object's components on each call, storing nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

} // namespace platform
