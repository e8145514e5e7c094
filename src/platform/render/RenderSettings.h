#pragma once
// The look of a scene as a whole: its sky and its ambient light. Each scene has its own, so a
// newly loaded scene starts with the defaults again; the static calls act on the active scene.

#include "platform/math/Math.h"
#include "platform/render/Material.h"

#include <memory>

namespace platform {

class Scene;

class RenderSettings {
public:
    /// The sky behind everything; none: cameras clear to their background colour.
    std::shared_ptr<Material> sky;
    /// Light that reaches every surface from all sides.
    Color ambient{0.4f, 0.4f, 0.4f, 1.0f};

    /// The settings of a scene (needs an engine).
    [[nodiscard]] static RenderSettings& of(const Scene& scene);
    /// The settings of the active scene (the persistent scene's before the first load);
    /// nullptr without an engine.
    [[nodiscard]] static RenderSettings* active();

    /// The active scene's sky material; nullptr when none is set.
    [[nodiscard]] static std::shared_ptr<Material> skybox();
    /// Sets the active scene's sky material (ignored without an engine).
    static void setSkybox(std::shared_ptr<Material> material);
    /// The active scene's ambient light.
    [[nodiscard]] static Color ambientLight();
    /// Sets the active scene's ambient light (ignored without an engine).
    static void setAmbientLight(const Color& color);
};

} // namespace platform
