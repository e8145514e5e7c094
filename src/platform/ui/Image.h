#pragma once
// A picture (or a flat colour when it has none), optionally shown only in part by a fill amount.

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

#include <memory>
#include <vector>

namespace platform {

class Sprite;

class Image : public Graphic {
public:
    /// Simple: the whole picture. Filled: the part given by the fill amount.
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Values of fillOrigin per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    /// The picture; none draws the colour alone.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The side or the direction the fill starts from (see the origin enums).
    int fillOrigin = 0;
    /// Radial fills only: the sweep turns clockwise.
    bool fillClockwise = true;
    /// Keeps the picture's aspect ratio inside the rect.
    bool preserveAspect = false;

    /// The shown part, 0..1.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    /// Clamps to 0..1; a value that is not a number counts as 0.
    void setFillAmount(float amount);

    /// Where the picture is drawn inside `rect`: the rect itself, or with preserveAspect the
    /// largest centred part of it with the sprite's aspect ratio.
    [[nodiscard]] Rect drawnRect(const Rect& rect) const;

    /// The visible region as a polygon in rect fractions (0..1 on both axes), drawn as a fan from
    /// its first point. The whole rect for simple images; empty when nothing shows.
    [[nodiscard]] std::vector<Vec2> fillShape() const;

private:
    float fillAmount_ = 1.0f;
};

} // namespace platform
