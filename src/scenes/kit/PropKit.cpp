/*
 * Sorts the shapes of a prop into three MeshKits by finish and turns each used kit into one child
 * object. The shape methods pick a facet count, scale a template or generate a mesh, and add it to
 * the kit chosen by kit(). Calls can be chained in any order, but finish has to come last, as it
 * places only what has been collected by then.
 */
#include "scenes/kit/PropKit.h"

#include "platform/core/Scene.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

using platform::Color;
using platform::MeshBuilder;
using platform::Vec3;

namespace {

// Below this radius a part is a handle, a leg or a knob: a few pixels across in the rooms.
constexpr float kThin = 0.12f;

} // namespace

// Asking for a kit also marks it as used, and finish relies on those marks. Shapes should
// therefore reach the kits through here, or their object would not be created.
MeshKit& PropKit::kit(Finish finish) {
    switch (finish) {
    case Finish::Glow:
        hasGlow_ = true;
        return glow_;
    case Finish::Glass:
        hasGlass_ = true;
        return glass_;
    case Finish::Solid:
        break;
    }
    hasSolid_ = true;
    return solid_;
}

PropKit& PropKit::box(const Vec3& centre, const Vec3& size, const Color& color, const Vec3& euler,
                      Finish finish) {
    kit(finish).add(MeshBuilder::cube(1.0f), MeshKit::place(centre, euler, size), color);
    return *this;
}

PropKit& PropKit::ball(const Vec3& centre, const Vec3& radii, const Color& color, const Vec3& euler,
                       Finish finish) {
    // Knobs a few pixels wide need fewer facets than the rest of the furniture.
    const bool thin = std::max({radii.x, radii.y, radii.z}) < kThin;
    // The template has radius 0.5, so scaling by twice the radii gives the wanted half sizes. The
    // largest radius decides the facets: radii (0.05, 0.3, 0.05) still get the finer sphere.
    kit(finish).add(thin ? MeshBuilder::sphere(0.5f, 10, 6) : MeshBuilder::sphere(0.5f, 18, 10),
                    MeshKit::place(centre, euler, radii * 2.0f), color);
    return *this;
}

PropKit& PropKit::farGlow(const Vec3& centre, const Vec3& radii, const Color& color) {
    kit(Finish::Glow)
        .add(MeshBuilder::sphere(0.5f, 14, 8), MeshKit::place(centre, Vec3(0.0f), radii * 2.0f), color);
    return *this;
}

PropKit& PropKit::cylinder(const Vec3& centre, float radius, float height, const Color& color,
                           const Vec3& euler, Finish finish) {
    // The template is 1 wide and 2 tall, hence the doubled radius and halved height. Radius 0.1
    // and height 1 give the scale (0.2, 0.5, 0.2) and 10 sides.
    kit(finish).add(MeshBuilder::cylinder(0.5f, 2.0f, radius < kThin ? 10 : 20),
                    MeshKit::place(centre, euler, Vec3(2.0f * radius, height * 0.5f, 2.0f * radius)), color);
    return *this;
}

PropKit& PropKit::capsule(const Vec3& centre, float radius, float height, const Color& color,
                          const Vec3& euler) {
    // The caps are stretched along with the body, so they are round only when height is four times
    // the radius, as with 0.4 and 0.1.
    kit(Finish::Solid)
        .add(radius < kThin ? MeshBuilder::capsule(0.5f, 2.0f, 8, 3)
                            : MeshBuilder::capsule(0.5f, 2.0f, 16, 6),
             MeshKit::place(centre, euler, Vec3(2.0f * radius, height * 0.5f, 2.0f * radius)), color);
    return *this;
}

PropKit& PropKit::torus(const Vec3& centre, float major, float minor, const Color& color, const Vec3& euler,
                        const Vec3& scale) {
    // Judged by the tube before `scale` is applied, because major and minor are built into the
    // mesh itself.
    const bool thin = minor < kThin;
    kit(Finish::Solid)
        .add(MeshKit::torus(major, minor, thin ? 20 : 32, thin ? 6 : 10),
             MeshKit::place(centre, euler, scale), color);
    return *this;
}

PropKit& PropKit::cone(const Vec3& base, float radius, float height, const Color& color, const Vec3& euler,
                       Finish finish) {
    // The size is already in the mesh, so the placement needs no scale. The mesh's origin is the
    // middle of its base, which makes `euler` turn the cone about `base`.
    kit(finish).add(MeshKit::cone(radius, height, 24), MeshKit::place(base, euler), color);
    return *this;
}

void PropKit::finish(platform::Scene& scene, platform::GameObject& parent, const std::string& prefix) const {
    const auto place = [&](const char* name, const MeshKit& kit, Color tint, bool unlit) {
        platform::GameObject& o = scene.createObject(name, &parent);
        // Mesh and material carry the prefix, while the object keeps the bare name: prefix "Room"
        // gives a mesh "RoomGlow" on an object "Glow".
        o.addComponent<platform::MeshFilter>().mesh = kit.share(prefix + name);
        auto material = std::make_shared<platform::Material>(prefix + name, tint);
        material->unlit = unlit;
        o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    };
    // A finish that was never asked for gets no object. The tints are white because the colours
    // are already in the vertices; glass takes its see-through alpha of 0.45 from the tint.
    if (hasSolid_) place("Furniture", solid_, Color(1.0f), false);
    if (hasGlow_) place("Glow", glow_, Color(1.0f), true);
    if (hasGlass_) place("Glass", glass_, Color(1.0f, 1.0f, 1.0f, 0.45f), false);
}
