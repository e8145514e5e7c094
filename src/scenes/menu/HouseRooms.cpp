/*
 * Builds the five rooms of the house and the garden seen through their windows, all from code. A
 * table gives each room its wallpaper, floor, window, furnishing function and two palettes; each
 * palette becomes a complete variant of the room with its own walls, floor and furniture.
 * Invisible colliders and the extras of the kitchen and the bedroom are added once per room and
 * shared by both variants. The RoomsScript goes on last, when the whole tree of rooms stands, and
 * is returned to the caller.
 */
#include "scenes/menu/HouseRooms.h"

#include "home/RoomsScript.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Layers.h"
#include "scenes/kit/PropKit.h"
#include "scenes/menu/RoomFurniture.h"
#include "scenes/menu/RoomTextures.h"

#include <functional>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::MeshBuilder;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;

namespace {

// The shell: the back wall's face at z = 5.4, the side walls' faces at x = ±5.15.
constexpr float kHalfWidth = 8.0f;
// The back wall and the floor span 16 units, well past the side walls, so no gap opens at the
// corners.
constexpr float kHeight = 13.0f;
// Centre of the back wall, not its face: the wall is 0.3 thick, so the face is at 5.55 - 0.15 =
// 5.4. In the same way kSide gives 5.3 - 0.15 = 5.15.
constexpr float kBack = 5.55f;
constexpr float kSide = 5.3f;
// Where the floor and the side walls end towards the viewer. No wall is drawn there, so the room
// stays open on that side.
constexpr float kNear = -10.0f;

enum class Paper { Stripes, Tiles, Dots };
enum class Ground { Planks, Checks };

struct RoomStyle {
    Paper paper;
    Ground ground;
    Vec2 window;     // centre of the back wall's window
    Vec2 windowSize; // zero: no window
    // Adds the room's furniture to a kit in the colours of the given palette. It is called once
    // per variant, so it has to work with either palette.
    void (*furnish)(PropKit&, const RoomPalette&);
    RoomPalette variants[2];
};

Color rgb(float r, float g, float b) { return Color(r, g, b, 1.0f); }

// Indexed by room number, in step with HouseRooms::kRoomNames. The kitchen has to stay at 1 and
// the bedroom at RoomsScript::kSleepRoom, because build adds their extras by index.
const RoomStyle kStyles[5] = {
    {Paper::Stripes,
     Ground::Planks,
     Vec2(0.6f, 7.6f),
     Vec2(3.0f, 2.6f),
     &RoomFurniture::livingRoom,
     {{rgb(0.8f, 0.93f, 0.87f), rgb(0.72f, 0.88f, 0.81f), rgb(0.88f, 0.66f, 0.44f), rgb(0.96f, 0.54f, 0.46f),
       rgb(1.0f, 0.84f, 0.42f), rgb(0.3f, 0.66f, 0.72f)},
      {rgb(0.78f, 0.86f, 0.99f), rgb(0.7f, 0.8f, 0.96f), rgb(0.84f, 0.62f, 0.44f), rgb(0.32f, 0.62f, 0.8f),
       rgb(0.84f, 0.72f, 0.96f), rgb(0.48f, 0.82f, 0.6f)}}},
    {Paper::Tiles,
     Ground::Checks,
     Vec2(-2.6f, 7.2f),
     Vec2(2.6f, 2.4f),
     &RoomFurniture::kitchen,
     {{rgb(1.0f, 0.95f, 0.76f), rgb(0.9f, 0.84f, 0.68f), rgb(0.58f, 0.78f, 0.88f), rgb(0.55f, 0.82f, 0.72f),
       rgb(0.93f, 0.95f, 0.99f), rgb(0.95f, 0.45f, 0.4f)},
      {rgb(1.0f, 0.9f, 0.9f), rgb(0.92f, 0.8f, 0.8f), rgb(0.96f, 0.72f, 0.52f), rgb(0.5f, 0.7f, 0.93f),
       rgb(1.0f, 0.96f, 0.78f), rgb(0.4f, 0.75f, 0.55f)}}},
    {Paper::Tiles,
     Ground::Checks,
     Vec2(3.1f, 8.2f),
     Vec2(2.2f, 1.6f),
     &RoomFurniture::bathroom,
     {{rgb(0.66f, 0.85f, 0.98f), rgb(0.96f, 0.98f, 1.0f), rgb(0.56f, 0.76f, 0.95f), rgb(0.42f, 0.7f, 0.92f),
       rgb(0.6f, 0.82f, 0.98f), rgb(0.3f, 0.72f, 0.7f)},
      {rgb(0.7f, 0.93f, 0.8f), rgb(0.97f, 1.0f, 0.98f), rgb(0.96f, 0.7f, 0.76f), rgb(0.95f, 0.6f, 0.68f),
       rgb(0.98f, 0.72f, 0.78f), rgb(0.72f, 0.6f, 0.9f)}}},
    {Paper::Dots,
     Ground::Planks,
     Vec2(1.3f, 7.6f),
     Vec2(2.6f, 2.6f),
     &RoomFurniture::bedroom,
     {{rgb(0.84f, 0.78f, 0.96f), rgb(1.0f, 1.0f, 1.0f), rgb(0.8f, 0.6f, 0.42f), rgb(0.45f, 0.6f, 0.95f),
       rgb(0.98f, 0.86f, 0.5f), rgb(0.98f, 0.7f, 0.75f)},
      {rgb(0.78f, 0.93f, 0.88f), rgb(1.0f, 0.95f, 0.6f), rgb(0.78f, 0.58f, 0.42f), rgb(0.96f, 0.56f, 0.5f),
       rgb(0.62f, 0.8f, 0.98f), rgb(0.72f, 0.62f, 0.92f)}}},
    {Paper::Stripes,
     Ground::Planks,
     Vec2(2.0f, 7.8f),
     Vec2(3.2f, 2.2f),
     &RoomFurniture::gym,
     {{rgb(0.84f, 0.9f, 0.97f), rgb(0.77f, 0.84f, 0.94f), rgb(0.92f, 0.74f, 0.52f), rgb(0.3f, 0.56f, 0.95f),
       rgb(0.98f, 0.6f, 0.22f), rgb(0.95f, 0.35f, 0.35f)},
      {rgb(1.0f, 0.89f, 0.8f), rgb(0.98f, 0.82f, 0.72f), rgb(0.9f, 0.72f, 0.52f), rgb(0.36f, 0.78f, 0.5f),
       rgb(0.68f, 0.45f, 0.9f), rgb(0.98f, 0.75f, 0.25f)}}},
};

std::shared_ptr<platform::Material> textured(std::string name, std::shared_ptr<platform::Texture> texture) {
    // The base colour is plain white so that the picture keeps its own colours.
    auto m = std::make_shared<platform::Material>(std::move(name), Color(1.0f));
    m->texture = std::move(texture);
    return m;
}

GameObject& meshObject(Scene& scene, GameObject& parent, std::string name,
                       std::shared_ptr<const platform::Mesh> mesh,
                       std::shared_ptr<platform::Material> material) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.addComponent<platform::MeshFilter>().mesh = std::move(mesh);
    o.addComponent<platform::MeshRenderer>().setMaterial(std::move(material));
    return o;
}

