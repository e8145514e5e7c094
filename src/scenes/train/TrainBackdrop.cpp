/*
 * Builds the backdrop of the train game: one mesh of hills, sun and clouds hung under the camera
 * rig, and a two-colour sky set on the scene. As a child of the rig the scenery moves along with
 * it. Inside the mesh a larger z lies farther from the camera, which decides what covers what.
 */
#include "scenes/train/TrainBackdrop.h"

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/kit/MeshKit.h"
#include "scenes/minigame/GameSky.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshBuilder;
using platform::Vec3;

namespace {

std::shared_ptr<const platform::Mesh> scenery() {
    MeshKit kit;
    // Rolling hills in two rows, the far row paler.
    for (int i = 0; i < 7; ++i) {
        // Spheres stand 14 apart but are 30 wide in the far row and 22 in the near one, so
        // neighbours merge into a ridge. The far row peaks at y = -16 + 9 = -7 and the near one at
        // -18 + 7 = -11, so the paler hills show above the others.
        const float x = -42.0f + 14.0f * static_cast<float>(i);
        kit.add(MeshBuilder::sphere(0.5f, 20, 12),
                MeshKit::place(Vec3(x, -16.0f, 12.0f), Vec3(0.0f), Vec3(30.0f, 18.0f, 4.0f)),
                Color(0.62f, 0.82f, 0.62f, 1.0f));
        kit.add(MeshBuilder::sphere(0.5f, 20, 12),
                MeshKit::place(Vec3(x + 7.0f, -18.0f, 6.0f), Vec3(0.0f), Vec3(22.0f, 14.0f, 4.0f)),
                Color(0.45f, 0.72f, 0.42f, 1.0f));
    }
    // The sun and a few clouds.
    kit.add(MeshBuilder::sphere(0.5f, 24, 12),
            MeshKit::place(Vec3(12.0f, 16.0f, 14.0f), Vec3(0.0f), Vec3(7.0f, 7.0f, 1.0f)),
            Color(1.0f, 0.92f, 0.55f, 1.0f));
    // Each entry is the centre of a cloud made of three overlapping puffs, the middle one larger
    // and 0.8 higher.
    const Vec3 clouds[] = {{-14.0f, 12.0f, 10.0f}, {4.0f, 18.0f, 10.0f}, {22.0f, 8.0f, 10.0f}};
    for (const Vec3& c : clouds)
        for (int k = 0; k < 3; ++k)
            kit.add(MeshBuilder::sphere(0.5f, 14, 8),
                    MeshKit::place(c + Vec3(-2.2f + 2.2f * static_cast<float>(k), k == 1 ? 0.8f : 0.0f, 0.0f),
                                   Vec3(0.0f), Vec3(k == 1 ? 4.2f : 3.2f, k == 1 ? 3.0f : 2.4f, 1.0f)),
                    Color(1.0f));
    return kit.share("Scenery");
}

} // namespace

void TrainBackdrop::build(platform::Scene& scene, GameObject& rig) {
    GameSky::apply(scene, "TrainSky", Color(0.42f, 0.7f, 0.98f, 1.0f), Color(0.9f, 0.96f, 1.0f, 1.0f));

    GameObject& back = scene.createObject("Scenery", &rig);
    back.transform().setLocalPosition(Vec3(0.0f, 0.0f, 30.0f));
    back.addComponent<platform::MeshFilter>().mesh = scenery();
    auto look = std::make_shared<Material>("Scenery", Color(1.0f));
    // Unlit, so the lights of the scene do not shade the sun or the hills.
    look->unlit = true;
    back.addComponent<platform::MeshRenderer>().setMaterial(look);
}
