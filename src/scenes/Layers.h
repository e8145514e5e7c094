#pragma once
// The physics layers of the game's scenes, in one place so that masks and volumes agree.

#include "platform/physics/Physics.h"

class Layers {
public:
    /// Everything without a special role: floors, walls, furniture.
    static constexpr int kDefault = 0;
    /// The pet's touch volume: the parts a finger can hold and soap can cover.
    static constexpr int kPetTouch = 8;
    /// The pet's head volume (tag "CharacterHead"), where dropped food is eaten.
    static constexpr int kPetHead = 9;
    /// The invisible surface behind the kitchen that a dragged food slides along.
    static constexpr int kFoodDrag = 10;
    /// Soap bubbles in the bathroom.
    static constexpr int kSoap = 11;
    /// Pieces of a burst pet.
    static constexpr int kBodyPieces = 12;
    /// Hide and seek: the walls that block the view cones.
    static constexpr int kHideWall = 20;
    /// Hide and seek: the bots.
    static constexpr int kHideBot = 21;
    /// Hide and seek: the player's pet.
    static constexpr int kHidePet = 22;
    /// Hide and seek: the computer seeker (no cone looks for it).
    static constexpr int kHideSeeker = 23;

    /// What the pet's touch ray tests.
    static constexpr int kPetTouchMask = platform::Physics::layerBit(kPetTouch);
    /// What the feeding drag ray tests: the head and the surface behind it.
    static constexpr int kFoodDragMask =
        platform::Physics::layerBit(kPetHead) | platform::Physics::layerBit(kFoodDrag);
    /// What the washing ray tests: the pet's parts and the bubbles on them.
    static constexpr int kWashMask =
        platform::Physics::layerBit(kPetTouch) | platform::Physics::layerBit(kSoap);
    /// What the seeking pet's cone looks for.
    static constexpr int kPetConeTargets = platform::Physics::layerBit(kHideBot);
    /// What the computer seeker's cone looks for: the bots and the pet.
    static constexpr int kSeekerConeTargets =
        platform::Physics::layerBit(kHideBot) | platform::Physics::layerBit(kHidePet);
    /// What blocks a view cone.
    static constexpr int kViewBlockers = platform::Physics::layerBit(kHideWall);

    /// The tag of the head volume.
    static constexpr const char* kHeadTag = "CharacterHead";
};
