/*
 * Builds the vertex-coloured meshes of a pet skin from scaled primitive shapes. Each public
 * builder fills its own local MeshKit with placed shapes, gives them colours or texture
 * coordinates, and shares the result under a name, so the builders pass nothing to each other and
 * need no call order. Meshes that depend on the look carry its name as a prefix, while the others
 * use one fixed name. The local helpers supply the unit shapes, the colour blends and the matrices
 * that set a shape at a point or flat against a curved surface.
 */
#include "scenes/dog/DogMeshes.h"

#include "platform/render/MeshBuilder.h"
#include "scenes/dog/DogRig.h"
#include "scenes/dog/FormLooks.h"
#include "scenes/kit/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Color;
using platform::Mat4;
using platform::Mesh;
using platform::MeshBuilder;
using platform::Vec2;
using platform::Vec3;

namespace {

// The big round surfaces get the fine sphere; the small parts coarser ones. Each comes with
// the facets its piece needs below 100 and below 40 pixels across (MeshKit::Shape).
MeshKit::Shape ball() {
    // The spheres have radius 0.5, so they measure 1 across and a placement's scale is the full
    // size. blob() relies on this when it doubles its half sizes.
    return {MeshBuilder::sphere(0.5f, 32, 20), MeshBuilder::sphere(0.5f, 16, 10),
            MeshBuilder::sphere(0.5f, 10, 6)};
}

MeshKit::Shape midBall() {
    return {MeshBuilder::sphere(0.5f, 20, 12), MeshBuilder::sphere(0.5f, 14, 8),
            MeshBuilder::sphere(0.5f, 8, 5)};
}

MeshKit::Shape smallBall() {
    return {MeshBuilder::sphere(0.5f, 14, 8), MeshBuilder::sphere(0.5f, 12, 7),
            MeshBuilder::sphere(0.5f, 10, 6)};
}

MeshKit::Shape pill() {
    return {MeshBuilder::capsule(0.5f, 2.0f, 18, 5), MeshBuilder::capsule(0.5f, 2.0f, 12, 4),
            MeshBuilder::capsule(0.5f, 2.0f, 8, 3)};
}

// Parts a few dozen pixels across on screen (eyes, flies, mud): more facets would not show.
MeshKit::Shape tinyBall() {
    return {MeshBuilder::sphere(0.5f, 10, 6), MeshBuilder::sphere(0.5f, 10, 6),
            MeshBuilder::sphere(0.5f, 8, 4)};
}

MeshKit::Shape tinyPill() {
    return {MeshBuilder::capsule(0.5f, 2.0f, 8, 2), MeshBuilder::capsule(0.5f, 2.0f, 8, 2),
            MeshBuilder::capsule(0.5f, 2.0f, 6, 2)};
}

MeshKit::Shape can() {
    return {MeshBuilder::cylinder(0.5f, 2.0f, 20), MeshBuilder::cylinder(0.5f, 2.0f, 16),
            MeshBuilder::cylinder(0.5f, 2.0f, 10)};
}

MeshKit::Shape ear() {
    return {MeshKit::cone(0.5f, 1.0f), MeshKit::cone(0.5f, 1.0f, 14), MeshKit::cone(0.5f, 1.0f, 10)};
}

MeshKit::Shape curl() {
    return {MeshKit::torus(0.5f, 0.24f, 20, 8), MeshKit::torus(0.5f, 0.24f, 16, 6),
            MeshKit::torus(0.5f, 0.24f, 12, 5)};
}

Color mixClamped(const Color& a, const Color& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Eased step from 0 to 1, flat at both ends. The edges may also fall: smooth(-0.72f, -0.86f,
// -0.79f) has t = -0.07 / -0.14 = 0.5 and returns 0.5, rising as x drops. Equal edges would divide
// by zero.
float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// An ellipsoid of half sizes `radii` at `centre`, turned by `euler`.
Mat4 blob(const Vec3& centre, const Vec3& radii, const Vec3& euler = Vec3(0.0f)) {
    return MeshKit::place(centre, euler, radii * 2.0f);
}

// The placement that lays a flat shape (flat along its local z) on a surface point.
Mat4 onto(const Vec3& point, const Vec3& normal, const Vec3& size) {
    // The size acts first, in the shape's own axes, so its z stays the thickness along the normal.
    // Unlike in blob(), `size` is the full extent: a sphere with x = 0.2 ends up 0.2 wide, not
    // 0.4.
    const platform::Quat facing = platform::lookRotation(-normal, Vec3(0.0f, 1.0f, 0.0f));
    return glm::translate(Mat4(1.0f), point) * glm::mat4_cast(facing) * glm::scale(Mat4(1.0f), size);
}

// A point of the skull surface seen from its centre in `direction`, with the surface normal there.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
};

SurfacePoint onSkull(const Vec3& direction) {
    const Vec3 p = DogRig::onSurface(DogRig::kSkullCentre, DogRig::kSkullRadii, direction);
    const Vec3 r = DogRig::kSkullRadii;
    // An ellipsoid's normal is not simply the direction from its centre. Dividing each offset by
    // the squared half size tilts it towards the shorter axes; without that, flat parts would lie
    // askew on the skull.
    const Vec3 q = p - DogRig::kSkullCentre;
    return {p, glm::normalize(Vec3(q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)))};
}

// Spheres strung along a path, tapering from `r0` to `r1`; paint sees the position and normal.
void chain(MeshKit& kit, const std::vector<Vec3>& path, float r0, float r1, int perSegment,
           const MeshKit::Paint& paint) {
    // Needs at least two path points and a positive perSegment, or a division below has a zero
    // divisor. The tail's 8 points with 3 steps give total = 21, so 22 spheres with both ends
    // included.
    const int total = static_cast<int>(path.size() - 1) * perSegment;
    for (int i = 0; i <= total; ++i) {
        // The last step would start a segment past the end. For i = 21 on the tail, 21 / 3 = 7 is
        // capped to 6, and u = (21 - 18) / 3 = 1 lands on the last point.
        const int seg = std::min(i / perSegment, static_cast<int>(path.size()) - 2);
        const float u = static_cast<float>(i - seg * perSegment) / static_cast<float>(perSegment);
        const Vec3 p = path[static_cast<std::size_t>(seg)] +
                       (path[static_cast<std::size_t>(seg) + 1] - path[static_cast<std::size_t>(seg)]) * u;
        const float r = r0 + (r1 - r0) * static_cast<float>(i) / static_cast<float>(total);
        kit.add(smallBall(), blob(p, Vec3(r)), paint);
    }
}

} // namespace

