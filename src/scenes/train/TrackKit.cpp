/*
 * Makes the train game's rail, mine and coin out of simple coloured solids, each merged into one
 * mesh. The track piece, the mine and the coin are templates to be copied, while the station is a
 * rail put straight into the scene. A rail mesh is one unit long and gets its real length from its
 * object's x scale, so the length given to the mesh and that scale must agree.
 */
#include "scenes/train/TrackKit.h"

#include "minigames/frame/ContactTags.h"
#include "minigames/train/TrackScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/kit/MeshKit.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::Vec3;

namespace {

// One unit of rail along x, meant to be stretched: a beam, two rails and the sleepers.
std::shared_ptr<const platform::Mesh> railMesh(float length) {
    MeshKit kit;
    kit.add(MeshBuilder::cube(), MeshKit::place(Vec3(0.0f), Vec3(0.0f), Vec3(1.0f, 0.16f, 0.6f)),
            Color(0.45f, 0.3f, 0.22f, 1.0f));
    // Four bars, a pair above and a pair below: each spans 0.075 to 0.125 from the middle, so it
    // stands out past the beam's face at 0.08.
    for (float z : {-0.22f, 0.22f})
        for (float y : {-0.1f, 0.1f})
            kit.add(MeshBuilder::cube(),
                    MeshKit::place(Vec3(0.0f, y, z), Vec3(0.0f), Vec3(1.0f, 0.05f, 0.07f)),
                    Color(0.72f, 0.74f, 0.8f, 1.0f));
    // Sleepers about every 0.8 units once stretched.
    const int count = std::max(1, static_cast<int>(length / 0.8f));
    // Divided by the length so that the later stretch brings each sleeper back to 0.3 units; the
    // length must be above zero. A length of 4.2 gives 5 sleepers, 0.84 apart, and a very short
    // rail still gets one.
    const float width = 0.3f / length;
    for (int i = 0; i < count; ++i) {
        // Half a step is left free at both ends (five sleepers sit at -0.4, -0.2, 0, 0.2 and 0.4),
        // so the spacing runs on evenly where two pieces of equal length meet.
        const float x = -0.5f + (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        kit.add(MeshBuilder::cube(),
                MeshKit::place(Vec3(x, 0.0f, 0.0f), Vec3(0.0f), Vec3(width, 0.26f, 0.8f)),
                Color(0.3f, 0.2f, 0.15f, 1.0f));
    }
    return kit.share("Rail");
}

// White, so the colours stored in the mesh show as they are.
std::shared_ptr<Material> plain(std::string name) {
    return std::make_shared<Material>(std::move(name), Color(1.0f));
}

GameObject& drawn(Scene& scene, GameObject& o, std::shared_ptr<const platform::Mesh> mesh,
                  std::shared_ptr<Material> look) {
    (void)scene;
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(look));
    return o;
}

std::shared_ptr<const platform::Mesh> mineMesh() {
    MeshKit kit;
    const Color post(0.35f, 0.35f, 0.4f, 1.0f);
    const Color ball(0.25f, 0.22f, 0.3f, 1.0f);
    const Color spike(0.92f, 0.3f, 0.25f, 1.0f);
    // The post runs from the rail (one unit below the centre) up to the ball.
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 10),
            MeshKit::place(Vec3(0.0f, -0.65f, 0.0f), Vec3(0.0f), Vec3(0.14f, 0.35f, 0.14f)), post);
    // The ball's radius is 0.31, and the post's top at -0.3 ends just inside it.
    kit.add(MeshBuilder::sphere(0.5f, 16, 10), MeshKit::place(Vec3(0.0f), Vec3(0.0f), Vec3(0.62f)), ball);
    // Up, both sides, front, back and two slanting ones; none points down, where the post is.
    const Vec3 spikes[] = {{0, 0, 0},   {0, 0, 90}, {0, 0, -90}, {90, 0, 0},
                           {-90, 0, 0}, {0, 0, 45}, {0, 0, -45}};
    // The cone is first moved out along its own axis and then turned about the ball's centre. In
    // the opposite order all the spikes would sit at the top and merely tilt there.
    for (const Vec3& e : spikes)
        kit.add(MeshKit::cone(0.12f, 0.28f, 8),
                MeshKit::place(Vec3(0.0f), e) * MeshKit::place(Vec3(0.0f, 0.26f, 0.0f)), spike);
    return kit.share("Mine");
}

std::shared_ptr<const platform::Mesh> coinMesh() {
    MeshKit kit;
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 24),
            MeshKit::place(Vec3(0.0f), Vec3(90.0f, 0.0f, 0.0f), Vec3(0.7f, 0.05f, 0.7f)),
            Color(1.0f, 0.8f, 0.2f, 1.0f));
    // The inner disc spans z from -0.08 to 0.04 and the outer from -0.05 to 0.05, so the bright
    // centre is raised on the -z face only and stays buried on the other.
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 24),
            MeshKit::place(Vec3(0.0f, 0.0f, -0.02f), Vec3(90.0f, 0.0f, 0.0f), Vec3(0.5f, 0.06f, 0.5f)),
            Color(1.0f, 0.92f, 0.45f, 1.0f));
    return kit.share("TrainCoin");
}

} // namespace

// The piece's origin is its left end and "End" marks where the next can join. Only "Body" is
// stretched: scaling the track itself would stretch the offset of "End" as well.
GameObject& TrackKit::piece(Scene& scene) {
    GameObject& track = scene.createTemplate("Track");
    track.addComponent<TrackScript>();
    GameObject& end = track.createChild("End");
    end.transform().setLocalPosition(Vec3(kPieceLength, 0.0f, 0.0f));
    GameObject& body = track.createChild("Body");
    body.transform().setLocalPosition(Vec3(kPieceLength / 2.0f, 0.0f, 0.0f));
    body.transform().setLocalScale(Vec3(kPieceLength, 1.0f, 1.0f));
    drawn(scene, body, railMesh(kPieceLength), plain("Rail"));
    return track;
}

GameObject& TrackKit::obstacle(Scene& scene) {
    GameObject& mine = scene.createTemplate("Obstacle");
    mine.tag = ContactTags::kObstacle;
    // Larger than the ball's 0.31, so a contact begins among the spikes.
    mine.addComponent<platform::SphereCollider>(0.42f);
    drawn(scene, mine, mineMesh(), plain("Mine"));
    return mine;
}

GameObject& TrackKit::coin(Scene& scene) {
    GameObject& coin = scene.createTemplate("Coin");
    coin.tag = ContactTags::kScore;
    // A trigger reports the overlap without pushing back, unlike the mine's collider; at 0.4 it
    // reaches a little past the coin's 0.35 radius.
    coin.addComponent<platform::SphereCollider>(0.4f).setTrigger(true);
    drawn(scene, coin, coinMesh(), plain("Gold"));
    return coin;
}

// The rail mesh is centred, so it is placed midway and scaled to the span: from -10 to 6 gives x =
// -2 and a scale of 16. toX must be greater than fromX.
void TrackKit::station(Scene& scene, float fromX, float toX) {
    GameObject& rail = scene.createObject("Station");
    rail.transform().setPosition(Vec3((fromX + toX) / 2.0f, 0.0f, 0.0f));
    rail.transform().setLocalScale(Vec3(toX - fromX, 1.0f, 1.0f));
    drawn(scene, rail, railMesh(toX - fromX), plain("Rail"));
}
