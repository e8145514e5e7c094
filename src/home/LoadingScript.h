#pragma once
// The loading screen: mirrors the bar's fill as "Loading: N%" and leaves for the home scene.

#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
} // namespace platform

class LoadingScript : public platform::Component {
public:
    /// The bar: an image whose fill amount (0..1) the scene animates.
    platform::Image* FullImage = nullptr;
    /// The percentage label.
    platform::Text* LoadingText = nullptr;

    // After every Update, so that the text shows the fill this frame ends with.
    void LateUpdate() override;
    /// Loads the home scene "Menu".
    void LoadScence();

    /// "Loading: N%" for a fill of 0..1 (N rounded, halves to even).
    [[nodiscard]] static std::string textFor(float fill);
};
