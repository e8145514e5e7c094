#include "platform/ui/Letterbox.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <algorithm>

namespace platform {

Letterbox Letterbox::fit(Vec2 reference, Vec2 screen) {
    // A degenerate reference would divide by zero; one unit is the least a canvas spans.
    reference = glm::max(reference, Vec2(1.0f));
    screen = glm::max(screen, Vec2(1.0f));
    Letterbox box;
    box.scale = std::min(screen.x / reference.x, screen.y / reference.y);
    box.offset = (screen - reference * box.scale) * 0.5f;
    return box;
}

Letterbox Letterbox::ofScreen(Vec2 reference) {
    return fit(reference, Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

} // namespace platform