DogMeshes::MeshPtr DogMeshes::torso(const DogLook& look) {
    MeshKit kit;
    // The front of the torso fades into the belly colour (the shiba's white chest).
    kit.add(ball(), blob(DogRig::kTorsoCentre, DogRig::kTorsoRadii), [&look](const Vec3&, const Vec3& n) {
        // The normal decides the fade, not the position: it grows as the surface turns to -z and
        // is taken back where it turns up. With n.z = -0.55 and n.y = 0, front is 0.5 and the
        // belly share 0.45.
        const float front = smooth(0.3f, 0.8f, -n.z) * (1.0f - smooth(0.3f, 0.8f, n.y));
        return mixClamped(look.coat, look.belly, front * 0.9f);
    });
    return kit.share(look.name + "Torso");
}

DogMeshes::MeshPtr DogMeshes::hipPart(const DogLook& look, int index) {
    // Each part sits at the hip pivot with its shape moved out, so the weight scaling swells it
    // in place instead of pulling it into the torso.
    MeshKit kit;
    // The belly reaches z = -0.44 - 0.3 = -0.74 where the torso ends at 0.05 - 0.68 = -0.63, so it
    // stands out even at its unscaled size.
    switch (index) {
    case 0:
        kit.add(ball(), blob(Vec3(0.0f, -0.14f, -0.44f), Vec3(0.52f, 0.46f, 0.3f)), look.belly);
        break;
    case 1:
        kit.add(midBall(), blob(Vec3(0.0f, 0.6f, -0.48f), Vec3(0.4f, 0.3f, 0.2f)), look.belly);
        kit.add(midBall(), blob(Vec3(-0.14f, 0.46f, -0.55f), Vec3(0.16f, 0.14f, 0.1f)), look.belly);
        kit.add(midBall(), blob(Vec3(0.14f, 0.46f, -0.55f), Vec3(0.16f, 0.14f, 0.1f)), look.belly);
        break;
    default:
        kit.add(midBall(), blob(Vec3(0.0f, -0.32f, 0.4f), Vec3(0.46f, 0.38f, 0.32f)), look.coat);
        break;
    }
    static constexpr const char* kNames[] = {"Belly", "Chest", "Rump"};
    return kit.share(look.name + kNames[std::clamp(index, 0, 2)]);
}

