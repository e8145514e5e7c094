/*
 * Assembles the furniture of five rooms and the window frames from the primitive shapes of a
 * PropKit, coloured by a RoomPalette plus a few fixed colours. The floor is at y = 0 and z grows
 * towards the back wall, so a smaller z is nearer the viewer. Larger pieces have an anchor point
 * to which their parts are added as offsets, so moving the anchor moves the whole piece. Flat
 * details are layered by small steps in depth or height, which keeps one face from coinciding with
 * the next. The functions share only constants and small helpers and keep no state between calls.
 */
#include "scenes/menu/RoomFurniture.h"

#include "scenes/kit/PropKit.h"

#include <cmath>

using platform::Color;
using platform::Vec2;
using platform::Vec3;

namespace {

using Finish = PropKit::Finish;

// Pieces on the wall subtract from this to come forward into the room. A box with its back flush
// to the wall is centred half its depth in front, as the skirting is: 0.03 for a depth of 0.06.
constexpr float kWall = 5.4f; // the back wall's face

// Factors above 1 lighten and those below 1 darken, while alpha stays as it is. The result is not
// clamped: 0.95 times 1.12 gives 1.064.
Color shade(const Color& c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

const Color kDark(0.2f, 0.2f, 0.24f, 1.0f);
const Color kSteel(0.76f, 0.78f, 0.82f, 1.0f);
const Color kLeaf(0.35f, 0.72f, 0.4f, 1.0f);
const Color kFurnitureWhite(0.98f, 0.98f, 0.97f, 1.0f);

// A picture frame hanging on the back wall, its canvas in `canvas`.
void frame(PropKit& kit, Vec2 centre, Vec2 size, const Color& border, const Color& canvas) {
    kit.box(Vec3(centre.x, centre.y, kWall - 0.04f), Vec3(size.x, size.y, 0.08f), border);
    // The canvas reaches from 0.07 to 0.11 in front of the wall and the border only to 0.08, so
    // the canvas stands 0.03 proud. Being 0.22 smaller, it leaves 0.11 of border on each side.
    // Whatever is put on the picture has to reach past 0.11.
    kit.box(Vec3(centre.x, centre.y, kWall - 0.09f), Vec3(size.x - 0.22f, size.y - 0.22f, 0.04f), canvas);
}

// A cartoon bone lying along x.
void bone(PropKit& kit, const Vec3& c, float length, const Color& color, const Vec3& euler = Vec3(0.0f)) {
    // An unrotated capsule stands along y, so the extra 90 degrees lay the shaft along x. The
    // knobs below follow `euler.z` alone: an x or y angle would turn the shaft and leave them
    // behind.
    kit.capsule(c, 0.08f * length, length, color, Vec3(euler.x, euler.y, euler.z + 90.0f));
    const float half = length * 0.5f;
    const float a = glm::radians(euler.z);
    const Vec3 along(std::cos(a), std::sin(a), 0.0f);
    const Vec3 across(-std::sin(a), std::cos(a), 0.0f);
    // `s` picks the end and `t` the side of the shaft. At length 0.9 the knobs sit 0.45 along and
    // 0.09 across from the centre with a radius of 0.126, so the two at one end overlap and read
    // as a single cleft knob.
    for (float s : {-1.0f, 1.0f})
        for (float t : {-1.0f, 1.0f})
            kit.ball(c + along * (s * half) + across * (t * 0.1f * length), Vec3(0.14f * length), color);
}

void pottedPlant(PropKit& kit, const Vec3& at, float size) {
    // Shapes are placed by their centre, so half the pot's height as offset rests it on `at`.
    // Offsets and radii all scale with `size`, which keeps the proportions.
    kit.cylinder(at + Vec3(0.0f, 0.35f * size, 0.0f), 0.35f * size, 0.7f * size,
                 Color(0.85f, 0.45f, 0.3f, 1.0f));
    kit.cylinder(at + Vec3(0.0f, 0.72f * size, 0.0f), 0.4f * size, 0.1f * size,
                 Color(0.78f, 0.4f, 0.27f, 1.0f));
    const Vec3 leaves[] = {{0.0f, 1.35f, 0.0f},
                           {-0.35f, 1.1f, 0.05f},
                           {0.35f, 1.15f, -0.05f},
                           {0.1f, 1.7f, 0.1f},
                           {-0.2f, 1.55f, -0.15f}};
    // Before scaling, the lowest leaf reaches down to 1.1 - 0.3 = 0.8, just above the rim's top at
    // 0.77, and neighbouring leaves overlap into one bush.
    for (const Vec3& l : leaves)
        kit.ball(at + l * size, Vec3(0.36f, 0.3f, 0.36f) * size, kLeaf);
}

// A dumbbell with its bar along x.
void dumbbell(PropKit& kit, const Vec3& centre, float length, const Color& plates) {
    const Color steel(0.75f, 0.77f, 0.8f, 1.0f);
    const float half = length * 0.5f;
    kit.cylinder(centre, 0.06f, length, steel, Vec3(0.0f, 0.0f, 90.0f));
    // Only the plates' positions scale with the length; their radii and widths are fixed. At
    // length 0.62 the small plate is centred at 0.285 and ends at 0.335, past the bar's end at
    // 0.31. At 1.2 it ends at 0.602, barely past 0.6, so a longer bar would show its ends.
    for (float side : {-1.0f, 1.0f}) {
        kit.cylinder(centre + Vec3(side * half * 0.7f, 0.0f, 0.0f), 0.2f, 0.14f, plates,
                     Vec3(0.0f, 0.0f, 90.0f));
        kit.cylinder(centre + Vec3(side * half * 0.92f, 0.0f, 0.0f), 0.15f, 0.1f, plates,
                     Vec3(0.0f, 0.0f, 90.0f));
    }
}

} // namespace

// `c` is the centre and `s` the size of the opening, and the four outer bars lie wholly outside
// it. The top and bottom bars are longer by `t` at each end to fill the corners: an opening 3 wide
// gets bars of 3.32. They start 0.15 in front of the wall's face and run 0.35 behind it. Two thin
// bars cross in the middle, and a sill reaches further into the room.
void RoomFurniture::windowFrame(PropKit& kit, const RoomPalette& p, Vec2 c, Vec2 s) {
    const float t = 0.16f;
    const float z = kWall + 0.1f;
    kit.box(Vec3(c.x, c.y + s.y * 0.5f + t * 0.5f, z), Vec3(s.x + 2.0f * t, t, 0.5f), p.trim);
    kit.box(Vec3(c.x, c.y - s.y * 0.5f - t * 0.5f, z), Vec3(s.x + 2.0f * t, t, 0.5f), p.trim);
    kit.box(Vec3(c.x - s.x * 0.5f - t * 0.5f, c.y, z), Vec3(t, s.y, 0.5f), p.trim);
    kit.box(Vec3(c.x + s.x * 0.5f + t * 0.5f, c.y, z), Vec3(t, s.y, 0.5f), p.trim);
    kit.box(Vec3(c.x, c.y, z + 0.05f), Vec3(0.08f, s.y, 0.08f), p.trim);
    kit.box(Vec3(c.x, c.y, z + 0.05f), Vec3(s.x, 0.08f, 0.08f), p.trim);
    kit.box(Vec3(c.x, c.y - s.y * 0.5f - t, kWall - 0.12f), Vec3(s.x + 0.7f, 0.12f, 0.35f), p.trim);
}

void RoomFurniture::livingRoom(PropKit& kit, const RoomPalette& p) {
    // The sofa against the back wall on the left.
    const Vec3 sofa(-2.9f, 0.0f, 4.4f);
    kit.box(sofa + Vec3(0.0f, 0.55f, -0.1f), Vec3(3.8f, 0.7f, 1.5f), p.main);
    // Each cushion is 1.72 wide and centred 0.88 from the middle, which leaves a seam of 0.04
    // between them. Their undersides sink 0.02 into the base, so no gap shows.
    for (float x : {-0.88f, 0.88f})
        kit.box(sofa + Vec3(x, 1.05f, -0.2f), Vec3(1.72f, 0.34f, 1.25f), shade(p.main, 1.08f));
    kit.box(sofa + Vec3(0.0f, 1.45f, 0.5f), Vec3(3.8f, 1.6f, 0.45f), p.main);
    for (float x : {-1.95f, 1.95f})
        kit.box(sofa + Vec3(x, 0.85f, -0.1f), Vec3(0.42f, 1.0f, 1.55f), shade(p.main, 0.92f));
    kit.ball(sofa + Vec3(-1.3f, 1.55f, 0.1f), Vec3(0.42f, 0.38f, 0.16f), p.second, Vec3(0.0f, 0.0f, 12.0f));
    kit.ball(sofa + Vec3(1.2f, 1.5f, 0.1f), Vec3(0.38f, 0.34f, 0.16f), p.accent, Vec3(0.0f, 0.0f, -10.0f));
    // Feet stand only near the front edge and fill the 0.2 between the floor and the underside of
    // the base.
    for (float x : {-1.7f, 1.7f})
        kit.cylinder(sofa + Vec3(x, 0.1f, -0.7f), 0.08f, 0.2f, p.wood);

    // The TV on a low cabinet on the right.
    const Vec3 tv(3.1f, 0.0f, 4.75f);
    kit.box(tv + Vec3(0.0f, 0.5f, 0.0f), Vec3(2.9f, 1.0f, 1.0f), p.wood);
    for (float x : {-0.7f, 0.7f}) {
        // The cabinet's front face is at -0.5, so a door centred at -0.51 and 0.04 thick shows
        // 0.03 of itself. The knobs use 0.3 of the door's x, which brings them to 0.21 either side
        // of the middle, where the doors meet.
        kit.box(tv + Vec3(x, 0.5f, -0.51f), Vec3(1.3f, 0.8f, 0.04f), shade(p.wood, 1.12f));
        kit.ball(tv + Vec3(x * 0.3f, 0.5f, -0.55f), Vec3(0.05f), kSteel);
    }
    kit.box(tv + Vec3(0.0f, 1.12f, 0.2f), Vec3(0.5f, 0.24f, 0.3f), kDark);
    kit.box(tv + Vec3(0.0f, 2.05f, 0.25f), Vec3(2.5f, 1.55f, 0.16f), kDark);
    // The picture is built in layers, each centred 0.01 nearer the viewer than the one before: sky
    // at 0.16, grass at 0.15, sun at 0.14 and bone at 0.13. Changing the order of these depths
    // would hide one behind another.
    kit.box(tv + Vec3(0.0f, 2.08f, 0.16f), Vec3(2.25f, 1.3f, 0.02f), Color(0.45f, 0.76f, 0.98f, 1.0f),
            Vec3(0.0f), Finish::Glow);
    kit.box(tv + Vec3(0.0f, 1.6f, 0.15f), Vec3(2.25f, 0.36f, 0.02f), Color(0.5f, 0.85f, 0.45f, 1.0f),
            Vec3(0.0f), Finish::Glow);
    kit.ball(tv + Vec3(0.65f, 2.45f, 0.14f), Vec3(0.2f, 0.2f, 0.01f), Color(1.0f, 0.92f, 0.45f, 1.0f),
             Vec3(0.0f), Finish::Glow);
    bone(kit, tv + Vec3(-0.35f, 1.95f, 0.13f), 0.7f, Color(1.0f, 0.98f, 0.92f, 1.0f));

    // A round rug under the pet.
    kit.cylinder(Vec3(0.0f, 0.012f, 0.5f), 3.0f, 0.024f, p.second);
    // The three discs are equally thick, but each centre is 0.008 higher, so their tops lie at
    // 0.024, 0.032 and 0.04. At equal heights the overlapping faces would flicker. The shrinking
    // radii leave the lower discs visible as rings.
    kit.cylinder(Vec3(0.0f, 0.02f, 0.5f), 2.35f, 0.024f, p.trim);
    kit.cylinder(Vec3(0.0f, 0.028f, 0.5f), 2.1f, 0.024f, p.accent);

    // A floor lamp in the left corner, a plant on the right.
    const Vec3 lamp(-4.5f, 0.0f, 2.0f);
    kit.cylinder(lamp + Vec3(0.0f, 0.06f, 0.0f), 0.35f, 0.12f, kDark);
    kit.cylinder(lamp + Vec3(0.0f, 1.8f, 0.0f), 0.05f, 3.5f, kDark);
    kit.cylinder(lamp + Vec3(0.0f, 3.6f, 0.0f), 0.5f, 0.6f, p.second);
    kit.cylinder(lamp + Vec3(0.0f, 3.92f, 0.0f), 0.42f, 0.04f, shade(p.second, 0.9f));
    // The bulb reaches down to 3.15 and the lampshade ends at 3.3, so the lowest 0.15 shows
    // beneath it.
    kit.ball(lamp + Vec3(0.0f, 3.35f, 0.0f), Vec3(0.2f), Color(1.0f, 0.95f, 0.7f, 1.0f), Vec3(0.0f),
             Finish::Glow);
    pottedPlant(kit, Vec3(4.55f, 0.0f, 2.6f), 1.1f);

    // A picture of a bone above the sofa, a ball on the floor.
    frame(kit, Vec2(-2.9f, 4.6f), Vec2(1.7f, 1.2f), p.wood, p.accent);
    bone(kit, Vec3(-2.9f, 4.6f, kWall - 0.14f), 0.9f, kFurnitureWhite, Vec3(0.0f, 0.0f, 15.0f));
    kit.ball(Vec3(2.4f, 0.36f, -1.6f), Vec3(0.36f), Color(0.95f, 0.3f, 0.3f, 1.0f));
    // The ring shares the ball's centre and radius, so the outer half of its tube stands out as a
    // stripe. Both lines need the same position if the ball moves.
    kit.torus(Vec3(2.4f, 0.36f, -1.6f), 0.36f, 0.06f, kFurnitureWhite, Vec3(70.0f, 0.0f, 20.0f));
    // The skirting board: the kitchen, bedroom and gym end with the same line, while the bathroom
    // has none.
    kit.box(Vec3(0.0f, 0.1f, kWall - 0.03f), Vec3(10.3f, 0.2f, 0.06f), p.trim);
}

void RoomFurniture::kitchen(PropKit& kit, const RoomPalette& p) {
    // The counter along the back wall: cabinets, worktop, sink and stove.
    const float front = kWall - 1.0f;
    kit.box(Vec3(-1.6f, 0.78f, kWall - 0.5f), Vec3(7.1f, 1.56f, 1.0f), shade(p.main, 0.9f));
    // Door centres run from -4.55 to 0.97 in steps of 1.38, and a width of 1.22 leaves gaps of
    // 0.16 through which the darker cabinet body shows.
    for (int i = 0; i < 5; ++i) {
        const float x = -4.55f + 1.38f * static_cast<float>(i);
        kit.box(Vec3(x, 0.82f, front - 0.02f), Vec3(1.22f, 1.3f, 0.06f), p.main);
        kit.capsule(Vec3(x + 0.4f, 1.15f, front - 0.08f), 0.04f, 0.34f, kSteel);
    }
    // The worktop lies exactly on the cabinets' top at 1.56 and overhangs them by 0.07 in front
    // and 0.1 at each end.
    kit.box(Vec3(-1.6f, 1.64f, kWall - 0.52f), Vec3(7.3f, 0.16f, 1.1f), p.trim);
    kit.box(Vec3(-2.6f, 1.69f, kWall - 0.5f), Vec3(1.5f, 0.06f, 0.7f), Color(0.55f, 0.7f, 0.82f, 1.0f));
    kit.cylinder(Vec3(-2.6f, 2.0f, kWall - 0.1f), 0.06f, 0.6f, kSteel);
    kit.capsule(Vec3(-2.6f, 2.3f, kWall - 0.3f), 0.05f, 0.5f, kSteel, Vec3(90.0f, 0.0f, 0.0f));
    // The pot below is placed by hand at x = 0.9 with its base at 1.775, just over this hot
    // plate's top at 1.77, so moving the plates means moving the pot as well.
    for (float x : {-0.1f, 0.9f}) {
        kit.cylinder(Vec3(x, 1.74f, kWall - 0.5f), 0.32f, 0.06f, kDark);
        kit.torus(Vec3(x, 1.77f, kWall - 0.5f), 0.22f, 0.03f, Color(0.95f, 0.45f, 0.2f, 1.0f));
    }
    // The oven front starts where the door fronts end, 0.05 before `front`, and so covers parts of
    // the last two doors.
    kit.box(Vec3(0.4f, 0.75f, front - 0.07f), Vec3(1.6f, 0.7f, 0.04f), kDark);
    // A pot on the stove, a bowl of fruit by the sink.
    kit.cylinder(Vec3(0.9f, 2.0f, kWall - 0.5f), 0.3f, 0.45f, p.accent);
    kit.capsule(Vec3(0.9f, 2.25f, kWall - 0.5f), 0.04f, 0.4f, kDark, Vec3(0.0f, 0.0f, 90.0f));
    kit.ball(Vec3(-4.2f, 1.85f, kWall - 0.5f), Vec3(0.42f, 0.16f, 0.42f), kFurnitureWhite);
    kit.ball(Vec3(-4.35f, 2.02f, kWall - 0.5f), Vec3(0.17f), Color(0.95f, 0.3f, 0.25f, 1.0f));
    kit.ball(Vec3(-4.05f, 2.0f, kWall - 0.45f), Vec3(0.16f), Color(1.0f, 0.75f, 0.2f, 1.0f));
    kit.ball(Vec3(-4.2f, 2.05f, kWall - 0.62f), Vec3(0.14f), Color(0.5f, 0.8f, 0.3f, 1.0f));

    // Wall cabinets and the hood over the stove.
    kit.box(Vec3(-4.3f, 4.6f, kWall - 0.35f), Vec3(1.6f, 1.5f, 0.7f), p.main);
    kit.box(Vec3(0.4f, 3.9f, kWall - 0.4f), Vec3(1.6f, 0.5f, 0.8f), kSteel);
    kit.box(Vec3(0.4f, 4.8f, kWall - 0.2f), Vec3(0.6f, 1.4f, 0.4f), kSteel);
    // Utensils hang at x = -1.3, -0.75, -0.2 and 0.35 with heads in alternating colours. The
    // quarter turn about x points each head's flat side at the viewer.
    for (int i = 0; i < 4; ++i) {
        const float x = -1.3f + 0.55f * static_cast<float>(i);
        kit.capsule(Vec3(x, 3.1f, kWall - 0.08f), 0.03f, 0.5f, kSteel);
        kit.cylinder(Vec3(x, 2.75f, kWall - 0.12f), 0.13f, 0.1f, i % 2 == 0 ? p.accent : p.second,
                     Vec3(90.0f, 0.0f, 0.0f));
    }

    // The fridge in the right corner, with a few magnets.
    const Vec3 fridge(4.05f, 0.0f, 4.5f);
    kit.box(fridge + Vec3(0.0f, 2.2f, 0.0f), Vec3(1.9f, 4.4f, 1.5f), p.second);
    // This thin line parts the upper door from the lower one, with a handle on each side of it.
    // The front face is at -0.75, so the line, handles and magnets need offsets beyond that to be
    // seen.
    kit.box(fridge + Vec3(0.0f, 3.15f, -0.76f), Vec3(1.8f, 0.04f, 0.04f), shade(p.second, 0.8f));
    kit.capsule(fridge + Vec3(-0.7f, 3.6f, -0.82f), 0.05f, 0.7f, kSteel);
    kit.capsule(fridge + Vec3(-0.7f, 2.3f, -0.82f), 0.05f, 1.0f, kSteel);
    kit.box(fridge + Vec3(0.2f, 2.5f, -0.77f), Vec3(0.3f, 0.3f, 0.04f), p.accent, Vec3(0.0f, 0.0f, 10.0f));
    kit.ball(fridge + Vec3(0.45f, 3.7f, -0.77f), Vec3(0.13f, 0.13f, 0.03f), Color(0.95f, 0.35f, 0.45f, 1.0f));
    kit.box(fridge + Vec3(0.1f, 3.85f, -0.77f), Vec3(0.5f, 0.36f, 0.02f), kFurnitureWhite,
            Vec3(0.0f, 0.0f, -6.0f));

    // The pet's bowl with kibble, and a bone-shaped mat under it.
    const Vec3 bowl(2.3f, 0.0f, -0.9f);
    kit.cylinder(bowl + Vec3(0.0f, 0.015f, 0.0f), 0.95f, 0.03f, p.accent);
    kit.cylinder(bowl + Vec3(0.0f, 0.2f, 0.0f), 0.55f, 0.36f, p.second);
    kit.torus(bowl + Vec3(0.0f, 0.38f, 0.0f), 0.55f, 0.07f, shade(p.second, 0.85f));
    // Seven pieces 0.9 radians apart end at 5.4, which leaves 0.88 to the full circle, so the ring
    // looks evenly filled. `i % 3` lifts them by 0, 0.02 or 0.04 to make the heap uneven.
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        kit.ball(bowl +
                     Vec3(0.28f * std::cos(a), 0.4f + 0.02f * static_cast<float>(i % 3), 0.28f * std::sin(a)),
                 Vec3(0.1f, 0.07f, 0.1f), Color(0.65f, 0.4f, 0.2f, 1.0f));
    }
    kit.box(Vec3(0.0f, 0.1f, kWall - 0.03f), Vec3(10.3f, 0.2f, 0.06f), p.trim);
}