// Walls around the room, the back one with its window hole, papered in one picture each.
void walls(Scene& scene, GameObject& variant, const RoomStyle& style, const RoomPalette& p,
           const std::string& name) {
    // Collects the side walls as well as the back wall, so all of them end up in one mesh with one
    // material.
    MeshKit back;
    // Maps by position in the room, not by slab: x from -8 to 8 becomes 0 to 1, and so does y from
    // 0 to 13. The pieces around the window therefore show one unbroken pattern; mapped one by
    // one, each would squeeze in a whole picture.
    const auto backMap = [](const Vec3& v) {
        return Vec2((v.x + kHalfWidth) / (2.0f * kHalfWidth), v.y / kHeight);
    };
    const auto slab = [&](float x0, float x1, float y0, float y1) {
        // A window that touches an edge of the wall leaves nothing on that side; such an empty or
        // negative slab is skipped instead of becoming an inside-out box.
        if (x1 <= x0 || y1 <= y0) return;
        back.addMapped(MeshBuilder::cube(1.0f),
                       MeshKit::place(Vec3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, kBack), Vec3(0.0f),
                                      Vec3(x1 - x0, y1 - y0, 0.3f)),
                       backMap);
    };
    const Vec2 c = style.window;
    const Vec2 h = style.windowSize * 0.5f;
    if (style.windowSize.x > 0.0f) {
        // Four slabs leave the hole free: full height on the left and right, then below and above
        // the window. In the living room, with centre (0.6, 7.6) and size 3 by 2.6, they cover x
        // -8 to -0.9, x 2.1 to 8, y 0 to 6.3 and y 8.9 to 13.
        slab(-kHalfWidth, c.x - h.x, 0.0f, kHeight);
        slab(c.x + h.x, kHalfWidth, 0.0f, kHeight);
        slab(c.x - h.x, c.x + h.x, 0.0f, c.y - h.y);
        slab(c.x - h.x, c.x + h.x, c.y + h.y, kHeight);
    } else {
        slab(-kHalfWidth, kHalfWidth, 0.0f, kHeight);
    }
    // The side walls take the same picture along z. They are 15.55 long against 16 for the back
    // wall, so the pattern keeps nearly the same scale round the corner.
    const auto sideMap = [](const Vec3& v) { return Vec2((v.z - kNear) / (kBack - kNear), v.y / kHeight); };
    for (float side : {-1.0f, 1.0f})
        back.addMapped(MeshBuilder::cube(1.0f),
                       MeshKit::place(Vec3(side * kSide, kHeight * 0.5f, (kNear + kBack) * 0.5f), Vec3(0.0f),
                                      Vec3(0.3f, kHeight, kBack - kNear)),
                       sideMap);

    std::shared_ptr<platform::Texture> paper;
    switch (style.paper) {
    case Paper::Stripes:
        paper = RoomTextures::stripes(p.wallA, p.wallB, 14);
        break;
    case Paper::Tiles:
        // The 16 and 13 equal the back wall's width and height in units; keep them in step if the
        // shell changes size.
        paper = RoomTextures::tiles(p.wallA, p.wallB, 16, 13);
        break;
    case Paper::Dots:
        paper = RoomTextures::dots(p.wallA, p.wallB, 12);
        break;
    }
    meshObject(scene, variant, "Walls", back.share(name + "Walls"),
               textured(name + "Wallpaper", std::move(paper)));

    MeshKit floor;
    // A slab 0.2 thick centred at -0.1 puts its top at y = 0, the height at which the walls start
    // and the collision floor lies.
    floor.addMapped(MeshBuilder::cube(1.0f),
                    MeshKit::place(Vec3(0.0f, -0.1f, (kNear + kBack) * 0.5f), Vec3(0.0f),
                                   Vec3(2.0f * kHalfWidth, 0.2f, kBack - kNear)),
                    [](const Vec3& v) {
                        return Vec2((v.x + kHalfWidth) / (2.0f * kHalfWidth),
                                    (v.z - kNear) / (kBack - kNear));
                    });
    // Planks are made from the floor colour alone, while checks pair it with a fixed off-white, so
    // a palette needs one floor colour for both.
    std::shared_ptr<platform::Texture> ground =
        style.ground == Ground::Planks
            ? RoomTextures::planks(p.floor, 9)
            : RoomTextures::checks(Color(0.97f, 0.97f, 0.97f, 1.0f), p.floor, 14, 14);
    meshObject(scene, variant, "Floor", floor.share(name + "Floor"),
               textured(name + "FloorLook", std::move(ground)));
}

