#include "scenes/flappy/FlappyProps.h"

#include "minigames/flappy/CloudScript.h"
#include "minigames/flappy/TubeScript.h"
#include "minigames/frame/ContactTags.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/kit/PropKit.h"

using platform::BoxCollider;
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace {

constexpr float kPipeRadius = 0.8f;
constexpr float kPipeLength = 20.0f;
constexpr float kLipRadius = 1.0f;
constexpr float kLipHeight = 0.7f;

const Color kPipe(0.3f, 0.78f, 0.28f, 1.0f);
const Color kPipeShine(0.62f, 0.93f, 0.48f, 1.0f);
const Color kLip(0.18f, 0.58f, 0.2f, 1.0f);
const Color kRim(0.08f, 0.36f, 0.12f, 1.0f);

// One pipe pointing at the gap: `side` +1 hangs from above, -1 stands from below.
void pipe(Scene& scene, GameObject& tube, const char* name, float side) {
    GameObject& part = scene.createObject(name, &tube);
    part.tag = ContactTags::kObstacle;
    const float lipCentre = side * (FlappyProps::kGapHalf + kLipHeight * 0.5f);
    const float bodyCentre = side * (FlappyProps::kGapHalf + kLipHeight + kPipeLength * 0.5f);
    PropKit kit;
    kit.cylinder(Vec3(0.0f, bodyCentre, 0.0f), kPipeRadius, kPipeLength, kPipe);
    // A light stripe on the side facing the camera, so the round pipe reads at a glance.
    kit.box(Vec3(-0.3f, bodyCentre, -0.62f), Vec3(0.22f, kPipeLength, 0.3f), kPipeShine);
    kit.cylinder(Vec3(0.0f, lipCentre, 0.0f), kLipRadius, kLipHeight, kLip);
    // A dark rim on the lip's open end marks the gap's edge.
    kit.cylinder(Vec3(0.0f, side * (FlappyProps::kGapHalf + 0.04f), 0.0f), kLipRadius + 0.04f, 0.12f, kRim);
    kit.finish(scene, part, std::string("Tube") + name);
    part.addComponent<BoxCollider>(Vec3(2.0f * kPipeRadius, kPipeLength, 2.0f * kPipeRadius),
                                   Vec3(0.0f, bodyCentre, 0.0f));
    part.addComponent<BoxCollider>(Vec3(2.0f * kLipRadius, kLipHeight, 2.0f * kLipRadius),
                                   Vec3(0.0f, lipCentre, 0.0f));
}

} // namespace

GameObject& FlappyProps::tube(Scene& scene) {
    GameObject& tube = scene.createTemplate("Tube");
    tube.addComponent<TubeScript>();
    pipe(scene, tube, "Top", 1.0f);
    pipe(scene, tube, "Bottom", -1.0f);
    GameObject& gap = scene.createObject("Gap", &tube);
    gap.tag = ContactTags::kScore;
    gap.addComponent<BoxCollider>(Vec3(0.4f, 2.0f * kGapHalf, 2.0f)).setTrigger(true);
    return tube;
}

GameObject& FlappyProps::cloud(Scene& scene, const char* name, int puffs) {
    GameObject& cloud = scene.createTemplate(name);
    cloud.addComponent<CloudScript>();
    // Long along its forward direction, the way it drifts, so a side view shows its full length.
    PropKit kit;
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Color shade(0.88f, 0.93f, 1.0f, 1.0f);
    const auto puff = [&kit](float along, float up, float across, Vec3 radii, const Color& color) {
        kit.ball(Vec3(across, up, along), Vec3(radii.z, radii.y, radii.x), color, Vec3(0.0f),
                 PropKit::Finish::Glow);
    };
    puff(0.0f, 0.0f, 0.0f, Vec3(1.6f, 1.0f, 0.8f), white);
    puff(1.3f, -0.3f, 0.1f, Vec3(1.1f, 0.7f, 0.6f), shade);
    puff(-1.3f, -0.35f, 0.1f, Vec3(1.0f, 0.6f, 0.6f), shade);
    if (puffs > 3) {
        puff(0.6f, 0.6f, -0.1f, Vec3(0.9f, 0.8f, 0.6f), white);
        puff(2.3f, -0.5f, 0.2f, Vec3(0.8f, 0.5f, 0.5f), shade);
    }
    kit.finish(scene, cloud, name);
    return cloud;
}

void FlappyProps::backdrop(Scene& scene) {
    GameObject& backdrop = scene.createObject("Backdrop");
    PropKit far;
    far.ball(Vec3(-30.0f, -26.0f, 70.0f), Vec3(40.0f, 24.0f, 8.0f), Color(0.56f, 0.8f, 0.62f, 1.0f));
    far.ball(Vec3(30.0f, -30.0f, 75.0f), Vec3(45.0f, 26.0f, 8.0f), Color(0.5f, 0.74f, 0.58f, 1.0f));
    far.ball(Vec3(0.0f, -24.0f, 50.0f), Vec3(30.0f, 14.0f, 6.0f), Color(0.62f, 0.86f, 0.5f, 1.0f));
    far.ball(Vec3(18.0f, 26.0f, 90.0f), Vec3(7.0f, 7.0f, 1.0f), Color(1.0f, 0.95f, 0.6f, 1.0f), Vec3(0.0f),
             PropKit::Finish::Glow);
    far.finish(scene, backdrop, "Backdrop");

    // The ground: long enough for every tube's way across, with a box the falling pet lands on.
    // It reaches almost to the camera: once the camera has followed the fallen pet down to the
    // grass, it looks across a meadow instead of at the ground's earthen front.
    GameObject& ground = scene.createObject("Ground");
    PropKit turf;
    turf.box(Vec3(-20.0f, kGroundTop - 0.4f, 2.0f), Vec3(160.0f, 0.8f, 34.0f),
             Color(0.27f, 0.56f, 0.22f, 1.0f));
    turf.box(Vec3(-20.0f, kGroundTop - 4.8f, 2.0f), Vec3(160.0f, 8.0f, 34.0f),
             Color(0.66f, 0.46f, 0.28f, 1.0f));
    // A row of bushes along the meadow's far edge.
    for (int i = 0; i < 14; ++i) {
        const float x = -60.0f + 9.0f * static_cast<float>(i) + static_cast<float>(i % 3) * 2.0f;
        turf.ball(Vec3(x, kGroundTop + 0.4f, 17.5f), Vec3(2.2f, 1.4f, 1.2f), Color(0.2f, 0.48f, 0.2f, 1.0f));
    }
    turf.finish(scene, ground, "Ground");
    ground.addComponent<BoxCollider>(Vec3(160.0f, 9.0f, 22.0f), Vec3(-20.0f, kGroundTop - 4.5f, 8.0f));
}
