#pragma once
// The bathroom: while the water button is held the jet follows the finger over the pet and
// cleans it slowly; while soaping, dragging over the pet puts bubbles on it (and holding still
// on a bubble blows it up). The toilet button sends the pet to the toilet.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

#include <memory>
#include <optional>

namespace platform {
class Button;
class GameObject;
} // namespace platform

class WashPanelScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Layers the pointer ray hits: the pet's body parts and the bubbles.
    int layer = 0;
    /// One bubble carrying a SoapScript, its name containing "Soap"; a template outside the scene.
    std::shared_ptr<platform::GameObject> SoapPrefab;
    /// Parent of every spawned bubble.
    platform::GameObject* Soaps = nullptr;
    /// The water jet, moved under the finger while watering.
    platform::GameObject* Water = nullptr;
    platform::Button* SoapButton = nullptr;
    platform::Button* WatterButton = nullptr;
    platform::Button* ToiletButton = nullptr;

    // --- state ------------------------------------------------------------------------
    /// A watering gesture is running; shared by every wash room.
    static inline bool isWatering = false;
    /// A soaping gesture is running; shared by every wash room.
    static inline bool isSoaping = false;
    /// The running gesture was started by a key: it aims round the pet until the key goes up.
    static inline bool keyGesture = false;
    /// Game time of the last bubble spawned.
    float lastSoapSpawnTime = 0.0f;
    /// The registered wash room.
    static inline platform::Ref<WashPanelScript> Instance;

    void Start() override;
    void Update() override;

    /// Destroys every bubble.
    void clearSoap();
    /// Makes the soap, water and toilet buttons usable or not.
    void displayButtons(bool status);
    /// One frame of watering.
    void watering();
    /// One frame of soaping.
    void spawnSoap();

private:
    void onToilet();
    [[nodiscard]] std::optional<platform::RaycastHit> pointerRay() const;
    // The gesture's finger is held, or went up this frame (the key's, for a key gesture).
    [[nodiscard]] static bool gestureHeld();
    [[nodiscard]] static bool gestureEnded();
};
