/*
 * Assembles a dog model from the DogMeshes pieces, turned to face the other way, and supplies the
 * skins and materials it can wear. The meshes are turned once in piecesOf, and figurePiece puts
 * each pivot through the same half turn, so pieces and joints keep fitting together. One build
 * makes a new set of meshes for each call; the other takes a finished set, which suits many dogs
 * of one skin. The children get their DogRig names here, and the clips added to the animator
 * address the pieces by those names.
 */
#include "scenes/hideandseek/DogFigure.h"

#include "core/UserData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/dog/DogMeshes.h"
#include "scenes/dog/DogRig.h"
#include "scenes/hideandseek/DogFigureClips.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Scene;
using platform::Vec3;

namespace {

using MeshPtr = std::shared_ptr<const platform::Mesh>;

// Half a turn about y: the home dog faces -z, these face +z.
Vec3 turned(const Vec3& p) { return Vec3(-p.x, p.y, -p.z); }

// Works on a copy, so the source mesh keeps its own direction. The point (1, 2, 3) becomes (-1, 2,
// -3); flipping two axes is a rotation and not a mirror image, so the triangles keep their facing.
MeshPtr turned(const MeshPtr& mesh) {
    auto copy = std::make_shared<platform::Mesh>(*mesh);
    std::vector<Vec3> vertices = copy->vertices();
    std::vector<Vec3> normals = copy->normals();
    for (Vec3& v : vertices)
        v = turned(v);
    for (Vec3& n : normals)
        n = turned(n);
    copy->setVertices(std::move(vertices));
    copy->setNormals(std::move(normals));
    // The edit dropped the coarser levels; they turn the same way.
    std::vector<platform::Mesh::Coarser> levels = mesh->coarser();
    // Each coarser mesh goes through this same function, which also turns any levels of its own.
    // The list comes from the source mesh, and a level without a mesh is kept as it is.
    for (platform::Mesh::Coarser& level : levels)
        if (level.mesh) level.mesh = turned(level.mesh);
    copy->setCoarser(std::move(levels));
    return copy;
}

// Takes the position in the home dog's directions and turns it here, so callers pass DogRig pivots
// unchanged. A position turned beforehand would end up back where it started.
GameObject& figurePiece(Scene& scene, GameObject& parent, std::string name, const MeshPtr& mesh,
                        std::shared_ptr<Material> material, const Vec3& at) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(turned(at));
    o.addComponent<platform::MeshFilter>().mesh = mesh;
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    return o;
}

std::shared_ptr<Material> flat(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

} // namespace

// The values fill Looks by position: coat, head, detail. White leaves the meshes' vertex colours
// as they are.
DogFigure::Looks DogFigure::normal(const DogLook& look) {
    return Looks{flat(look.name + "Coat", Color(1.0f)), flat(look.name + "Head", Color(1.0f)),
                 flat(look.name + "Detail", Color(1.0f))};
}

// The red tints match those in FormLooks::make, so a change of shade belongs in both places. The
// detail stays white.
DogFigure::Looks DogFigure::demon(const DogLook& look) {
    return Looks{flat(look.name + "DemonCoat", Color(0.78f, 0.16f, 0.2f, 1.0f)),
                 flat(look.name + "DemonHead", Color(0.84f, 0.22f, 0.24f, 1.0f)),
                 flat(look.name + "Detail", Color(1.0f))};
}

DogLook DogFigure::currentSkin() {
    // Without a UserData instance, or with any index other than 1, the choice falls to the pug.
    const bool shiba = UserData::Instance && UserData::Instance->characterIndex == 1;
    return shiba ? DogLook::shiba() : DogLook::pug();
}

DogLook DogFigure::blank() {
    // Starting from the shiba gives every field not set below a usable value. The new name ends up
    // in the names of the materials.
    DogLook look = DogLook::shiba();
    look.name = "Bot";
    look.coat = Color(0.96f, 0.96f, 0.96f, 1.0f);
    look.belly = Color(1.0f);
    look.muzzle = Color(1.0f);
    look.cheeks = Color(1.0f);
    look.ears = Color(0.9f, 0.9f, 0.9f, 1.0f);
    look.paws = Color(1.0f);
    look.brows = Color(1.0f);
    look.tailTip = Color(1.0f);
    return look;
}

