/*
 * Assembles the steam engine from primitive shapes and hangs it under the train object. The body
 * is one mesh and the six wheels share another, all with a single white material, since each part
 * brings its own colour. The nesting matters: the model node carries the offset and the yaw, and
 * the chassis below it holds engine, wheels, pet and contact volume in one common space, with y =
 * 0 at the foot of the wheels.
 */
#include "scenes/train/TrainModel.h"

#include "minigames/train/TrainScript.h"
#include "minigames/train/TrainTriggerScript.h"
#include "minigames/train/WheelRotate.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/hideandseek/DogFigure.h"
#include "scenes/kit/MeshKit.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::Vec3;

namespace {

// Model space: x along the track, y away from the rail, the side seen by the camera at -z.
std::shared_ptr<const platform::Mesh> engineMesh() {
    MeshKit kit;
    const Color red(0.88f, 0.22f, 0.2f, 1.0f);
    const Color dark(0.22f, 0.2f, 0.26f, 1.0f);
    const Color gold(1.0f, 0.8f, 0.3f, 1.0f);
    const Color blue(0.3f, 0.5f, 0.85f, 1.0f);
    // The deck spans y 0.38 to 0.62 and is 1.0 deep, so the wheels at z = -0.55 and 0.55 sit along
    // its edges.
    kit.add(MeshBuilder::cube(), MeshKit::place(Vec3(0.0f, 0.5f, 0.0f), Vec3(0.0f), Vec3(3.3f, 0.24f, 1.0f)),
            dark);
    // The boiler lies along x.
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 20),
            MeshKit::place(Vec3(0.55f, 1.02f, 0.0f), Vec3(0.0f, 0.0f, 90.0f), Vec3(0.95f, 1.05f, 0.95f)),
            red);
    // The bands are 1.0 across against 0.95 for the boiler, so they stand out from it instead of
    // flickering in the same surface.
    for (float x : {0.0f, 0.9f})
        kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 20),
                MeshKit::place(Vec3(x, 1.02f, 0.0f), Vec3(0.0f, 0.0f, 90.0f), Vec3(1.0f, 0.04f, 1.0f)), gold);
    // The boiler is 2.1 long around x = 0.55, so its front end lies at 1.6, where this flattened
    // sphere closes it.
    kit.add(MeshBuilder::sphere(0.5f, 16, 10),
            MeshKit::place(Vec3(1.6f, 1.02f, 0.0f), Vec3(0.0f), Vec3(0.2f, 0.8f, 0.8f)), dark);
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 14),
            MeshKit::place(Vec3(1.15f, 1.75f, 0.0f), Vec3(0.0f), Vec3(0.32f, 0.3f, 0.32f)), dark);
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 14),
            MeshKit::place(Vec3(1.15f, 2.1f, 0.0f), Vec3(0.0f), Vec3(0.46f, 0.06f, 0.46f)), dark);
    // The open cab at the back: two posts and a roof over the pet.
    for (float x : {-1.55f, -0.45f})
        kit.add(MeshBuilder::cube(),
                MeshKit::place(Vec3(x, 1.3f, 0.45f), Vec3(0.0f), Vec3(0.12f, 1.4f, 0.12f)), blue);
    kit.add(MeshBuilder::cube(),
            MeshKit::place(Vec3(-1.0f, 2.05f, 0.0f), Vec3(0.0f), Vec3(1.5f, 0.14f, 1.25f)), blue);
    // The cab floor; its top is at 0.78 + 0.15 = 0.93, the height at which build() places the pet.
    // Change the two together.
    kit.add(MeshBuilder::cube(),
            MeshKit::place(Vec3(-1.0f, 0.78f, 0.0f), Vec3(0.0f), Vec3(1.3f, 0.3f, 1.05f)), red);
    // The cow-catcher.
    kit.add(MeshKit::cone(0.45f, 0.5f, 4), MeshKit::place(Vec3(1.8f, 0.5f, 0.0f), Vec3(0.0f, 45.0f, -90.0f)),
            gold);
    return kit.share("Engine");
}

