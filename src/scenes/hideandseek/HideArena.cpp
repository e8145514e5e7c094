/*
 * Builds the yard for the hiding game: a camera, two lights, a lawn, four hedges round the edge
 * and a set of fences inside. The lawn's size and the places of the hedges come from the same
 * HideArena constants, so they change together, while the inner fences have fixed coordinates and
 * must be moved by hand. Hedges and fences alike go through block, which gives them their height,
 * layer and collider.
 */
#include "scenes/hideandseek/HideArena.h"

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/Layers.h"
#include "scenes/kit/MeshKit.h"

#include <cmath>

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::Vec3;

namespace {

// A wall seen from above: only x and z count. The first inner wall, centred at x = -6 and 6 long,
// runs from x = -9 to -3.
struct Wall {
    Vec3 centre;
    Vec3 size;
};

// Inner walls: long enough to hide behind, with gaps everywhere to run through.
constexpr Wall kInnerWalls[] = {
    {{-6.0f, 0.0f, 3.0f}, {6.0f, 0.0f, 0.5f}},   {{5.5f, 0.0f, 1.0f}, {0.5f, 0.0f, 5.0f}},
    {{-1.0f, 0.0f, -4.5f}, {7.0f, 0.0f, 0.5f}},  {{-8.0f, 0.0f, -9.0f}, {0.5f, 0.0f, 6.0f}},
    {{6.5f, 0.0f, -11.0f}, {5.0f, 0.0f, 0.5f}},  {{0.5f, 0.0f, -14.0f}, {0.5f, 0.0f, 5.0f}},
    {{-5.0f, 0.0f, -17.0f}, {5.0f, 0.0f, 0.5f}},
};

GameObject& block(Scene& scene, GameObject& parent, std::string name, const Vec3& centre, const Vec3& size,
                  const std::shared_ptr<Material>& look) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.layer = Layers::kHideWall;
    // The centre is given at ground level, so half the height is added to stand the wall on y = 0.
    o.transform().setPosition(centre + Vec3(0.0f, HideArena::kWallHeight / 2.0f, 0.0f));
    // The size is used directly as the scale, which relies on the cube being one unit along each
    // side. The y of the given size is not used.
    o.transform().setLocalScale(Vec3(size.x, HideArena::kWallHeight, size.z));
    o.addComponent<platform::MeshFilter>().mesh = platform::Mesh::cube();
    o.addComponent<platform::MeshRenderer>().setMaterial(look);
    o.addComponent<platform::BoxCollider>();
    return o;
}

