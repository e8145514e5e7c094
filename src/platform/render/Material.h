#pragma once
// How a surface looks. Materials are shared between renderers (std::shared_ptr), so changing
// one recolours every renderer that uses it; MeshRenderer::material() gives a renderer its own.

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct Material {
    /// A material of one colour.
    explicit Material(std::string name = "Material", const Color& color = Color(1.0f))
        : name(std::move(name)), color(color) {}

    std::string name;
    /// The base colour; it multiplies the texture when there is one. Alpha below 1 draws blended.
    Color color{1.0f};
    /// An optional picture (uv 0..1 over the mesh, or the whole screen for a sky).
    std::shared_ptr<Texture> texture;
    /// Drawn in its own colour without light (skies, glows, the view cone).
    bool unlit = false;
    /// When set, the material fades from `color` at the top to this colour at the bottom (skies).
    std::optional<Color> bottomColor;
};

} // namespace platform
