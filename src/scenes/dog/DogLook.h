#pragma once
// What tells the two pet skins apart: colours, ears, snout and tail. Both skins share one rig
// (piece names, pivots and proportions), so every animation clip fits either of them.

#include "platform/math/Math.h"

#include <string>

struct DogLook {
    enum class Ears { Folded, Pointed };
    enum class Tail { Curl, Sickle };

    /// The skin's object name and its form materials' prefix.
    std::string name = "Dog";
    platform::Color coat{0.9f, 0.75f, 0.5f, 1.0f};
    /// Belly, chest and inner legs.
    platform::Color belly{0.98f, 0.92f, 0.8f, 1.0f};
    /// The snout (the pug's is its black mask).
    platform::Color muzzle{0.98f, 0.95f, 0.88f, 1.0f};
    /// Cheek puffs and the lower face.
    platform::Color cheeks{0.98f, 0.95f, 0.88f, 1.0f};
    platform::Color ears{0.9f, 0.75f, 0.5f, 1.0f};
    platform::Color innerEar{0.98f, 0.8f, 0.75f, 1.0f};
    platform::Color nose{0.12f, 0.1f, 0.1f, 1.0f};
    platform::Color paws{0.98f, 0.95f, 0.88f, 1.0f};
    /// Eyebrow marks (the shiba's dots) or forehead wrinkles (the pug's).
    platform::Color brows{0.98f, 0.92f, 0.78f, 1.0f};
    platform::Color tailTip{0.98f, 0.95f, 0.88f, 1.0f};
    platform::Color blush{1.0f, 0.62f, 0.66f, 1.0f};
    Ears earShape = Ears::Pointed;
    Tail tail = Tail::Sickle;
    /// A short, flat face with a pink tongue tip instead of a long snout.
    bool flatFace = false;
    /// Wrinkles across the forehead instead of two eyebrow dots.
    bool wrinkles = false;

    /// Skin 0: fawn with a black mask and black folded ears, a tight curly tail.
    [[nodiscard]] static DogLook pug();
    /// Skin 1: orange-red with white cheeks and chest, pointy ears, a tail curled over the back.
    [[nodiscard]] static DogLook shiba();
};
