#pragma once
// The root of a screen-space widget tree: a portrait reference rectangle scaled into the screen.

#include "platform/core/Component.h"
#include "platform/ui/Letterbox.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas : public Component {
public:
    /// The resolution the widgets are laid out for.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    /// Canvas units across and up; the whole of it is shown, scaled to fit the screen and centred.
    Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
    /// Canvases with a higher order are drawn later and take the pointer first.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    [[nodiscard]] float scaleFactor() const { return letterbox().scale; }
    /// This canvas's mapping into the current screen.
    [[nodiscard]] Letterbox letterbox() const { return Letterbox::ofScreen(referenceResolution); }
    /// The canvas's own rect in canvas units: (0, 0) to the reference resolution.
    [[nodiscard]] Rect rect() const { return {Vec2(0.0f), referenceResolution}; }
    /// The frame its child widgets are laid out in.
    [[nodiscard]] RectFrame frame() const { return {Vec2(0.0f), Vec2(1.0f), rect()}; }

    [[nodiscard]] Vec2 screenToCanvas(Vec2 screenPoint) const { return letterbox().toCanvas(screenPoint); }
    [[nodiscard]] Vec2 canvasToScreen(Vec2 canvasPoint) const { return letterbox().toScreen(canvasPoint); }

    /// The default reference canvas in the current screen (widgets outside any canvas, scripts).
    [[nodiscard]] static Letterbox defaultLetterbox() {
        return Letterbox::ofScreen(Vec2(kReferenceWidth, kReferenceHeight));
    }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
