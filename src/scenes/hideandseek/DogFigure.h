#pragma once
// A light pet model for the mini-games: the home scene's dog pieces turned to face +z, with
// an animator holding "Idle" and "Walk_Animation" (clips that key the pieces, never the model
// itself, so code may turn the model). Children: 0 effects (the shadow), 1 an empty holder,
// then the body pieces, each with its own renderer. The feet stand on the model's origin.

#include "scenes/dog/DogLook.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class GameObject;
class Mesh;
class Scene;
struct Material;
} // namespace platform

class DogFigure {
public:
    /// Height of the dog at scale 1, in world units.
    static constexpr float kHeight = 4.3f;

    /// What the pieces are drawn with.
    struct Looks {
        /// The torso, limbs and tail.
        std::shared_ptr<platform::Material> coat;
        /// The head.
        std::shared_ptr<platform::Material> head;
        /// Eyes and belly patches, which keep their colours in every form.
        std::shared_ptr<platform::Material> detail;
    };

    /// The normal looks of a skin.
    [[nodiscard]] static Looks normal(const DogLook& look);
    /// The demon looks of a skin: every piece glows red.
    [[nodiscard]] static Looks demon(const DogLook& look);
    /// The skin the player has chosen (0 the pug, 1 the shiba).
    [[nodiscard]] static DogLook currentSkin();
    /// A plain white dog that a tint colours through and through.
    [[nodiscard]] static DogLook blank();

    /// The meshes of a skin's pieces, turned. Figures built from the same pieces share them, so
    /// the renderer draws each piece of all of them in one call.
    struct Pieces {
        using MeshPtr = std::shared_ptr<const platform::Mesh>;
        MeshPtr shadow, torso, head, brows, rightArm, leftArm, leg, tail, eye;
        std::array<MeshPtr, 3> hipParts;
    };
    [[nodiscard]] static Pieces piecesOf(const DogLook& look);

    /// The model as a child of `parent`; `scale` sizes the whole dog.
    static platform::GameObject& build(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                       const DogLook& look, const Looks& looks, float scale);
    /// The same with pieces made before (`look` names the shadow's material).
    static platform::GameObject& build(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                       const DogLook& look, const Pieces& pieces, const Looks& looks,
                                       float scale);
};
