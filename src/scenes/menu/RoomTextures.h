#pragma once
// Wallpapers and floors drawn in code. Each picture covers a whole wall or floor (the room's
// meshes map their extent onto 0..1), so the pattern's count sets its scale.

#include "platform/render/Texture.h"

#include <memory>

class RoomTextures {
public:
    /// Vertical stripes of two colours, `count` pairs across, with a darker skirting band.
    [[nodiscard]] static std::shared_ptr<platform::Texture> stripes(const platform::Color& a,
                                                                    const platform::Color& b, int count);
    /// Square tiles with grout lines, `columns` × `rows`.
    [[nodiscard]] static std::shared_ptr<platform::Texture>
    tiles(const platform::Color& tile, const platform::Color& grout, int columns, int rows);
    /// Floor boards running away from the viewer, `count` across, with staggered joints.
    [[nodiscard]] static std::shared_ptr<platform::Texture> planks(const platform::Color& wood, int count);
    /// A plain colour sprinkled with small dots in a second colour.
    [[nodiscard]] static std::shared_ptr<platform::Texture> dots(const platform::Color& base,
                                                                 const platform::Color& dot, int count);
    /// A checkerboard of two colours.
    [[nodiscard]] static std::shared_ptr<platform::Texture>
    checks(const platform::Color& a, const platform::Color& b, int columns, int rows);
};
