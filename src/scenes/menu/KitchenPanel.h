#pragma once
// The kitchen's widgets: in the room's HUD panel the food frame with the current food and its
// amount, the two food arrows, the shop button and the weight slider; above the HUD, on a
// canvas of its own, the shop with one row per food and the free-coins button, and the notice
// shown when the coins do not reach. The EatingPanelScript sits on the room's panel.

class EatingPanelScript;

namespace platform {
class GameObject;
class Scene;
class Transform;
} // namespace platform

class KitchenPanel {
public:
    /// Fills `roomPanel` (the HUD's holder of the kitchen); `foodItem` is the dragged food's sprite.
    static EatingPanelScript& build(platform::Scene& scene, platform::GameObject& roomPanel,
                                    platform::Transform& foodItem);
};
