/*
 * Maps between screen pixels, view space and the world, and builds the view and projection
 * matrices. Both screen-to-world methods go through toNdc and viewPoint, then apply the
 * transform's rotation and position; worldToScreenPoint undoes those steps in reverse. An enabled
 * camera is listed in the RenderRegistry, which main() and allCameras() read.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace platform {

namespace {
// Keeps the maths finite for settings a scene should never use (zero size, far before near).
constexpr float kMinExtent = 1e-5f;

// At least one pixel, so the aspect ratio and the divisions in toNdc stay finite when the screen
// has no size.
float screenWidth() { return static_cast<float>(std::max(Screen::width(), 1)); }
float screenHeight() { return static_cast<float>(std::max(Screen::height(), 1)); }
} // namespace

Camera* Camera::main() {
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return nullptr;
    const std::vector<Camera*> cameras = registry->cameras();
    for (Camera* camera : cameras)
        if (camera->gameObject().tag == "MainCamera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
    RenderRegistry* registry = RenderRegistry::find();
    if (!registry) return {};
    std::vector<Camera*> cameras = registry->cameras();
    // The stable sort keeps the registry's order among cameras of equal depth.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::aspect() const { return screenWidth() / screenHeight(); }

float Camera::tanHalfFov() const {
    // A zero angle would make worldToScreenPoint divide by zero, and the tangent grows without
    // bound towards 180 degrees.
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return std::tan(glm::radians(fov) * 0.5f);
}

float Camera::halfHeight() const { return std::max(orthographicSize, kMinExtent); }

// On an 800 by 600 screen, (400, 300) maps to (0, 0) and (800, 600) to (1, 1).
Vec2 Camera::toNdc(Vec2 screen) const {
    return Vec2(2.0f * screen.x / screenWidth() - 1.0f, 2.0f * screen.y / screenHeight() - 1.0f);
}

Vec3 Camera::viewPoint(Vec2 ndc, float z) const {
    if (orthographic) return Vec3(ndc.x * halfHeight() * aspect(), ndc.y * halfHeight(), z);
    const float t = tanHalfFov();
    // The visible area widens with depth: at 60 degrees and z = 10, the top edge is at 10 *
    // tan(30°), about 5.77.
    return Vec3(ndc.x * t * aspect() * z, ndc.y * t * z, z);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec2 ndc = toNdc(screen);
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    const Vec3 origin = t.position() + rotation * viewPoint(ndc, nearClipPlane);
    if (orthographic) return Ray(origin, rotation * Vec3(0.0f, 0.0f, 1.0f));
    // Perspective rays fan out from the camera's position, so the offset at depth 1 serves as the
    // direction. Distances along the ray start at the near plane, not at the camera.
    return Ray(origin, rotation * viewPoint(ndc, 1.0f));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * viewPoint(toNdc(Vec2(screen)), screen.z);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Transform& t = transform();
    const Vec3 v = glm::inverse(t.rotation()) * (world - t.position());
    Vec2 ndc;
    if (orthographic) {
        ndc = Vec2(v.x / (halfHeight() * aspect()), v.y / halfHeight());
    } else {
        // A point in the camera's own plane has no screen position; nudge it off the plane.
        const float z = std::abs(v.z) < kMinExtent ? std::copysign(kMinExtent, v.z) : v.z;
        const float th = tanHalfFov();
        ndc = Vec2(v.x / (z * th * aspect()), v.y / (z * th));
    }
    // z is the true depth, not the nudged one. In perspective a point behind the camera gets
    // mirrored x and y, so check the sign of z before using them.
    return Vec3((ndc.x + 1.0f) * 0.5f * screenWidth(), (ndc.y + 1.0f) * 0.5f * screenHeight(), v.z);
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's pose: the translation acts first, then the inverse rotation.
    return glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::projectionMatrix() const {
    // A perspective projection needs a near plane above zero; an orthographic one also works with
    // zero or negative values.
    const float nearPlane = orthographic ? nearClipPlane : std::max(nearClipPlane, kMinExtent);
    const float farPlane = std::max(farClipPlane, nearPlane + kMinExtent);
    if (orthographic) {
        const float h = halfHeight();
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect(), nearPlane,
                                 farPlane);
}

void Camera::OnEnable() {
    if (Engine::exists()) RenderRegistry::of(Engine::current()).add(*this);
}

void Camera::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::find()) registry->remove(*this);
}

} // namespace platform
