#pragma once
// A text label; the desktop renderer lays the glyphs out inside the widget's rect.

#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

/// Where the text sits in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

    /// The text shown (UTF-8; '\n' breaks lines).
    std::string text;
    /// Glyph height in canvas units.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    /// True: long lines break at spaces to fit the rect's width.
    bool wrap = true;
};

} // namespace platform