GameObject& variant(Scene& scene, GameObject& room, const RoomStyle& style, int index) {
    const RoomPalette& p = style.variants[index];
    // The room's name goes in front because both variant names recur in all five rooms; the prefix
    // keeps mesh and material names distinct.
    const std::string name = std::string(room.name) + HouseRooms::kVariantNames[index];
    GameObject& v = scene.createObject(HouseRooms::kVariantNames[index], &room);
    walls(scene, v, style, p, name);
    PropKit kit;
    style.furnish(kit, p);
    // The frame follows the same test as the hole in walls, so a room of window size zero gets
    // neither. It must go into the kit before finish turns the kit into objects.
    if (style.windowSize.x > 0.0f) RoomFurniture::windowFrame(kit, p, style.window, style.windowSize);
    kit.finish(scene, v, name);
    return v;
}

// Solid invisible walls all round, so that burst pieces bounce about in view.
void collisionShell(Scene& scene, GameObject& room) {
    GameObject& shell = scene.createObject("Shell", &room);
    struct Slab {
        Vec3 centre;
        Vec3 size;
    };
    // The inner faces match the drawn shell: floor top at 0, back at 5.9 - 0.5 = 5.4, sides at
    // 5.65 - 0.5 = 5.15. The front at -5 and the ceiling at 9.5 have no drawn counterpart and keep
    // pieces from flying out of view. These are plain numbers, so a change to the shell constants
    // has to be repeated here.
    const Slab slabs[] = {
        {{0.0f, -0.5f, -2.0f}, {16.0f, 1.0f, 16.0f}},  {{0.0f, 6.5f, 5.9f}, {16.0f, 13.0f, 1.0f}},
        {{-5.65f, 6.5f, -2.0f}, {1.0f, 13.0f, 16.0f}}, {{5.65f, 6.5f, -2.0f}, {1.0f, 13.0f, 16.0f}},
        {{0.0f, 6.5f, -5.5f}, {16.0f, 13.0f, 1.0f}},   {{0.0f, 10.0f, -2.0f}, {16.0f, 1.0f, 16.0f}}};
    for (const Slab& s : slabs)
        shell.addComponent<platform::BoxCollider>(s.size, s.centre);
}

