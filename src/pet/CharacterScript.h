#pragma once
// The pet of the home scene: decides each frame from the state flags what the pet does,
// follows a finger held on it with its eyes, shows its weight and dirt, pays the full-need
// rewards, plays its moves, and shows its demon and angel forms.

#include "core/Need.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Button;
class Light;
class MeshRenderer;
class ParticleSystem;
struct Material;
} // namespace platform

class CharacterScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    /// Layer mask of the pet's touch volume, tested by the touch ray.
    int layer = 0;
    /// The room light that the forms recolour.
    platform::Light* Light = nullptr;
    /// Burst played when a need reward is paid.
    platform::ParticleSystem* Particle = nullptr;
    /// Kept for the scene; nothing plays it.
    platform::ParticleSystem* ExplodeParticle = nullptr;
    /// The two props held while lifting.
    platform::GameObject* Lift = nullptr;
    platform::GameObject* Lift1 = nullptr;
    /// The two tracking eyes.
    platform::Transform* Eye1 = nullptr;
    platform::Transform* Eye2 = nullptr;
    /// Scaled by the pet's weight.
    platform::Transform* RightArm = nullptr;
    platform::Transform* LeftArm = nullptr;
    platform::Transform* Hip = nullptr;
    /// The head, whose material follows the form; may be absent.
    platform::MeshRenderer* Head = nullptr;
    /// The resting eyes, shown whenever the tracking eyes are hidden.
    platform::GameObject* SleepEye1 = nullptr;
    platform::GameObject* SleepEye2 = nullptr;
    /// Kept for the scene; the feeding room moves it.
    platform::Transform* FoodItemTransform = nullptr;
    /// The point the tracking eyes turn to.
    platform::Transform* LookAtTarget = nullptr;
    /// The revive prompt after a demon change.
    platform::GameObject* RevivePanel = nullptr;
    platform::Button* ReviveButton = nullptr;
    /// Dirt spots on the pet, at least five.
    std::vector<platform::GameObject*> Dirts;
    /// The pet's animation; the rooms play states on it directly.
    platform::Animator* CharacterAnimator = nullptr;

    /// The full-need reward of that need is settled for the life of this component.
    bool isGameProgressInit = false;
    bool isEatingProgressInit = false;
    bool isWashProgressInit = false;
    bool isSleepProgressInit = false;
    bool isExerciseProgressInit = false;

    /// Form looks; sleepEye and normalMaterial are also the two looks of the resting eyes.
    std::shared_ptr<platform::Material> demonMaterial;
    std::shared_ptr<platform::Material> normalMaterial;
    std::shared_ptr<platform::Material> demonSkybox;
    std::shared_ptr<platform::Material> normalSkybox;
    std::shared_ptr<platform::Material> sleepEye;
    std::shared_ptr<platform::Material> demonHeadMaterial;
    std::shared_ptr<platform::Material> normalHeadMaterial;

    /// Form parts.
    platform::GameObject* Horn0 = nullptr;
    platform::GameObject* Horn1 = nullptr;
    platform::GameObject* DemonWings = nullptr;
    platform::GameObject* AngelWings = nullptr;
    platform::GameObject* DemonAura = nullptr;
    platform::GameObject* AngelAura = nullptr;
    /// Flies that circle a dirty pet.
    platform::GameObject* FlyParticle = nullptr;

    /// Which of the two sleep animations this pet uses (0 or 1), drawn at the first frame.
    int randomAnimation = 0;

    // --- state shared by both skins ----------------------------------------------------------
    /// A form change is running.
    static inline bool isTransforming = false;
    /// The pet sits on the toilet.
    static inline bool isToilet = false;
    /// The pet eats.
    static inline bool isEating = false;
    /// The player holds a finger on the pet.
    static inline bool isLooking = false;
    /// The active pet; the HUD sets it.
    static inline platform::Ref<CharacterScript> Instance;

    void Start() override;
    void Update() override;

    // --- eyes and props ------------------------------------------------------------------
    /// Shows the resting eyes (true) or the tracking eyes (false).
    void displaySleepEyes(bool status);
    /// Gives the resting eyes the closed look (true) or the open one (false).
    void showSleepEyes(bool status);
    /// Turns both tracking eyes back to straight ahead.
    void resetEyes();
    /// Turns one eye back to straight ahead.
    void ResetEye(platform::Transform* eye);
    /// Shows or hides the two lift props.
    void setLiftStatus(bool status);
    /// Touch on the pet and the eyes following the finger.
    void lookAtMouse();
    /// Turns an eye toward Target, or straight ahead while the target is at rest.
    void RotateEye(platform::Transform* eye, platform::Transform* Target);

    // --- needs, dirt, weight -------------------------------------------------------------
    /// Pays the reward of every need that just became full.
    void checkProgress();
    /// Marks daily quest `index` completed.
    void checkProgressForQuest(int index);
    /// The init flag of `need`: one of the five fields above.
    [[nodiscard]] bool& progressInit(Need need);
    /// Shows the dirt spots and flies for the current cleanliness.
    void checkWashProgress();
    /// Scales hip, belly and arms by the number of foods eaten.
    void setArmSize();

    // --- moves ---------------------------------------------------------------------------
    /// Dances the named animation state.
    void Dance(const std::string& danceName);
    void moveLeft();
    /// The lift exercise.
    void moveMiddle();
    void moveRight();
    /// Plays the reward burst.
    void PlayParticle();
    /// True in every state but plain idle.
    [[nodiscard]] bool isCharacterBusy() const;

    // --- forms ---------------------------------------------------------------------------
    /// Shows form `demonStage` (-1 angel, 0 normal, 1..4 demon) and ends any form change.
    void SetDemonStage(int demonStage);
    /// Gives `material` to every body piece of the active pet but the eyes and the head.
    void setMaterial(const std::shared_ptr<platform::Material>& material);
    /// Shows or hides the form parts of the active pet.
    void showTransformParts(bool horn0, bool horn1, bool demonWings, bool demonAura, bool angelAura,
                            bool angelWings);
    /// Starts a change toward a demon stage.
    void transformDemon();
    /// Starts a change toward a lower stage or the angel form.
    void transformAngel();
    /// Bursts the pet and offers revival.
    void Explode();
    /// Shows the saved form at the end of an angel change.
    void Angel();

    /// The state played while the pet moves.
    [[nodiscard]] static const std::string& currentDanceAnimation() { return danceAnimation; }

private:
    enum class Move { Dance, Left, Middle, Right };

    static inline std::string danceAnimation;

    void startMove(Move move, const std::string& danceName);
    void runMoveStart(Move move, const std::string& danceName);
    void playState(const std::string& state);
    void onRevive();
    void playTheme(int demonStage);
    [[nodiscard]] CharacterScript& activePet();
    [[nodiscard]] platform::GameObject* bodyModel();
};