std::shared_ptr<const platform::Mesh> wheelMesh() {
    // Along its own y axis, the one it spins about; spokes show the turn.
    MeshKit kit;
    kit.add(MeshBuilder::cylinder(0.5f, 2.0f, 20),
            MeshKit::place(Vec3(0.0f), Vec3(0.0f), Vec3(0.64f, 0.06f, 0.64f)),
            Color(0.2f, 0.18f, 0.22f, 1.0f));
    // Three bars through the centre make six spokes. At y = -0.08 they lie just outside the disc,
    // whose face is at -0.06; inside it they would be hidden.
    for (float a : {0.0f, 60.0f, 120.0f})
        kit.add(MeshBuilder::cube(),
                MeshKit::place(Vec3(0.0f, -0.08f, 0.0f), Vec3(0.0f, a, 0.0f), Vec3(0.56f, 0.04f, 0.07f)),
                Color(1.0f, 0.8f, 0.3f, 1.0f));
    return kit.share("Wheel");
}

} // namespace

// Returns the script on the contact volume, so the caller need not search the hierarchy for it.
TrainTriggerScript& TrainModel::build(Scene& scene, GameObject& train) {
    // Upright on top of the rail before the first tap, as the first flip leaves it.
    GameObject& model = scene.createObject("TrainModel", &train);
    model.transform().setLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
    // Turns the model's x, the length of the engine, onto the z axis of the train object.
    model.transform().setLocalEulerAngles(Vec3(0.0f, -90.0f, 0.0f));
    // Everything sits one unit out from the pivot, so the wheels touch the rail.
    GameObject& chassis = scene.createObject("Chassis", &model);
    // Cancels the model's -1 in y: before any flip the foot of the wheels is level with the
    // train's origin, while the model's pivot stays one unit below it.
    chassis.transform().setLocalPosition(Vec3(0.0f, 1.0f, 0.0f));

    auto look = std::make_shared<Material>("Engine", Color(1.0f));
    GameObject& engine = scene.createObject("Engine", &chassis);
    engine.addComponent<platform::MeshFilter>().mesh = engineMesh();
    engine.addComponent<platform::MeshRenderer>().setMaterial(look);
    const auto wheel = wheelMesh();
    int n = 0;
    for (float x : {-1.1f, 0.0f, 1.1f})
        for (float z : {-0.55f, 0.55f}) {
            GameObject& w = scene.createObject("Wheel" + std::to_string(n++), &chassis);
            // The wheel mesh has a radius of 0.32, so this height puts its lowest point at y = 0.
            w.transform().setLocalPosition(Vec3(x, 0.32f, z));
            // Lays the wheel's y axis along z, across the track, and brings the spoked side to -z,
            // where the camera is.
            w.transform().setLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
            w.addComponent<platform::MeshFilter>().mesh = wheel;
            w.addComponent<platform::MeshRenderer>().setMaterial(look);
            w.addComponent<WheelRotate>();
        }

    const DogLook skin = DogFigure::currentSkin();
    GameObject& pet = DogFigure::build(scene, chassis, "Pet", skin, DogFigure::normal(skin), 0.24f);
    pet.transform().setLocalPosition(Vec3(-1.0f, 0.93f, 0.0f));
    // Facing the camera.
    pet.transform().setLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));

    GameObject& volume = scene.createObject("TrainTrigger", &chassis);
    // As long as the deck, but starting at y = 1.05 - 0.85 = 0.2, so the volume stays clear of the
    // rail under the wheels.
    volume.addComponent<platform::BoxCollider>(Vec3(3.3f, 1.7f, 1.0f), Vec3(0.0f, 1.05f, 0.0f))
        .setTrigger(true);
    return volume.addComponent<TrainTriggerScript>();
}