// The kitchen: a surface just behind the pet that the dragged food slides along. It reaches
// below the floor, so the food follows the finger from the food frame at the bottom of the view.
void foodDragSurface(Scene& scene, GameObject& room) {
    GameObject& surface = scene.createObject("FoodDragSurface", &room);
    surface.layer = Layers::kFoodDrag;
    // The box is 28 high around y = 1, so it runs from -13 to 15. As a trigger it does not block
    // anything, and burst pieces can pass through it.
    surface
        .addComponent<platform::BoxCollider>(Vec3(16.0f, 28.0f, 0.2f),
                                             Vec3(0.0f, 1.0f, HouseRooms::kFoodDragDepth))
        .setTrigger(true);
}

// The bedroom: its lamp and fairy lights (on while the pet is awake) and a night sky in the
// window (shown while it sleeps).
void bedroomLights(Scene& scene, GameObject& room, const RoomStyle& style) {
    GameObject& lights = scene.createObject("Lights", &room);
    PropKit bulb;
    bulb.ball(Vec3(3.9f, 2.55f, 4.7f), Vec3(0.22f), Color(1.0f, 0.93f, 0.65f, 1.0f), Vec3(0.0f),
              PropKit::Finish::Glow);
    bulb.finish(scene, lights, "BedroomLamp");
    GameObject& lampLight = scene.createObject("LampLight", &lights);
    // The light sits 1.2 units nearer to the viewer than the glowing bulb and a little higher, so
    // it falls on the room and not mainly on the wall behind the lamp.
    lampLight.transform().setPosition(Vec3(3.9f, 3.0f, 3.5f));
    auto& point = lampLight.addComponent<platform::Light>(Color(1.0f, 0.85f, 0.6f, 1.0f), 0.6f);
    point.type = platform::Light::Type::Point;
    point.range = 7.0f;

    GameObject& roomLights = scene.createObject("RoomLights", &room);
    PropKit garland;
    const Color colours[] = {rgb(1.0f, 0.5f, 0.5f), rgb(1.0f, 0.9f, 0.4f), rgb(0.5f, 0.9f, 0.6f),
                             rgb(0.5f, 0.7f, 1.0f)};
    for (int i = 0; i < 14; ++i) {
        const float x = -4.9f + 0.75f * static_cast<float>(i);
        // The bulbs hang in swags of five: for i % 5 = 0 to 4 the sag is 0, 0.25, 0.35, 0.25, 0.
        // With 14 bulbs the last swag has four. They run from x = -4.9 to 4.85, between the side
        // walls, and hang 0.08 in front of the back wall.
        const float sag = 0.35f * std::sin(3.14159f * static_cast<float>(i % 5) / 4.0f);
        garland.ball(Vec3(x, 9.4f - sag, 5.32f), Vec3(0.12f, 0.16f, 0.12f), colours[i % 4], Vec3(0.0f),
                     PropKit::Finish::Glow);
    }
    garland.finish(scene, roomLights, "FairyLights");

    GameObject& night = scene.createObject("NightSky", &room);
    PropKit sky;
    const Vec2 c = style.window;
    const Vec2 s = style.windowSize;
    // Stands behind the back wall, whose rear face is at 5.7, and shows through the window hole.
    // It is 0.2 larger on each side, so its edge stays hidden when seen at a slant.
    sky.box(Vec3(c.x, c.y, 6.1f), Vec3(s.x + 0.4f, s.y + 0.4f, 0.05f), rgb(0.08f, 0.1f, 0.28f), Vec3(0.0f),
            PropKit::Finish::Glow);
    sky.ball(Vec3(c.x + 0.6f, c.y + 0.5f, 6.0f), Vec3(0.38f, 0.38f, 0.02f), rgb(1.0f, 0.96f, 0.75f),
             Vec3(0.0f), PropKit::Finish::Glow);
    // A second disc in the colour of the sky, shifted up and to the right and 0.02 nearer, covers
    // part of the moon and leaves a crescent. Its colour has to stay equal to that of the box
    // above.
    sky.ball(Vec3(c.x + 0.78f, c.y + 0.62f, 5.98f), Vec3(0.32f, 0.32f, 0.02f), rgb(0.08f, 0.1f, 0.28f),
             Vec3(0.0f), PropKit::Finish::Glow);
    // Offsets from the window's centre. None exceeds 1.0, so the stars stay within the window's
    // half size of 1.3.
    const Vec2 stars[] = {{-0.9f, 0.7f},  {-0.4f, -0.5f}, {0.2f, 0.9f},
                          {-1.0f, -0.2f}, {0.8f, -0.6f},  {0.3f, -0.1f}};
    for (const Vec2& st : stars)
        sky.ball(Vec3(c.x + st.x, c.y + st.y, 6.0f), Vec3(0.06f, 0.06f, 0.01f), rgb(1.0f, 1.0f, 0.9f),
                 Vec3(0.0f), PropKit::Finish::Glow);
    sky.finish(scene, night, "NightSky");
    // Starts hidden while the lamp and fairy lights start active, which is the look for a pet that
    // is awake.
    night.setActive(false);
}

} // namespace

