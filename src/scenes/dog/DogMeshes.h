#pragma once
// The meshes of one pet skin, each in its piece's own space (about the pivots of DogRig) and
// painted with vertex colours from the skin's look.

#include "platform/render/Mesh.h"
#include "scenes/dog/DogLook.h"

#include <memory>

class DogMeshes {
public:
    using MeshPtr = std::shared_ptr<const platform::Mesh>;

    [[nodiscard]] static MeshPtr torso(const DogLook& look);
    /// The three weight parts below the hip: 0 belly, 1 chest fluff, 2 rump.
    [[nodiscard]] static MeshPtr hipPart(const DogLook& look, int index);
    /// The skull with snout, nose, cheeks and ears.
    [[nodiscard]] static MeshPtr head(const DogLook& look);
    /// Brows or wrinkles: the eye piece's own surface.
    [[nodiscard]] static MeshPtr brows(const DogLook& look);
    /// A tracking eye, looking along its local +z.
    [[nodiscard]] static MeshPtr trackingEye();
    /// A resting eye: a flat disc facing -z, mapped onto the eye half of the skin atlas.
    [[nodiscard]] static MeshPtr restingEye();
    /// An arm with its paw; side -1 is the dog's right, +1 its left.
    [[nodiscard]] static MeshPtr arm(const DogLook& look, float side);
    /// A hind leg with its foot.
    [[nodiscard]] static MeshPtr leg(const DogLook& look);
    [[nodiscard]] static MeshPtr tail(const DogLook& look);
    /// The soft shadow under the dog.
    [[nodiscard]] static MeshPtr shadow();
    /// A muddy splotch, flat along its local z.
    [[nodiscard]] static MeshPtr dirt();
    /// A fly with its two wings.
    [[nodiscard]] static MeshPtr fly();
    /// A dumbbell held across a paw (its bar along x).
    [[nodiscard]] static MeshPtr dumbbell();
};
