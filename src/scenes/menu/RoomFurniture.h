#pragma once
// What furnishes each room, in the colours of one skin variant. Everything stands inside the
// room shell: back wall at z = 5.4, side walls at x = ±5.15, floor at y = 0; the pet stands at
// the centre and the toilet seat sits at (-4, 0.3, 1.25), its tank against the left wall.

#include "platform/math/Math.h"

class PropKit;

/// The colours of one room variant.
struct RoomPalette {
    platform::Color wallA{1.0f};
    platform::Color wallB{1.0f};
    platform::Color floor{0.85f, 0.65f, 0.45f, 1.0f};
    /// The big piece of the room (sofa, cabinets, tiles, blanket, mat).
    platform::Color main{1.0f};
    platform::Color second{1.0f};
    platform::Color accent{1.0f};
    /// Frames, skirting, the white of appliances.
    platform::Color trim{0.98f, 0.97f, 0.94f, 1.0f};
    platform::Color wood{0.72f, 0.5f, 0.32f, 1.0f};
};

class RoomFurniture {
public:
    /// Sofa, TV on its cabinet, round rug, floor lamp, plant, picture, a toy ball.
    static void livingRoom(PropKit& kit, const RoomPalette& p);
    /// Counter with sink and stove, wall cabinets, a tall fridge, the dog's bowl.
    static void kitchen(PropKit& kit, const RoomPalette& p);
    /// Bathtub with bubbles and a duck, the toilet, a sink with mirror, towels, a mat.
    static void bathroom(PropKit& kit, const RoomPalette& p);
    /// Bed with blanket and pillow, nightstand with lamp, a round rug, a shelf.
    static void bedroom(PropKit& kit, const RoomPalette& p);
    /// Exercise mat, dumbbell rack, treadmill, punching bag, gym ball, poster.
    static void gym(PropKit& kit, const RoomPalette& p);

    /// A window frame with a cross and a sill around a hole in the back wall.
    static void windowFrame(PropKit& kit, const RoomPalette& p, platform::Vec2 centre, platform::Vec2 size);
};
