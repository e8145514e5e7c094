/*
 * Finds where widgets and world objects appear on the screen, and converts points through the
 * default letterbox rather than that of a particular canvas.
 */
#include "platform/ui/UiHelpers.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::optional<Vec2> UiHelpers::screenCentreOf(const GameObject& object) {
    // Tested first, so a widget needs no camera.
    if (const RectTransform* rect = object.getComponent<RectTransform>()) return rect->screenRect().centre();
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // A volume's centre is where its collider sits, which may be off the object's origin.
    const Collider* volume = object.getComponent<Collider>();
    // The collider's centre is local to the object and must go through its transform before
    // projection.
    const Vec3 centre =
        volume ? object.transform().transformPoint(volume->center()) : object.transform().position();
    const Vec3 p = camera->worldToScreenPoint(centre);
    // A point behind the camera can still yield plausible x and y, so depth decides.
    if (p.z <= 0.0f) return std::nullopt;
    return Vec2(p.x, p.y);
}

Vec2 UiHelpers::referenceToScreen(Vec2 reference) { return Canvas::defaultLetterbox().toScreen(reference); }

Vec2 UiHelpers::screenToReference(Vec2 screen) { return Canvas::defaultLetterbox().toCanvas(screen); }

} // namespace platform
