#pragma once
// Collects the furniture of one room variant as a few merged meshes: solid pieces lit as
// usual, glowing pieces drawn in their own colour (screens, bulbs) and see-through glass or
// water. Each ends up as one renderer, so a furnished room costs a handful of draws.

#include "scenes/menu/MeshKit.h"

#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class RoomKit {
public:
    enum class Finish { Solid, Glow, Glass };

    /// A box of full size `size` centred at `centre`, turned by Euler degrees.
    RoomKit& box(const platform::Vec3& centre, const platform::Vec3& size, const platform::Color& color,
                 const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// An ellipsoid of half sizes `radii`.
    RoomKit& ball(const platform::Vec3& centre, const platform::Vec3& radii, const platform::Color& color,
                  const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// A glowing, flat-coloured ellipsoid seen from afar (a cloud behind a window): only its
    /// outline shows, so it is built with fewer facets than `ball`.
    RoomKit& farGlow(const platform::Vec3& centre, const platform::Vec3& radii, const platform::Color& color);
    /// An upright cylinder of `radius`, `height` tall, centred at `centre` (then turned).
    RoomKit& cylinder(const platform::Vec3& centre, float radius, float height, const platform::Color& color,
                      const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// An upright capsule, `height` tall caps included.
    RoomKit& capsule(const platform::Vec3& centre, float radius, float height, const platform::Color& color,
                     const platform::Vec3& euler = platform::Vec3(0.0f));
    /// A flat ring lying in the XZ plane before turning.
    RoomKit& torus(const platform::Vec3& centre, float major, float minor, const platform::Color& color,
                   const platform::Vec3& euler = platform::Vec3(0.0f),
                   const platform::Vec3& scale = platform::Vec3(1.0f));
    /// An upright cone standing on `base`.
    RoomKit& cone(const platform::Vec3& base, float radius, float height, const platform::Color& color,
                  const platform::Vec3& euler = platform::Vec3(0.0f), Finish finish = Finish::Solid);
    /// A dumbbell with its bar along x.
    RoomKit& dumbbell(const platform::Vec3& centre, float length, const platform::Color& plates);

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
