#pragma once
// The house: five rooms under the RoomsScript object, in the order the need bars lead to them
// (0 living room, 1 kitchen, 2 bathroom, 3 bedroom, 4 gym). Each room's children 0 and 1 are
// its two skin variants (walls, floor and furniture in colours that suit the pug and the
// shiba); after them come what both variants share: the collision shell that keeps burst
// pieces in the room, and the room's own objects (the kitchen's food drag surface, the
// bedroom's lamps and night sky). Room 0 starts shown, the others hidden.

class RoomsScript;

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class HouseRooms {
public:
    static constexpr const char* kRoomNames[5] = {"LivingRoom", "Kitchen", "Bathroom", "Bedroom", "Gym"};
    static constexpr const char* kVariantNames[2] = {"PugStyle", "ShibaStyle"};
    /// Depth (z) of the front of the kitchen's food drag surface, just behind the pet.
    static constexpr float kFoodDragDepth = 1.6f;

    /// The "Rooms" object with its RoomsScript.
    static RoomsScript& build(platform::Scene& scene);
    /// Hills, a tree and clouds behind the house, seen through the windows.
    static platform::GameObject& garden(platform::Scene& scene);
};
