#pragma once
// The handlers that the pet's animation clips call at their key moments: they end the timed
// states, play the effect sounds, apply the toilet to cleanliness and offer the adverts.
// They always act on the active pet, CharacterScript::Instance.

#include "platform/core/Component.h"

#include <optional>
#include <string>
#include <string_view>

class CharacterAnimatorScript : public platform::Component {
public:
    /// The pet dances or lifts; shared by both skins.
    static inline bool isMoving = false;

    /// Registers the handlers with the animator on this object.
    void Awake() override;
    void OnEnable() override;

    /// End of the eating clip: the pet stops eating and an interstitial is offered.
    void showAdAfterEat();
    /// A bone crack during a form change.
    void playSoundWhenTransforming();
    /// The toilet sound.
    void playSoundWhenWC();
    /// Sets isMoving from "true"/"false"; the exact text "false" also returns the pet to idle.
    void setIsMoving(const std::string& status);
    /// End of the toilet clip: cleaner by a half, back to idle, interstitial offered.
    void finishToilet();
    /// A lift weight hits the pet.
    void playSoundWhenHitByLift();
    /// End of the demon change clip: the pet bursts.
    void TransformDemon();
    /// End of the angel change clip: the new form shows.
    void TransformAngel();

    /// "true"/"false" in any letter case with blanks around; nothing for any other text.
    [[nodiscard]] static std::optional<bool> parseFlag(std::string_view text);

private:
    void registerHandlers();
};
