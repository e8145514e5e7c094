#pragma once
// The part of a camera's view that has not changed, drawn once into an image of colour and
// depth: the sky, then the meshes that stand still. Each frame starts from a copy of it and
// draws only what moves; it is drawn again when the view, the light, the sky or one of its
// meshes changes. A software rasteriser copies an image far faster than it shades one.
//
// Mesa keeps a window's rows top first, an image's bottom first: a copy between them that
// turns the rows over is done pixel by pixel, one that keeps their order in memory is a plain
// copy of memory, several times faster. So for the window the layer is drawn upside down and
// turned over by the copy, which every driver shows the right way up.

#include "platform/desktop/GlApi.h"
#include "platform/desktop/ScreenReach.h"
#include "platform/desktop/StillnessTracker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class StillLayer {
public:
    /// Everything besides the meshes that the layer's pixels depend on.
    struct Setting {
        int width = 0;
        int height = 0;
        std::vector<float> sky; // the clear: its kind and colours
        std::shared_ptr<const Texture> skyPicture;
        std::vector<float> view; // view-projection, eye and lighting (empty: no meshes)
        bool operator==(const Setting&) const = default;
    };
    /// One mesh drawn into the layer, and where on screen it can lie.
    struct Entry {
        const void* source;
        StillnessTracker::Look look;
        ScreenReach::Area area;
    };

    StillLayer() = default;
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    /// Whether the layer holds this setting with exactly these meshes (in any order).
    [[nodiscard]] bool holds(const Setting& setting, const std::vector<Entry>& entries) const;
    /// Whether the layer holds this setting and every mesh it holds is among `still`, unchanged.
    [[nodiscard]] bool holdsPartOf(const Setting& setting, const std::vector<Entry>& still) const;
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    /// Where the layer must be drawn again to hold `still` instead of what it holds: around the
    /// meshes that came or went or changed. Nullopt when all of it must (another setting, or
    /// nothing held yet).
    [[nodiscard]] std::optional<ScreenReach::Area> changedArea(const Setting& setting,
                                                               const std::vector<Entry>& still) const;
    /// Frames since the layer was last drawn.
    [[nodiscard]] int age() const { return age_; }
    /// Whether the layer is drawn upside down (for the window; see above).
    [[nodiscard]] bool upsideDown() const { return target_ == 0; }

    /// Points the layer at the framebuffer that it is copied into, whose depth format the
    /// layer takes; false when the layer cannot serve it (no depth, or a copy failed before).
    [[nodiscard]] bool aimAt(GLuint target);
    /// Binds the layer's framebuffer to be drawn anew for `setting` with `entries`; false when
    /// the driver cannot make it (the layer is then empty).
    [[nodiscard]] bool beginDrawing(const Setting& setting, std::vector<Entry> entries);
    /// Copies the colour within `colorArea` into the target, and the depth within `depthArea`
    /// (what is drawn after the copy with the depth test reaches no further); the target is bound
    /// for drawing after the call. False when the copy failed (nothing was copied, and the layer
    /// no longer serves that target).
    bool copy(const ScreenReach::Area& colorArea, const ScreenReach::Area& depthArea);
    /// Once a frame.
    void endFrame() { ++age_; }
    /// Lets go of the image (the next frame draws the world as a whole).
    void release();

private:
    static GLenum depthFormatOf(GLuint framebuffer);

    GLuint target_ = 0;
    bool aimed_ = false;
    std::vector<GLuint> refused_; // targets a copy failed into
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLenum depthFormat_ = 0;
    Setting setting_;
    std::vector<Entry> entries_;
    bool filled_ = false;
    bool copyChecked_ = false; // a copy of depth into the target has worked
    int age_ = 0;
};

} // namespace platform
