#pragma once

#include "Shape.h"

#include <string_view>

namespace assetgen {

// Chunky capital letters built from round-ended strokes, enough for the game's title art.
// Knows the letters A, E, H, O, P, S, U and W; others are left out as spaces.
class StrokeFont {
public:
    // Letters height pixels tall with strokes weight pixels thick.
    StrokeFont(float height, float weight) : height_(height), weight_(weight) {}

    // The shape of the word with its top-left corner at origin.
    [[nodiscard]] Shape word(std::string_view text, Vec2 origin) const;
    // How wide the word is.
    [[nodiscard]] float width(std::string_view text) const;

private:
    [[nodiscard]] float advance(char letter) const;
    [[nodiscard]] Shape letter(char letter, Vec2 origin) const;

    float height_;
    float weight_;
};

} // namespace assetgen