// Mown stripes in two greens and a scatter of flowers: the floor shows how fast the pet runs.
std::shared_ptr<const platform::Mesh> lawn(float width, float depth) {
    // Tiles and flowers all go into one mesh with their own colours, so the whole floor needs a
    // single renderer and material.
    MeshKit kit;
    const float tile = 2.0f;
    // Rounds up so the lawn has no bare strip: a width of 19 gives 10 tiles, 20 units. Any excess
    // sticks out on the +x and near sides, because the rows start at the left and far edges.
    const int across = static_cast<int>(std::ceil(width / tile));
    const int along = static_cast<int>(std::ceil(depth / tile));
    const platform::Mesh square = MeshBuilder::plane(tile, 1);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            // The added half puts the tile's middle, not its corner, on the grid: with a width of
            // 20 the first column is centred at x = -9.
            const Vec3 at(-width / 2.0f + tile * (static_cast<float>(i) + 0.5f), 0.0f,
                          HideArena::kFarZ + tile * (static_cast<float>(j) + 0.5f));
            // Neighbours along either axis differ by one in i + j, so the two greens alternate
            // like a chessboard.
            const bool light = (i + j) % 2 == 0;
            kit.add(square, MeshKit::place(at),
                    light ? Color(0.6f, 0.84f, 0.48f, 1.0f) : Color(0.53f, 0.78f, 0.42f, 1.0f));
        }
    const Color petals[] = {{1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 0.7f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    const platform::Mesh bloom = MeshBuilder::sphere(0.5f, 8, 4);
    for (int k = 0; k < 90; ++k) {
        // A fixed scatter (no random draws: the game's own sequence stays as it is).
        const float x = std::fmod(static_cast<float>(k) * 7.31f, width) - width / 2.0f;
        // The extra k % 7 breaks up the regular rows, and adding it before the remainder keeps z
        // within the depth.
        const float z =
            HideArena::kFarZ + std::fmod(static_cast<float>(k) * 3.77f + static_cast<float>(k % 7), depth);
        // Squashed nearly flat and lifted by 0.02, so the flowers show above the grass.
        kit.add(bloom, MeshKit::place(Vec3(x, 0.02f, z), Vec3(0.0f), Vec3(0.22f, 0.05f, 0.22f)),
                petals[k % 3]);
    }
    return kit.share("Lawn");
}

void arenaCamera(Scene& scene) {
    GameObject& o = scene.createObject("Main Camera");
    o.tag = "MainCamera";
    // The pet keeps it 6 above and 2 behind itself; tipped down so the pet sits mid-screen.
    o.transform().setPosition(Vec3(3.0f, 6.0f, -20.0f));
    // From 6 above and 2 behind, the line down to the pet drops about 71.6 degrees, so a tilt of
    // 70 keeps it close to the middle.
    o.transform().setEulerAngles(Vec3(70.0f, 0.0f, 0.0f));
    platform::Camera& c = o.addComponent<platform::Camera>();
    // Wide, so a hider sees the seeker's cone before it arrives.
    c.fieldOfView = 90.0f;
    // Where the view reaches past the geometry it shows this plain green and no sky.
    c.clearFlags = platform::Camera::ClearFlags::SolidColor;
    c.backgroundColor = Color(0.55f, 0.78f, 0.55f, 1.0f);
}

void arenaLights(Scene& scene) {
    GameObject& sun = scene.createObject("Light");
    sun.transform().setEulerAngles(Vec3(55.0f, -30.0f, 0.0f));
    sun.addComponent<platform::Light>(Color(1.0f, 0.97f, 0.9f, 1.0f), 0.85f);
    GameObject& fill = scene.createObject("Fill Light");
    // Its heading of 150 is half a turn from the sun's -30, so it softly lights the sides the sun
    // leaves dark.
    fill.transform().setEulerAngles(Vec3(30.0f, 150.0f, 0.0f));
    fill.addComponent<platform::Light>(Color(0.8f, 0.85f, 1.0f, 1.0f), 0.25f);
}

} // namespace

void HideArena::build(Scene& scene) {
    arenaCamera(scene);
    arenaLights(scene);
    GameObject& yard = scene.createObject("Yard");
    GameObject& floor = scene.createObject("Floor", &yard);
    const float width = 2.0f * kHalfWidth;
    // Counts on kNearZ being greater than kFarZ; the lawn and the side hedges both use this
    // length.
    const float depth = kNearZ - kFarZ;
    // The lawn is only drawn; unlike the walls it gets no collider here.
    floor.addComponent<platform::MeshFilter>().mesh = lawn(width, depth);
    floor.addComponent<platform::MeshRenderer>().setMaterial(
        std::make_shared<Material>("Grass", Color(1.0f)));

    auto hedge = std::make_shared<Material>("Hedge", Color(0.28f, 0.55f, 0.3f, 1.0f));
    auto fence = std::make_shared<Material>("Fence", Color(0.86f, 0.66f, 0.44f, 1.0f));
    const float t = 0.6f;
    // The near and far hedges are longer by one thickness, 0.3 at each end, so they reach the
    // outer faces of the side hedges and close the corners.
    block(scene, yard, "WallNear", Vec3(0.0f, 0.0f, kNearZ), Vec3(width + t, 0.0f, t), hedge);
    block(scene, yard, "WallFar", Vec3(0.0f, 0.0f, kFarZ), Vec3(width + t, 0.0f, t), hedge);
    block(scene, yard, "WallLeft", Vec3(-kHalfWidth, 0.0f, (kNearZ + kFarZ) / 2.0f), Vec3(t, 0.0f, depth),
          hedge);
    block(scene, yard, "WallRight", Vec3(kHalfWidth, 0.0f, (kNearZ + kFarZ) / 2.0f), Vec3(t, 0.0f, depth),
          hedge);
    // Numbers the fences in table order from "Wall0", so reordering the table renames them.
    int i = 0;
    for (const Wall& w : kInnerWalls)
        block(scene, yard, "Wall" + std::to_string(i++), w.centre, w.size, fence);
}
