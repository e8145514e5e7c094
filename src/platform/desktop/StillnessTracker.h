#pragma once
// Tells which meshes have looked the same, seen from a camera that stood still, for a while:
// those can be drawn once into the still layer instead of every frame. A mesh's look is all
// that decides its pixels: its geometry's version (unique across meshes), where it is, and
// its material's colour, picture and shading.

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class StillnessTracker {
public:
    /// Frames a look must stay the same before it counts as still (half a second).
    static constexpr int kStillFrames = 30;

    struct Look {
        std::uint64_t meshVersion = 0;
        Mat4 model{1.0f};
        Color color{1.0f};
        std::shared_ptr<const Texture> texture; // held, so its address cannot be reused meanwhile
        bool unlit = false;
        bool mirrored = false;
        bool operator==(const Look&) const = default;
    };

    /// Once a frame before the looks: the view the frame is seen with. A view that changed
    /// makes nothing still.
    void beginFrame(const Mat4& view);
    /// Notes the look of `source` (its renderer) this frame; true when it has been the same for
    /// kStillFrames frames under the same view.
    bool note(const void* source, const Look& look);
    /// Once a frame after the looks: forgets sources not seen this frame.
    void endFrame();

private:
    struct Track {
        Look look;
        int sameFrames = 0;
        std::uint64_t lastSeen = 0;
    };
    std::unordered_map<const void*, Track> tracks_;
    Mat4 view_{0.0f};
    bool viewHeld_ = false;
    std::uint64_t frame_ = 0;
};

} // namespace platform
