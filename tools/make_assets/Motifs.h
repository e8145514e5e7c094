#pragma once

#include "Canvas.h"
#include "Shape.h"

#include <vector>

namespace assetgen {

// The ink of every outline and dark detail: a soft plum-black rather than pure black.
constexpr Color kInk = hex(0x3b2a3d);
// Outline width of a 256-pixel picture.
constexpr float kOutline = 7.0f;

// The point p turned by degrees (clockwise on screen) about pivot.
[[nodiscard]] Vec2 turnAbout(Vec2 p, Vec2 pivot, float degrees);
// The path shifted sideways by d pixels (positive to the right of the direction of travel).
[[nodiscard]] std::vector<Vec2> offsetPath(const std::vector<Vec2>& path, float d);
// Every point mirrored about the vertical line x = axis.
[[nodiscard]] std::vector<Vec2> mirrored(std::vector<Vec2> points, float axis);
// Draws the union of parts as one cartoon sticker: a shared outline, then each part in its paint.
struct Part {
    Shape shape;
    Paint paint;
};
void stickerGroup(Canvas& canvas, const std::vector<Part>& parts, float outlineWidth = kOutline);

// A paw print (one pad and four toes) centred on c, about size pixels wide.
[[nodiscard]] Shape pawPrint(Vec2 c, float size, float degrees = 0);
// A heart centred on c, size pixels wide.
[[nodiscard]] Shape heart(Vec2 c, float size);
// A four-pointed twinkle centred on c with arms of length r.
[[nodiscard]] Shape sparkle(Vec2 c, float r);
// A soft white shine inside a shape: an ellipse at c with radii r, blurred at its edge.
void shine(Canvas& canvas, Vec2 c, Vec2 r, float alpha = 0.55f, float degrees = 0);
// A soft shadow on the ground below a picture.
void groundShadow(Canvas& canvas, Vec2 c, Vec2 r);
// Two round cartoon eyes looking toward look (-1..1 each axis).
void cartoonEye(Canvas& canvas, Vec2 c, float r, Vec2 look = {0.2f, 0.1f});
// A smiling mouth: a short arc below c, w pixels wide.
void smile(Canvas& canvas, Vec2 c, float w, float width = 4.0f);

} // namespace assetgen