DogMeshes::MeshPtr DogMeshes::head(const DogLook& look) {
    MeshKit kit;
    const Vec3 c = DogRig::kSkullCentre;
    kit.add(ball(), blob(c, DogRig::kSkullRadii), [&look, c](const Vec3& p, const Vec3& n) {
        if (look.flatFace) return look.coat;
        // The shiba's lower face is cream up to just below the eyes.
        const float low = 1.0f - smooth(-0.2f, 0.05f, p.y - c.y);
        // Full cheek colour needs both factors: `low` is 1 from 0.2 below the skull's centre
        // downwards and 0 from 0.05 above it, and `front` drops to 0 on surfaces turned to the
        // back.
        const float front = smooth(-0.1f, 0.4f, -n.z);
        return mixClamped(look.coat, look.cheeks, low * front);
    });
    const float s = 1.0f;
    for (float side : {-s, s}) {
        const Vec3 cheek(side * 0.5f, 0.58f, -0.7f);
        const Vec3 radii = look.flatFace ? Vec3(0.34f, 0.3f, 0.28f) : Vec3(0.3f, 0.25f, 0.25f);
        kit.add(midBall(), blob(cheek, radii), look.cheeks);
        if (!look.flatFace) {
            // A pink blush on the outside of each cheek puff.
            const Vec3 dir = glm::normalize(Vec3(side * 0.75f, 0.35f, -0.55f));
            const Vec3 at = DogRig::onSurface(cheek, radii, dir);
            const Vec3 normal = glm::normalize(dir / (radii * radii));
            // The disc is 0.04 thick. Lifting its centre by 0.01 leaves 0.01 sunk in the cheek and
            // 0.03 standing out, so it stays attached and visible.
            kit.add(smallBall(), onto(at + normal * 0.01f, normal, Vec3(0.2f, 0.12f, 0.04f)), look.blush);
        }
    }
    if (look.flatFace) {
        kit.add(midBall(), blob(Vec3(0.0f, 0.62f, -0.86f), Vec3(0.5f, 0.36f, 0.28f)), look.muzzle);
        kit.add(midBall(), blob(Vec3(0.0f, 0.84f, -1.14f), Vec3(0.17f, 0.11f, 0.09f)), look.nose);
        kit.add(midBall(), blob(Vec3(0.0f, 0.36f, -1.02f), Vec3(0.12f, 0.08f, 0.07f)),
                Color(0.98f, 0.5f, 0.6f, 1.0f));
    } else {
        kit.add(midBall(), blob(Vec3(0.0f, 0.56f, -0.96f), Vec3(0.32f, 0.24f, 0.32f)), look.muzzle);
        // The muzzle ends at z = -0.96 - 0.32 = -1.28 and the nose spans -1.18 to -1.34, so the
        // two overlap. Move them together, along with the mouth at -1.23.
        kit.add(midBall(), blob(Vec3(0.0f, 0.72f, -1.26f), Vec3(0.12f, 0.085f, 0.08f)), look.nose);
        // A small "w" mouth under the nose.
        const Color line(0.2f, 0.12f, 0.1f, 1.0f);
        kit.add(
            tinyPill(),
            MeshKit::place(Vec3(-0.06f, 0.5f, -1.23f), Vec3(0.0f, 0.0f, 60.0f), Vec3(0.03f, 0.05f, 0.03f)),
            line);
        kit.add(
            tinyPill(),
            MeshKit::place(Vec3(0.06f, 0.5f, -1.23f), Vec3(0.0f, 0.0f, -60.0f), Vec3(0.03f, 0.05f, 0.03f)),
            line);
    }
    for (float side : {-s, s}) {
        if (look.earShape == DogLook::Ears::Folded) {
            // Small triangular flaps folded down over the top corners of the head.
            kit.add(ear(),
                    MeshKit::place(Vec3(side * 0.95f, 1.62f, -0.12f),
                                   Vec3(-25.0f, side * 10.0f, -side * 160.0f), Vec3(0.7f, 0.6f, 0.2f)),
                    look.ears);
        } else {
            const Vec3 base(side * 0.56f, 1.5f, 0.0f);
            const Vec3 tilt(-8.0f, 0.0f, -side * 20.0f);
            kit.add(ear(), MeshKit::place(base, tilt, Vec3(0.7f, 0.85f, 0.34f)), look.ears);
            // Shares the outer ear's tilt but is smaller and shifted 0.08 forward, so its colour
            // shows on the front instead of being buried in the outer cone.
            kit.add(ear(), MeshKit::place(base + Vec3(0.0f, 0.04f, -0.08f), tilt, Vec3(0.42f, 0.6f, 0.18f)),
                    look.innerEar);
        }
    }
    return kit.share(look.name + "Head");
}