// Makes new turned copies on each call, so keep the result when several figures are to share
// meshes.
DogFigure::Pieces DogFigure::piecesOf(const DogLook& look) {
    Pieces p;
    p.shadow = turned(DogMeshes::shadow());
    p.torso = turned(DogMeshes::torso(look));
    p.head = turned(DogMeshes::head(look));
    p.brows = turned(DogMeshes::brows(look));
    // The sign picks the side: -1 for the right arm, +1 for the left. The leg needs no such pair,
    // as one mesh serves both hips.
    p.rightArm = turned(DogMeshes::arm(look, -1.0f));
    p.leftArm = turned(DogMeshes::arm(look, 1.0f));
    p.leg = turned(DogMeshes::leg(look));
    p.tail = turned(DogMeshes::tail(look));
    // The eyes look along their own +z, which is now the dog's forward.
    p.eye = DogMeshes::trackingEye();
    for (int i = 0; i < 3; ++i)
        p.hipParts[static_cast<std::size_t>(i)] = turned(DogMeshes::hipPart(look, i));
    return p;
}

GameObject& DogFigure::build(Scene& scene, GameObject& parent, std::string name, const DogLook& look,
                             const Looks& looks, float scale) {
    return build(scene, parent, std::move(name), look, piecesOf(look), looks, scale);
}

GameObject& DogFigure::build(Scene& scene, GameObject& parent, std::string name, const DogLook& look,
                             const Pieces& pieces, const Looks& looks, float scale) {
    GameObject& model = scene.createObject(std::move(name), &parent);
    // The scale sits on the root, so the pivots below it can stay in unscaled units.
    model.transform().setLocalScale(Vec3(scale));
    DogFigureClips::addTo(model.addComponent<platform::Animator>());

    // Children 0 and 1 are no body surfaces: tints and forms leave them alone.
    GameObject& effects = scene.createObject(DogRig::kEffects, &model);
    auto shade = flat(look.name + "Shadow", Color(0.1f, 0.05f, 0.0f, 0.22f));
    shade->unlit = true;
    // Raised by 0.02 so the shadow does not flicker against a floor at the same height.
    figurePiece(scene, effects, "Shadow", pieces.shadow, shade, Vec3(0.0f, 0.02f, 0.0f));
    // Stays empty here, but must be created before the body so that the pieces start at child 2.
    scene.createObject(DogRig::kVolumes, &model);

    GameObject& body = figurePiece(scene, model, DogRig::kBody, pieces.torso, looks.coat, DogRig::kBodyPivot);
    figurePiece(scene, model, DogRig::kHead, pieces.head, looks.head, DogRig::kHeadPivot);
    // This node draws the brows and carries both eyes. It shares the head's pivot, and the clips
    // give it the head's rotation, so the face moves as one.
    GameObject& eye = figurePiece(scene, model, DogRig::kEye, pieces.brows, looks.detail, DogRig::kHeadPivot);
    figurePiece(scene, model, DogRig::kRightArm, pieces.rightArm, looks.coat, DogRig::kRightShoulder);
    figurePiece(scene, model, DogRig::kLeftArm, pieces.leftArm, looks.coat, DogRig::kLeftShoulder);
    figurePiece(scene, model, DogRig::kRightLeg, pieces.leg, looks.coat, DogRig::kRightHip);
    figurePiece(scene, model, DogRig::kLeftLeg, pieces.leg, looks.coat, DogRig::kLeftHip);
    figurePiece(scene, model, DogRig::kTail, pieces.tail, looks.coat, DogRig::kTailRoot);

    // Hanging under the body, the belly patches follow its turns and its breathing scale.
    GameObject& hip = scene.createObject("Hip", &body);
    hip.transform().setLocalPosition(turned(DogRig::kHipInBody));
    for (int i = 0; i < 3; ++i)
        figurePiece(scene, hip, "Belly" + std::to_string(i), pieces.hipParts[static_cast<std::size_t>(i)],
                    looks.detail, Vec3(0.0f));
    const Vec3 eyes[2] = {DogRig::kRightEye, DogRig::kLeftEye};
    for (int i = 0; i < 2; ++i) {
        GameObject& e = scene.createObject("Eye" + std::to_string(i + 1), &eye);
        // Only the place is turned, since the eye mesh already looks the right way. Index 0, the
        // right eye, becomes "Eye1" and the left "Eye2".
        e.transform().setLocalPosition(turned(eyes[i]));
        e.addComponent<platform::MeshFilter>().mesh = pieces.eye;
        e.addComponent<platform::MeshRenderer>().setMaterial(looks.detail);
    }
    return model;
}