RoomsScript& HouseRooms::build(Scene& scene) {
    GameObject& rooms = scene.createObject("Rooms");
    for (int i = 0; i < 5; ++i) {
        GameObject& room = scene.createObject(kRoomNames[i], &rooms);
        const RoomStyle& style = kStyles[i];
        // The variants become children 0 and 1 of the room, ahead of the shell and the extras. The
        // first is shown and the second starts hidden, so the two never overlap at the start.
        variant(scene, room, style, 0);
        variant(scene, room, style, 1).setActive(false);
        collisionShell(scene, room);
        if (i == 1) foodDragSurface(scene, room);
        if (i == RoomsScript::kSleepRoom) bedroomLights(scene, room, style);
        // Done after the room is filled: just the living room starts active, the other four wait
        // switched off with all they contain.
        room.setActive(i == 0);
    }
    // Added last: it wakes after the rooms exist and shows the right one.
    return rooms.addComponent<RoomsScript>();
}

// Built once and kept outside "Rooms", so switching a room off does not take the view from its
// window away. It is returned so that the caller can hold on to it.
GameObject& HouseRooms::garden(Scene& scene) {
    GameObject& garden = scene.createObject("Garden");
    PropKit kit;
    // Far enough back that no hill reaches into the house.
    kit.ball(Vec3(-8.0f, -14.0f, 44.0f), Vec3(26.0f), rgb(0.55f, 0.82f, 0.45f));
    kit.ball(Vec3(16.0f, -18.0f, 50.0f), Vec3(30.0f), rgb(0.45f, 0.74f, 0.4f));
    // The trunk and crown of a tree at z = 11, between the back wall and the hills.
    kit.cylinder(Vec3(3.5f, 8.5f, 11.0f), 0.35f, 3.0f, rgb(0.55f, 0.38f, 0.25f));
    kit.ball(Vec3(3.5f, 10.6f, 11.0f), Vec3(1.6f, 1.4f, 1.6f), rgb(0.35f, 0.7f, 0.38f));
    const Vec3 clouds[] = {
        {-3.0f, 11.5f, 14.0f}, {1.5f, 12.5f, 15.0f}, {-0.5f, 9.8f, 15.0f}, {5.0f, 10.5f, 14.0f}};
    for (const Vec3& c : clouds) {
        // Each cloud is three overlapping lumps: a large one in the middle and two smaller ones
        // 0.9 to either side, set slightly lower.
        kit.farGlow(c, Vec3(1.2f, 0.55f, 0.5f), Color(1.0f));
        kit.farGlow(c + Vec3(0.9f, -0.15f, 0.0f), Vec3(0.8f, 0.45f, 0.45f), Color(1.0f));
        kit.farGlow(c + Vec3(-0.9f, -0.2f, 0.0f), Vec3(0.7f, 0.4f, 0.4f), Color(1.0f));
    }
    kit.finish(scene, garden, "Garden");
    return garden;
}