DogMeshes::MeshPtr DogMeshes::brows(const DogLook& look) {
    MeshKit kit;
    if (look.wrinkles) {
        for (int i = 0; i < 3; ++i) {
            const float up = 0.42f + 0.13f * static_cast<float>(i);
            const float width = 0.3f - 0.06f * static_cast<float>(i);
            const SurfacePoint at = onSkull(Vec3(0.0f, up, -0.9f));
            // The quarter turn acts first and lays the pill's length along x, so `width` sets how
            // long the wrinkle is. Scaling before turning would stretch the wrong axis.
            kit.add(tinyPill(),
                    onto(at.point, at.normal, Vec3(width, 0.04f, 0.04f)) *
                        glm::mat4_cast(platform::eulerToQuat(Vec3(0.0f, 0.0f, 90.0f))),
                    look.brows);
        }
    } else {
        for (float side : {-1.0f, 1.0f}) {
            const SurfacePoint at = onSkull(Vec3(side * 0.36f, 0.38f, -0.88f));
            kit.add(smallBall(), onto(at.point, at.normal, Vec3(0.2f, 0.13f, 0.06f)), look.brows);
        }
    }
    return kit.share(look.name + "Brows");
}

DogMeshes::MeshPtr DogMeshes::trackingEye() {
    MeshKit kit;
    const float r = DogRig::kEyeRadius;
    // Three nested ellipsoids, each reaching a little further forward: with r = 0.2 their fronts
    // lie at z = 0.16, 0.172 and 0.176. Only these small steps let the inner colours show, so keep
    // that order when changing a depth.
    kit.add(smallBall(), blob(Vec3(0.0f), Vec3(r, r, r * 0.8f)), Color(0.11f, 0.07f, 0.06f, 1.0f));
    kit.add(smallBall(), blob(Vec3(0.0f, -0.01f, r * 0.5f), Vec3(r * 0.72f, r * 0.72f, r * 0.36f)),
            Color(0.32f, 0.19f, 0.13f, 1.0f));
    kit.add(smallBall(), blob(Vec3(0.0f, -0.015f, r * 0.62f), Vec3(r * 0.48f, r * 0.48f, r * 0.26f)),
            Color(0.07f, 0.05f, 0.05f, 1.0f));
    // The glints sit on the eye's front; after the eye's half turn, -x is the viewer's right.
    kit.add(tinyBall(), blob(Vec3(-0.06f, 0.07f, r * 0.74f), Vec3(0.05f, 0.05f, 0.03f)), Color(1.0f));
    kit.add(tinyBall(), blob(Vec3(0.06f, -0.06f, r * 0.74f), Vec3(0.024f, 0.024f, 0.015f)), Color(1.0f));
    return kit.share("TrackingEye");
}

