#pragma once
// Scene dressing for the footprints: a print fades in where it lands, and the prints a bot
// leaves behind fade out after a while and go, so the yard never fills up.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class FootPrintFade : public platform::Component {
public:
    static constexpr float kFadeIn = 0.4f;
    /// How long a left print stays fully visible, then how long it takes to go.
    static constexpr float kStay = 6.0f;
    static constexpr float kFadeOut = 1.0f;

    /// The print's full colour.
    platform::Color color{0.35f, 0.24f, 0.18f, 0.75f};

    FootPrintFade() = default;
    /// A left print: it carries on the fade of the print it copies, and goes in time.
    FootPrintFade(const FootPrintFade& other);

    void Start() override;
    void Update() override;

    /// The fade so far, 0..1.
    [[nodiscard]] float opacity() const { return opacity_; }

private:
    void apply();

    float age_ = 0.0f;
    float opacity_ = 0.0f;
    bool walking_ = true; // the print that moves with its bot; it is never removed
    platform::Vec3 lastPosition_{0.0f};
};
