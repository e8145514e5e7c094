#pragma once
// A light of the scene. A directional light shines along its object's forward (+z) axis; a
// point light shines from its position, fading out at its range.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Light : public Component {
public:
    enum class Type { Directional, Point };

    explicit Light(const Color& color = Color(1.0f), float intensity = 1.0f)
        : color(color), intensity(intensity) {}

    Type type = Type::Directional;
    /// The light's colour; its alpha is not used.
    Color color{1.0f};
    /// Multiplies the colour.
    float intensity = 1.0f;
    /// How far a point light reaches, in world units.
    float range = 10.0f;

    /// The world direction the light travels in (directional lights).
    [[nodiscard]] Vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