DogMeshes::MeshPtr DogMeshes::restingEye() {
    MeshKit kit;
    const float r = DogRig::kEyeRadius * 1.05f;
    // Dividing by r turns a position on the disc into -1 to 1 on both axes, so the rim keeps its
    // place in the atlas if the radius changes.
    kit.addMapped(midBall(), blob(Vec3(0.0f), Vec3(r, r, r * 0.35f)),
                  [r](const Vec3& p) { return FormLooks::eyeUv(Vec2(p.x / r, p.y / r)); });
    return kit.share("RestingEye");
}

DogMeshes::MeshPtr DogMeshes::arm(const DogLook& look, float side) {
    MeshKit kit;
    // One paint serves both the pill and the paw, so no colour seam shows where they overlap: coat
    // above y = -0.72, paw colour below -0.86.
    const auto paint = [&look](const Vec3& p, const Vec3&) {
        return mixClamped(look.coat, look.paws, smooth(-0.72f, -0.86f, p.y));
    };
    kit.add(pill(),
            MeshKit::place(Vec3(side * 0.08f, -0.45f, 0.0f), Vec3(0.0f, 0.0f, side * 10.0f),
                           Vec3(0.44f, 0.48f, 0.44f)),
            paint);
    kit.add(midBall(), blob(Vec3(side * 0.16f, -0.93f, -0.05f), Vec3(0.23f, 0.2f, 0.25f)), paint);
    return kit.share(look.name + (side < 0.0f ? "RightArm" : "LeftArm"));
}

DogMeshes::MeshPtr DogMeshes::leg(const DogLook& look) {
    MeshKit kit;
    kit.add(pill(), MeshKit::place(Vec3(0.0f, -0.38f, 0.0f), Vec3(0.0f), Vec3(0.6f, 0.4f, 0.6f)), look.coat);
    // The lowest point is 0.76 + 0.16 = 0.92 below the hip pivot, which DogRig puts at 0.9, so the
    // sole dips 0.02 into the floor and leaves no gap.
    kit.add(midBall(), blob(Vec3(0.0f, -0.76f, -0.18f), Vec3(0.27f, 0.16f, 0.38f)), look.paws);
    return kit.share(look.name + "Leg");
}

DogMeshes::MeshPtr DogMeshes::tail(const DogLook& look) {
    MeshKit kit;
    if (look.tail == DogLook::Tail::Curl) {
        kit.add(smallBall(), blob(Vec3(0.0f, 0.02f, 0.04f), Vec3(0.14f)), look.coat);
        kit.add(curl(), MeshKit::place(Vec3(0.0f, 0.26f, 0.16f), Vec3(0.0f, 0.0f, 90.0f), Vec3(0.44f)),
                look.coat);
    } else {
        // A thick sickle curled up over the back, cream on its inner side and at the tip.
        const std::vector<Vec3> path = {{0.0f, 0.0f, 0.0f},    {0.0f, 0.22f, 0.2f},  {0.0f, 0.5f, 0.3f},
                                        {0.0f, 0.76f, 0.26f},  {0.0f, 0.9f, 0.1f},   {0.0f, 0.9f, -0.1f},
                                        {0.0f, 0.78f, -0.24f}, {0.0f, 0.62f, -0.26f}};
        const Vec3 inner(0.0f, 0.55f, 0.04f);
        chain(kit, path, 0.22f, 0.13f, 3, [&look, inner](const Vec3& p, const Vec3& n) {
            // A normal that points at the middle of the hook has a dot product near 1 and turns
            // cream; at 0.1 and below, on the outer side, this term adds nothing.
            const float in = smooth(0.1f, 0.6f, glm::dot(n, glm::normalize(inner - p)));
            // The height factor keeps out the top of the bend near y = 0.9, which also reaches
            // past z = -0.1.
            const float tip = smooth(-0.1f, -0.22f, p.z) * smooth(0.8f, 0.7f, p.y);
            return mixClamped(look.coat, look.tailTip, std::max(in, tip));
        });
    }
    return kit.share(look.name + "Tail");
}