void RoomFurniture::bathroom(PropKit& kit, const RoomPalette& p) {
    // The tub in the right corner, full of bubbles, with a duck on the rim.
    const Vec3 tub(3.1f, 0.0f, 4.3f);
    kit.box(tub + Vec3(0.0f, 0.7f, 0.0f), Vec3(3.9f, 1.3f, 2.1f), kFurnitureWhite);
    // Rounded edges run only along the front and the left end, since the other two sides face the
    // walls.
    kit.capsule(tub + Vec3(0.0f, 1.36f, -1.02f), 0.12f, 3.9f, kFurnitureWhite, Vec3(0.0f, 0.0f, 90.0f));
    kit.capsule(tub + Vec3(-1.92f, 1.36f, 0.0f), 0.12f, 2.1f, kFurnitureWhite, Vec3(90.0f, 0.0f, 0.0f));
    kit.box(tub + Vec3(0.0f, 1.3f, 0.05f), Vec3(3.6f, 0.06f, 1.8f), Color(0.55f, 0.82f, 0.98f, 1.0f),
            Vec3(0.0f), Finish::Glass);
    const Vec3 foam[] = {{-1.2f, 1.45f, -0.3f}, {-0.6f, 1.5f, 0.2f},  {0.0f, 1.42f, -0.4f},
                         {0.6f, 1.52f, 0.3f},   {1.2f, 1.45f, -0.2f}, {-0.2f, 1.55f, 0.5f},
                         {0.9f, 1.4f, -0.6f}};
    // Each foam ball dips below the tub's top at 1.35, so the foam appears to float instead of
    // hovering.
    for (const Vec3& f : foam)
        kit.ball(tub + f, Vec3(0.32f, 0.22f, 0.3f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    for (float x : {-1.7f, 1.7f})
        kit.ball(tub + Vec3(x, 0.08f, -0.9f), Vec3(0.14f), p.accent);
    kit.capsule(tub + Vec3(1.2f, 2.2f, 1.0f), 0.05f, 0.8f, kSteel, Vec3(90.0f, 0.0f, 0.0f));
    kit.cylinder(tub + Vec3(1.2f, 2.2f, 0.55f), 0.2f, 0.1f, kSteel, Vec3(60.0f, 0.0f, 0.0f));
    // The duck is tied to the tub's anchor and sits slightly into the front edge, whose top is at
    // 1.48. Head and beak are offset along x, so it looks to the right.
    const Vec3 duck = tub + Vec3(-1.4f, 1.62f, -1.0f);
    kit.ball(duck, Vec3(0.26f, 0.2f, 0.22f), Color(1.0f, 0.86f, 0.2f, 1.0f));
    kit.ball(duck + Vec3(0.15f, 0.25f, 0.0f), Vec3(0.15f), Color(1.0f, 0.86f, 0.2f, 1.0f));
    kit.ball(duck + Vec3(0.3f, 0.22f, 0.0f), Vec3(0.09f, 0.04f, 0.07f), Color(1.0f, 0.5f, 0.15f, 1.0f));

    // The toilet against the left wall, its seat at (-4, 0.3, 1.25), facing into the room.
    const Vec3 seat(-4.0f, 0.0f, 1.25f);
    kit.cylinder(seat + Vec3(-0.1f, 0.35f, 0.0f), 0.38f, 0.7f, kFurnitureWhite);
    kit.ball(seat + Vec3(0.0f, 0.88f, 0.0f), Vec3(0.72f, 0.38f, 0.58f), kFurnitureWhite);
    kit.cylinder(seat + Vec3(0.0f, 1.14f, 0.0f), 0.52f, 0.08f, Color(0.45f, 0.7f, 0.9f, 1.0f));
    // The last argument stretches the ring by 1.3 along x, the way the toilet faces, to make the
    // seat oval.
    kit.torus(seat + Vec3(0.0f, 1.2f, 0.0f), 0.52f, 0.09f, p.second, Vec3(0.0f), Vec3(1.3f, 1.0f, 1.0f));
    kit.box(seat + Vec3(-0.92f, 1.7f, 0.0f), Vec3(0.45f, 1.2f, 1.15f), kFurnitureWhite);
    kit.box(seat + Vec3(-0.92f, 2.33f, 0.0f), Vec3(0.55f, 0.1f, 1.25f), shade(kFurnitureWhite, 0.96f));
    kit.cylinder(seat + Vec3(-0.92f, 2.4f, 0.0f), 0.1f, 0.06f, kSteel);
    kit.ball(seat + Vec3(-0.6f, 1.8f, 0.0f), Vec3(0.12f, 0.55f, 0.62f), p.second, Vec3(0.0f, 0.0f, -8.0f));
    kit.cylinder(Vec3(-5.0f, 1.9f, -0.2f), 0.22f, 0.34f, kFurnitureWhite, Vec3(90.0f, 0.0f, 0.0f));
    kit.capsule(Vec3(-5.08f, 1.9f, -0.2f), 0.03f, 0.5f, kSteel, Vec3(90.0f, 0.0f, 0.0f));

    // The sink and its mirror between the toilet and the tub.
    const Vec3 sink(-1.6f, 0.0f, kWall - 0.5f);
    kit.cylinder(sink + Vec3(0.0f, 0.8f, 0.1f), 0.22f, 1.6f, kFurnitureWhite);
    kit.ball(sink + Vec3(0.0f, 1.75f, 0.0f), Vec3(0.8f, 0.25f, 0.5f), kFurnitureWhite);
    kit.cylinder(sink + Vec3(0.0f, 2.1f, 0.4f), 0.05f, 0.4f, kSteel);
    // The sink's anchor is 0.5 in front of the wall, so the mirror frame, ending at offset 0.5,
    // touches it. Smaller offsets come forward: the glass lies before the frame and the slanted
    // highlight before the glass.
    kit.box(sink + Vec3(0.0f, 3.9f, 0.46f), Vec3(1.7f, 2.0f, 0.08f), p.trim);
    kit.box(sink + Vec3(0.0f, 3.9f, 0.4f), Vec3(1.45f, 1.75f, 0.04f), Color(0.78f, 0.9f, 0.98f, 1.0f),
            Vec3(0.0f), Finish::Glow);
    kit.box(sink + Vec3(-0.3f, 4.2f, 0.37f), Vec3(0.1f, 0.9f, 0.01f), kFurnitureWhite,
            Vec3(0.0f, 0.0f, -35.0f), Finish::Glow);

    // Towels on a bar, a mat in front of the tub.
    kit.capsule(Vec3(0.6f, 3.4f, kWall - 0.12f), 0.04f, 1.4f, kSteel, Vec3(0.0f, 0.0f, 90.0f));
    // The towels differ in length, but both tops end at the bar's height: 2.9 + 0.5 and 2.95 +
    // 0.45 each give 3.4.
    kit.box(Vec3(0.35f, 2.9f, kWall - 0.16f), Vec3(0.55f, 1.0f, 0.08f), p.accent);
    kit.box(Vec3(0.9f, 2.95f, kWall - 0.17f), Vec3(0.5f, 0.9f, 0.08f), p.main);
    kit.cylinder(Vec3(0.4f, 0.015f, 0.4f), 2.3f, 0.03f, p.accent, Vec3(0.0f), Finish::Solid);
    kit.cylinder(Vec3(0.4f, 0.025f, 0.4f), 1.9f, 0.03f, shade(p.accent, 1.12f));
}

void RoomFurniture::bedroom(PropKit& kit, const RoomPalette& p) {
    // The bed against the back wall on the left.
    const Vec3 bed(-2.95f, 0.0f, 3.55f);
    kit.box(bed + Vec3(0.0f, 1.5f, 1.75f), Vec3(4.3f, 3.0f, 0.3f), p.wood);
    // Half of this flattened ball is sunk in the headboard, and the visible half gives it a
    // rounded top of the same width, 4.3.
    kit.ball(bed + Vec3(0.0f, 3.0f, 1.75f), Vec3(2.15f, 0.5f, 0.15f), p.wood);
    kit.box(bed + Vec3(0.0f, 0.45f, 0.0f), Vec3(4.2f, 0.7f, 3.5f), p.wood);
    kit.box(bed + Vec3(0.0f, 1.0f, 0.0f), Vec3(4.0f, 0.45f, 3.3f), kFurnitureWhite);
    // The blanket is 0.1 wider than the mattress and stops at z offset 0.8, which leaves the
    // pillow end bare. The next box is the part that hangs down over the foot of the bed.
    kit.box(bed + Vec3(0.0f, 1.18f, -0.45f), Vec3(4.1f, 0.2f, 2.5f), p.main);
    kit.box(bed + Vec3(0.0f, 0.75f, -1.7f), Vec3(4.1f, 0.6f, 0.08f), p.main);
    kit.box(bed + Vec3(0.0f, 1.2f, -0.3f), Vec3(4.12f, 0.05f, 0.3f), p.second);
    kit.ball(bed + Vec3(-0.9f, 1.45f, 1.1f), Vec3(0.8f, 0.28f, 0.45f), kFurnitureWhite);
    kit.ball(bed + Vec3(0.9f, 1.45f, 1.1f), Vec3(0.8f, 0.28f, 0.45f), shade(p.second, 1.1f));
    // A teddy on the blanket.
    const Vec3 teddy = bed + Vec3(1.2f, 1.6f, 0.2f);
    const Color fur(0.78f, 0.55f, 0.35f, 1.0f);
    kit.ball(teddy, Vec3(0.3f, 0.35f, 0.26f), fur);
    kit.ball(teddy + Vec3(0.0f, 0.5f, -0.05f), Vec3(0.26f), fur);
    for (float s : {-1.0f, 1.0f})
        kit.ball(teddy + Vec3(s * 0.2f, 0.72f, -0.05f), Vec3(0.09f), fur);
    kit.ball(teddy + Vec3(0.0f, 0.45f, -0.27f), Vec3(0.1f, 0.08f, 0.06f), Color(0.95f, 0.85f, 0.7f, 1.0f));

    // The nightstand and its lamp on the right.
    const Vec3 stand(3.9f, 0.0f, 4.7f);
    kit.box(stand + Vec3(0.0f, 0.75f, 0.0f), Vec3(1.5f, 1.5f, 1.1f), p.wood);
    // Each pass makes one drawer front with its knob. They span 0.2 to 0.7 and 0.85 to 1.35,
    // within the stand's height of 1.5.
    for (float y : {0.45f, 1.1f}) {
        kit.box(stand + Vec3(0.0f, y, -0.56f), Vec3(1.3f, 0.5f, 0.04f), shade(p.wood, 1.12f));
        kit.ball(stand + Vec3(0.0f, y, -0.6f), Vec3(0.06f), kSteel);
    }
    kit.ball(stand + Vec3(0.0f, 1.75f, 0.0f), Vec3(0.3f, 0.26f, 0.3f), p.accent);
    kit.cylinder(stand + Vec3(0.0f, 2.2f, 0.0f), 0.04f, 0.6f, kDark);
    kit.cylinder(stand + Vec3(0.0f, 2.65f, 0.0f), 0.5f, 0.55f, p.second);

    // A round rug in the middle and a shelf of books on the right.
    kit.cylinder(Vec3(0.0f, 0.012f, 0.4f), 2.8f, 0.024f, p.accent);
    kit.cylinder(Vec3(0.0f, 0.02f, 0.4f), 2.3f, 0.024f, shade(p.accent, 1.12f));
    kit.box(Vec3(3.6f, 4.0f, kWall - 0.3f), Vec3(2.2f, 0.12f, 0.6f), p.wood);
    const Color books[] = {p.main, p.second, Color(0.95f, 0.8f, 0.3f, 1.0f), Color(0.5f, 0.75f, 0.5f, 1.0f),
                           p.accent};
    // Books 0.24 wide stand 0.3 apart, from x = 2.8 to 4.0. Only the last is tilted, its top
    // leaning away from the row. The loop count has to match the size of `books`.
    for (int i = 0; i < 5; ++i)
        kit.box(Vec3(2.8f + 0.3f * static_cast<float>(i), 4.42f, kWall - 0.3f),
                Vec3(0.24f, 0.72f - 0.06f * static_cast<float>(i % 2), 0.5f), books[i],
                Vec3(0.0f, 0.0f, i == 4 ? -14.0f : 0.0f));
    frame(kit, Vec2(-2.95f, 6.4f), Vec2(1.5f, 1.1f), p.wood, Color(0.35f, 0.4f, 0.75f, 1.0f));
    // The moon's back just touches the canvas front, 0.11 before the wall.
    kit.ball(Vec3(-3.2f, 6.55f, kWall - 0.13f), Vec3(0.22f, 0.22f, 0.02f), Color(1.0f, 0.95f, 0.6f, 1.0f));
    kit.box(Vec3(0.0f, 0.1f, kWall - 0.03f), Vec3(10.3f, 0.2f, 0.06f), p.trim);
}

void RoomFurniture::gym(PropKit& kit, const RoomPalette& p) {
    // The exercise mat under the pet.
    kit.box(Vec3(0.0f, 0.02f, 0.3f), Vec3(4.0f, 0.04f, 3.0f), p.trim);
    // The upper mat is 0.3 smaller both ways and its top is 0.03 higher, so the lower one shows as
    // a border 0.15 wide.
    kit.box(Vec3(0.0f, 0.05f, 0.3f), Vec3(3.7f, 0.04f, 2.7f), p.main);

    // A dumbbell rack on the left.
    const Vec3 rack(-3.3f, 0.0f, 4.7f);
    for (float x : {-1.3f, 1.3f})
        kit.box(rack + Vec3(x, 1.1f, 0.0f), Vec3(0.14f, 2.2f, 0.7f), kDark);
    for (float y : {0.7f, 1.6f}) {
        kit.box(rack + Vec3(0.0f, y, 0.0f), Vec3(2.7f, 0.1f, 0.7f), kDark);
        // The dumbbells are centred 0.2 above the shelf's centre, which equals their large plates'
        // radius, so they sink 0.05 into the shelf and seem to rest on it. With a spacing of 0.8
        // and a width of about 0.67 they do not touch.
        for (int i = 0; i < 3; ++i)
            dumbbell(kit, rack + Vec3(-0.8f + 0.8f * static_cast<float>(i), y + 0.2f, 0.0f), 0.62f,
                     i == 1 ? p.second : p.accent);
    }

    // A treadmill on the right, its screen glowing.
    const Vec3 mill(3.5f, 0.0f, 3.7f);
    kit.box(mill + Vec3(0.0f, 0.22f, 0.0f), Vec3(1.7f, 0.4f, 3.0f), kDark);
    kit.box(mill + Vec3(0.0f, 0.44f, 0.0f), Vec3(1.35f, 0.06f, 2.8f), Color(0.12f, 0.12f, 0.14f, 1.0f));
    for (float x : {-0.75f, 0.75f})
        kit.capsule(mill + Vec3(x, 1.4f, -1.3f), 0.07f, 2.2f, kSteel, Vec3(-12.0f, 0.0f, 0.0f));
    kit.box(mill + Vec3(0.0f, 2.45f, -1.55f), Vec3(1.6f, 0.5f, 0.3f), p.second, Vec3(-20.0f, 0.0f, 0.0f));
    // The screen has the same tilt of -20 degrees as the panel behind it; changing one angle alone
    // would push a screen edge into the panel.
    kit.box(mill + Vec3(0.0f, 2.5f, -1.72f), Vec3(1.0f, 0.28f, 0.02f), Color(0.5f, 1.0f, 0.6f, 1.0f),
            Vec3(-20.0f, 0.0f, 0.0f), Finish::Glow);

    // A punching bag hanging by the left wall, a gym ball and a kettlebell on the right.
    kit.box(Vec3(-4.7f, 6.2f, 0.9f), Vec3(0.9f, 0.12f, 0.12f), kDark);
    // The chain hangs near the free end of the bracket, which reaches x = -4.25, and shares x and
    // z with the bag and its band.
    kit.capsule(Vec3(-4.3f, 5.6f, 0.9f), 0.03f, 1.1f, kSteel);
    kit.capsule(Vec3(-4.3f, 3.8f, 0.9f), 0.55f, 2.6f, Color(0.9f, 0.25f, 0.25f, 1.0f));
    kit.cylinder(Vec3(-4.3f, 3.0f, 0.9f), 0.56f, 0.2f, kDark);
    kit.ball(Vec3(3.9f, 0.85f, -0.8f), Vec3(0.85f), p.accent);
    // A flat disc around the ball's own centre, only 0.01 larger in radius, so just its edge
    // breaks the surface as a thin tilted stripe.
    kit.ball(Vec3(3.9f, 0.85f, -0.8f), Vec3(0.86f, 0.1f, 0.86f), kFurnitureWhite, Vec3(0.0f, 0.0f, 30.0f));
    kit.ball(Vec3(-2.6f, 0.35f, -1.3f), Vec3(0.38f, 0.34f, 0.38f), kDark);
    // The ring is turned upright to form the kettlebell's handle. Its centre is just above the
    // ball's top at 0.69, so the lower half is mostly sunk in the ball.
    kit.torus(Vec3(-2.6f, 0.72f, -1.3f), 0.24f, 0.06f, kDark, Vec3(90.0f, 0.0f, 0.0f));
    kit.cylinder(Vec3(2.1f, 0.35f, -1.7f), 0.16f, 0.7f, p.second);
    kit.cylinder(Vec3(2.1f, 0.76f, -1.7f), 0.09f, 0.14f, kFurnitureWhite);

    // A poster of a dumbbell above the rack.
    frame(kit, Vec2(-3.3f, 4.3f), Vec2(1.8f, 1.3f), kDark, p.second);
    // The plates' radius of 0.2 brings their backs to 0.05 from the wall, behind the canvas front
    // at 0.11, so the dumbbell looks fixed to the poster. At 1.2 long it fits the canvas width of
    // 1.58.
    dumbbell(kit, Vec3(-3.3f, 4.3f, kWall - 0.25f), 1.2f, p.accent);
    kit.box(Vec3(0.0f, 0.1f, kWall - 0.03f), Vec3(10.3f, 0.2f, 0.06f), p.trim);
}
