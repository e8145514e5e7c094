/*
 * Fills in the colour and shape choices of the two skins as plain values. Each function starts
 * from the struct's defaults and overwrites every field, so a field added later must be set in
 * both or it silently keeps its default.
 */
#include "scenes/dog/DogLook.h"

using platform::Color;

DogLook DogLook::pug() {
    DogLook look;
    look.name = "Pug";
    look.coat = Color(0.93f, 0.74f, 0.48f, 1.0f);
    look.belly = Color(0.98f, 0.85f, 0.62f, 1.0f);
    look.muzzle = Color(0.2f, 0.16f, 0.15f, 1.0f);
    // Same colour as the coat, so the cheeks blend into the face and only the muzzle forms the
    // dark mask.
    look.cheeks = Color(0.93f, 0.74f, 0.48f, 1.0f);
    look.ears = Color(0.22f, 0.17f, 0.16f, 1.0f);
    look.innerEar = Color(0.3f, 0.23f, 0.21f, 1.0f);
    look.nose = Color(0.08f, 0.06f, 0.06f, 1.0f);
    look.paws = Color(0.88f, 0.68f, 0.44f, 1.0f);
    look.brows = Color(0.55f, 0.4f, 0.28f, 1.0f);
    look.tailTip = Color(0.88f, 0.68f, 0.44f, 1.0f);
    look.blush = Color(1.0f, 0.55f, 0.62f, 1.0f);
    look.earShape = Ears::Folded;
    look.tail = Tail::Curl;
    look.flatFace = true;
    look.wrinkles = true;
    return look;
}

DogLook DogLook::shiba() {
    DogLook look;
    look.name = "Shiba";
    look.coat = Color(0.93f, 0.5f, 0.22f, 1.0f);
    // This cream is repeated for muzzle, cheeks, paws and tail tip; change them together to keep
    // the markings matched.
    look.belly = Color(0.99f, 0.96f, 0.9f, 1.0f);
    look.muzzle = Color(0.99f, 0.96f, 0.9f, 1.0f);
    look.cheeks = Color(0.99f, 0.96f, 0.9f, 1.0f);
    look.ears = Color(0.93f, 0.5f, 0.22f, 1.0f);
    look.innerEar = Color(0.99f, 0.88f, 0.8f, 1.0f);
    look.nose = Color(0.1f, 0.08f, 0.08f, 1.0f);
    look.paws = Color(0.99f, 0.96f, 0.9f, 1.0f);
    look.brows = Color(0.99f, 0.92f, 0.78f, 1.0f);
    look.tailTip = Color(0.99f, 0.96f, 0.9f, 1.0f);
    look.blush = Color(1.0f, 0.64f, 0.66f, 1.0f);
    look.earShape = Ears::Pointed;
    look.tail = Tail::Sickle;
    look.flatFace = false;
    look.wrinkles = false;
    return look;
}