DogMeshes::MeshPtr DogMeshes::shadow() {
    MeshKit kit;
    // Lifted by 0.02 so that the disc does not share a plane with the floor at y = 0, where the
    // two would flicker.
    kit.add(can(), MeshKit::place(Vec3(0.0f, 0.02f, 0.05f), Vec3(0.0f), Vec3(2.3f, 0.005f, 1.9f)),
            Color(1.0f));
    return kit.share("DogShadow");
}

DogMeshes::MeshPtr DogMeshes::dirt() {
    MeshKit kit;
    const Color mud(0.46f, 0.31f, 0.17f, 1.0f);
    const Color dark(0.36f, 0.23f, 0.12f, 1.0f);
    kit.add(tinyBall(), blob(Vec3(0.0f), Vec3(0.17f, 0.13f, 0.04f)), mud);
    // The blobs share one centre plane, so the thicker one shows. At this blob's centre the first
    // one is only about 0.018 deep against 0.035 here, and the dark colour comes through.
    kit.add(tinyBall(), blob(Vec3(0.12f, 0.07f, 0.0f), Vec3(0.09f, 0.08f, 0.035f)), dark);
    kit.add(tinyBall(), blob(Vec3(-0.1f, -0.08f, 0.0f), Vec3(0.07f, 0.06f, 0.03f)), mud);
    kit.add(tinyBall(), blob(Vec3(0.2f, -0.1f, 0.0f), Vec3(0.04f, 0.04f, 0.02f)), dark);
    return kit.share("Dirt");
}

DogMeshes::MeshPtr DogMeshes::fly() {
    MeshKit kit;
    kit.add(tinyBall(), blob(Vec3(0.0f), Vec3(0.08f, 0.07f, 0.1f)), Color(0.12f, 0.12f, 0.14f, 1.0f));
    kit.add(tinyBall(), blob(Vec3(0.0f, 0.02f, -0.09f), Vec3(0.05f)), Color(0.5f, 0.12f, 0.12f, 1.0f));
    for (float side : {-1.0f, 1.0f})
        kit.add(
            tinyBall(),
            blob(Vec3(side * 0.09f, 0.08f, 0.02f), Vec3(0.08f, 0.02f, 0.05f), Vec3(0.0f, 0.0f, side * 30.0f)),
            Color(0.85f, 0.92f, 1.0f, 1.0f));
    return kit.share("Fly");
}

DogMeshes::MeshPtr DogMeshes::dumbbell() {
    MeshKit kit;
    const Color steel(0.72f, 0.74f, 0.78f, 1.0f);
    const Color plate(0.22f, 0.45f, 0.85f, 1.0f);
    // The quarter turn about z lays the cylinder's y axis along x, so the second scale is the
    // length along the bar and the other two are the thickness. The same holds for the plates.
    kit.add(can(), MeshKit::place(Vec3(0.0f), Vec3(0.0f, 0.0f, 90.0f), Vec3(0.1f, 0.42f, 0.1f)), steel);
    for (float side : {-1.0f, 1.0f}) {
        kit.add(
            can(),
            MeshKit::place(Vec3(side * 0.3f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 90.0f), Vec3(0.4f, 0.07f, 0.4f)),
            plate);
        kit.add(
            can(),
            MeshKit::place(Vec3(side * 0.4f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 90.0f), Vec3(0.3f, 0.05f, 0.3f)),
            plate);
    }
    return kit.share("Dumbbell");
}
