#pragma once
// A view into the world: where the frame is seen from and how it maps to the screen.
//
// Conventions. View space is left-handed like the world: the camera looks along its own +z,
// x right, y up. Screen points are pixels of Screen::width() × Screen::height(), origin at the
// bottom left; a screen z is the distance in front of the camera along its forward axis.
// projectionMatrix() outputs OpenGL clip space: x, y and z in −1..1 after the divide, z = −1
// at the near plane and +1 at the far plane, w = view depth. Nothing is mirrored, so front
// faces (clockwise as seen from the side they face) stay clockwise on screen: glFrontFace(GL_CW).

#include "platform/core/Component.h"
#include "platform/input/Screen.h"
#include "platform/math/Math.h"
#include "platform/math/Ray.h"

#include <vector>

namespace platform {

class Camera : public Component {
public:
    /// What fills the screen before the camera draws.
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Skybox: the active scene's sky, or backgroundColor when it has none.
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Cameras draw in increasing depth.
    float depth = 0.0f;

    /// The first enabled camera tagged "MainCamera", else the first enabled camera, of the
    /// loaded scenes in enable order; nullptr when there is none.
    [[nodiscard]] static Camera* main();
    /// Every enabled camera in drawing order (by depth, then enable order).
    [[nodiscard]] static std::vector<Camera*> allCameras();

    /// Screen width / height.
    [[nodiscard]] float aspect() const;

    /// The ray from the near plane through a screen point, along the view direction there.
    [[nodiscard]] Ray screenPointToRay(Vec2 screen) const;
    /// The world point at screen (x, y) and at distance z in front of the camera.
    [[nodiscard]] Vec3 screenToWorldPoint(Vec3 screen) const;
    /// Screen pixels of a world point, and its distance in front of the camera as z
    /// (negative behind it).
    [[nodiscard]] Vec3 worldToScreenPoint(Vec3 world) const;

    /// World to view space (the camera's position and rotation; scale is ignored).
    [[nodiscard]] Mat4 viewMatrix() const;
    /// View space to OpenGL clip space (see the conventions above).
    [[nodiscard]] Mat4 projectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The view-space point at normalised screen position ndc (−1..1) and depth z.
    [[nodiscard]] Vec3 viewPoint(Vec2 ndc, float z) const;
    [[nodiscard]] Vec2 toNdc(Vec2 screen) const;
    [[nodiscard]] float tanHalfFov() const;
    [[nodiscard]] float halfHeight() const;
};

} // namespace platform
