#pragma once
// Collects the shapes of one prop (a room's furniture, a runner crate, a flappy pipe) as a few
// merged meshes: solid pieces lit as usual, glowing pieces drawn in their own colour (screens,
// bulbs, clouds) and see-through glass or water. Each ends up as one renderer, so a furnished
// room or a whole track segment costs a handful of draws.

#include "scenes/kit/MeshKit.h"

#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class PropKit {
public:
    enum class Finish { Solid, Glow, Glass };

    /// A box of full size `size` centred at `centre`, turned by Euler degrees.
    PropKit& box(const platform::Vec3& centre, const platform::Vec3& size, const platform::Color& color,
                 const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// An ellipsoid of half sizes `radii`.
    PropKit& ball(const platform::Vec3& centre, const platform::Vec3& radii, const platform::Color& color,
                  const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// A glowing, flat-coloured ellipsoid seen from afar (a cloud behind a window): only its
    /// outline shows, so it is built with fewer facets than `ball`.
    PropKit& farGlow(const platform::Vec3& centre, const platform::Vec3& radii, const platform::Color& color);
    /// An upright cylinder of `radius`, `height` tall, centred at `centre` (then turned).
    PropKit& cylinder(const platform::Vec3& centre, float radius, float height, const platform::Color& color,
                      const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// An upright capsule, `height` tall caps included.
    PropKit& capsule(const platform::Vec3& centre, float radius, float height, const platform::Color& color,
                     const platform::Vec3& euler = platform::Vec3(0.0f));
    /// A flat ring lying in the XZ plane before turning.
    PropKit& torus(const platform::Vec3& centre, float major, float minor, const platform::Color& color,
                   const platform::Vec3& euler = platform::Vec3(0.0f),
                   const platform::Vec3& scale = platform::Vec3(1.0f));
    /// An upright cone standing on `base`.
    PropKit& cone(const platform::Vec3& base, float radius, float height, const platform::Color& color,
                  const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);

    /// Places the collected pieces under `parent` as "Furniture", "Glow" and "Glass".
    void finish(platform::Scene& scene, platform::GameObject& parent, const std::string& prefix) const;

private:
    MeshKit& kit(Finish finish);

    MeshKit solid_;
    MeshKit glow_;
    MeshKit glass_;
    bool hasSolid_ = false;
    bool hasGlow_ = false;
    bool hasGlass_ = false;
};
