/*
 * Turns the widget trees of the canvases into screen-space triangles in the shared overlay batch,
 * and can replace a full-frame opaque picture at the very bottom with a kept copy of it. gather()
 * comes first: it remembers the bound framebuffer, looks for such a picture, then walks the
 * canvases in order and adds the focus ring last. drawBackdrop() relies on the picture and
 * framebuffer that gather() stored, and does nothing when none was found. Images pass through
 * cornersOf() on both routes, so the kept picture and a gathered one have the same geometry and
 * tint.
 */
#include "platform/desktop/UiPass.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/GlResources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetWalker.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace platform {

namespace {

// Anchors in neither list, the horizontally centred ones among them, fall to Center.
TextRenderer::Align horizontalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return TextRenderer::Align::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TextRenderer::Align::Right;
    default:
        return TextRenderer::Align::Center;
    }
}

// 0 bottom, 1 middle, 2 top.
int verticalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
        return 2;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// Maps the fill shape, given as fractions of the drawn rectangle, to screen positions and texture
// coordinates. With a rectangle starting at x = 100, 200 wide, and uv running from 0.25 to 0.75, a
// point at f.x = 0.2 lands at x = 140 and samples u = 0.35. An empty result means that nothing is
// to be drawn: fully transparent, fewer than three points, or no area on screen.
std::vector<BatchVertex> UiPass::cornersOf(const Image& image, const WidgetVisit& visit,
                                           const Letterbox& letterbox) {
    const Color color = image.color * Button::tintOf(image) * Color(1.0f, 1.0f, 1.0f, visit.alpha);
    if (color.a <= 0.0f) return {};
    const std::vector<Vec2> shape = image.fillShape();
    if (shape.size() < 3) return {};
    const Rect rect = letterbox.toScreen(image.drawnRect(visit.canvasRect));
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return {};
    const Vec4 uv = image.sprite ? image.sprite->uvRect() : Vec4(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<BatchVertex> corners;
    corners.reserve(shape.size());
    for (const Vec2& f : shape) {
        const Vec2 p = rect.min + f * rect.size;
        corners.push_back(
            {Vec3(p, 0.0f), Vec2(uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y), color});
    }
    return corners;
}

namespace {

// Whether nothing under the picture shows through it: opaque in its colour and in its pixels.
bool hidesWhatIsUnder(const Image& image, const Color& drawn) {
    // The drawn colour already includes the button tint and the group alpha, so a picture that is
    // fading in or out does not qualify.
    if (drawn.a < 1.0f) return false;
    if (!image.sprite) return true;
    const std::shared_ptr<Texture>& picture = image.sprite->texture();
    return picture && picture->opaque();
}

// Whether the whole picture, untouched by a fill, lies over the whole frame.
bool coversFrame(const Image& image, const std::vector<BatchVertex>& corners, int width, int height) {
    // The bounding box below stands for the shape only while that is a plain rectangle; a partial
    // fill could have the same box and leave gaps.
    if (image.type != Image::Type::Simple || corners.size() != 4) return false;
    Vec2 low(corners.front().position);
    Vec2 high(low);
    for (const BatchVertex& v : corners) {
        low = glm::min(low, Vec2(v.position));
        high = glm::max(high, Vec2(v.position));
    }
    return low.x <= 0.0f && low.y <= 0.0f && high.x >= static_cast<float>(width) &&
           high.y >= static_cast<float>(height);
}

} // namespace

// Finds the first thing the canvases draw and returns it only if it is an image that hides the
// whole frame. Only the front canvas is searched, the one gather() walks first. Whatever is met
// first settles the matter, because leaving out a later picture would also lose what lies beneath
// it.
std::optional<UiPass::Backdrop> UiPass::findBackdrop(int width, int height) {
    EventSystem* events = EventSystem::find();
    if (!events) return std::nullopt;
    const std::vector<Canvas*> canvases = events->canvases();
    if (canvases.empty()) return std::nullopt;
    const Letterbox letterbox = canvases.front()->letterbox();
    std::optional<Backdrop> found;
    bool decided = false; // the first thing drawn has been met
    WidgetWalker::walkUntil(*canvases.front(), [&](const WidgetVisit& visit) {
        for (const auto& component : visit.object.components()) {
            if (decided || !component->enabled()) continue;
            const auto* image = dynamic_cast<const Image*>(component.get());
            if (!image) {
                // A text drawn first lies under whatever comes next.
                const auto* text = dynamic_cast<const Text*>(component.get());
                // Only emptiness is tested, so even a fully transparent text ends the search; that
                // costs the shortcut, not a correct picture.
                decided = text && !text->text.empty();
                continue;
            }
            std::vector<BatchVertex> corners = cornersOf(*image, visit, letterbox);
            // An image that draws nothing does not count as the first thing drawn, so the search
            // goes on.
            if (corners.empty()) continue;
            // Set before the tests below, so that a first image which fails them ends the search
            // instead of letting a later one be taken.
            decided = true;
            if (!hidesWhatIsUnder(*image, corners.front().color) ||
                !coversFrame(*image, corners, width, height))
                continue;
            const GLuint texture = gl_.textures.get(image->sprite ? image->sprite->texture() : nullptr);
            found = Backdrop{image, texture, std::move(corners)};
        }
        return !decided;
    });
    return found;
}

// Flattens everything that shapes the picture into numbers to compare: the texture name and eight
// values a corner, so 33 floats for four corners. A change in any of them, or in the size, makes
// the kept image out of date.
StillLayer::Setting UiPass::settingOf(const Backdrop& backdrop, int width, int height) {
    StillLayer::Setting setting;
    setting.width = width;
    setting.height = height;
    setting.sky.push_back(static_cast<float>(backdrop.texture));
    for (const BatchVertex& v : backdrop.corners)
        setting.sky.insert(setting.sky.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                               v.color.g, v.color.b, v.color.a});
    // GL may give a deleted texture's name to new pixels, so the name alone does not identify the
    // picture.
    if (backdrop.image->sprite) setting.skyPicture = backdrop.image->sprite->texture();
    return setting;
}

bool UiPass::gather(int width, int height) {
    stats_ = Stats{};
    // Cleared before the early return, so that drawBackdrop() cannot use a picture from an earlier
    // frame.
    backdrop_.reset();
    EventSystem* events = EventSystem::find();
    if (!events) return false;
    if (gl::kStillLayer) {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        // Kept for drawBackdrop(), which binds it again if it has to paint straight into the
        // frame.
        target_ = static_cast<GLuint>(bound);
        // If a picture is found but aimAt() returns false, neither branch runs: backdrop_ stays
        // empty and the picture is gathered like any other image.
        if (std::optional<Backdrop> found = findBackdrop(width, height); found && kept_.aimAt(target_)) {
            backdrop_ = std::move(found);
            stats_.fromBackdrop = true;
            // Asked now, since drawBackdrop() may redraw the kept image and the answer would then
            // be lost.
            stats_.backdropRedrawn = !kept_.holds(settingOf(*backdrop_, width, height), {});
        } else if (!found) {
            kept_.release(); // a frame's worth of memory, not kept for nothing
        }
    }
    for (const Canvas* canvas : events->canvases()) {
        ++stats_.canvases;
        const Letterbox letterbox = canvas->letterbox();
        WidgetWalker::walk(*canvas, [&](const WidgetVisit& visit) { gatherWidget(visit, letterbox); });
    }
    drawFocusRing(*events);
    return stats_.fromBackdrop;
}

void UiPass::gatherWidget(const WidgetVisit& visit, const Letterbox& letterbox) {
    // The backdrop is recognised by its address. Without one this is null, which no image met
    // below equals, so none is skipped.
    const Image* skipped = backdrop_ ? backdrop_->image : nullptr;
    for (const auto& component : visit.object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            if (image != skipped)
                drawImage(*image, visit, letterbox);
            else
                ++stats_.images; // shown, from the kept image
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            drawText(*text, visit, letterbox);
        }
    }
}

// Copies the kept image into the frame, first drawing it anew if its setting changed. If either
// step fails, the picture is painted directly into the target framebuffer instead.
void UiPass::drawBackdrop(int width, int height, const ScreenReach::Area& area) {
    if (!backdrop_) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // The upside-down projection reverses the winding of the triangles, so culling could drop
    // them.
    glDisable(GL_CULL_FACE);
    // glClear() obeys the scissor box; left on, it would clear only part of the image.
    glDisable(GL_SCISSOR_TEST);
    const StillLayer::Setting setting = settingOf(*backdrop_, width, height);
    auto paint = [&](bool upsideDown) {
        // As the pass draws it, onto black.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it stays 1 over the cleared 1: a source alpha of 0.5
        // gives 0.5 + 1 × 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        // Swapping bottom and top puts y = 0 at the upper edge.
        gl_.batch->begin(upsideDown ? glm::ortho(0.0f, w, h, 0.0f) : glm::ortho(0.0f, w, 0.0f, h));
        // Goes through its own batch, because the overlay already holds the triangles that
        // gather() collected.
        gl_.batch->fan(backdrop_->texture, backdrop_->corners.data(), backdrop_->corners.size());
        gl_.batch->flush();
    };
    bool kept = kept_.holds(setting, {});
    if (!kept && kept_.beginDrawing(setting, {})) {
        paint(kept_.upsideDown()); // the window's image upside down (StillLayer)
        kept = true;
    }
    if (kept && kept_.copy(area, {})) {
        kept_.endFrame();
        return;
    }
    // The driver could not keep the image: the picture is drawn into the frame itself.
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    paint(false);
}

void UiPass::drawFocusRing(const EventSystem& events) {
    const FocusNavigator& focus = events.focus();
    const Selectable* widget = focus.focused();
    if (!widget || !focus.ringShown() || !FocusNavigator::reachable(widget->gameObject(), events.canvases()))
        return;
    const RectTransform* rect = widget->getComponent<RectTransform>();
    if (!rect) return;
    const Rect box = rect->screenRect();
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // A dark band outside a bright one reads on light cards and on dark shades alike.
    const float band = std::max(2.0f, 7.0f * scale);
    const GLuint white = gl_.textures.get(nullptr);
    const Vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
    SpriteBatch& overlay = *gl_.overlay;
    // Builds a hollow frame from four strips. The side strips stop short of the top and bottom
    // ones, since overlapping corners would blend the translucent dark colour twice.
    auto frame = [&](Vec2 min, Vec2 max, float width, const Color& color) {
        overlay.rect(white, min, Vec2(max.x, min.y + width), uv, color);
        overlay.rect(white, Vec2(min.x, max.y - width), max, uv, color);
        overlay.rect(white, Vec2(min.x, min.y + width), Vec2(min.x + width, max.y - width), uv, color);
        overlay.rect(white, Vec2(max.x - width, min.y + width), Vec2(max.x, max.y - width), uv, color);
    };
    const Vec2 inner = Vec2(band);
    // Both bands lie outside the widget: with a band of 7 and a left edge at x = 100, the dark one
    // covers 86 to 93 and the bright one 93 to 100.
    frame(box.min - inner * 2.0f, box.max() + inner * 2.0f, band, Color(0.12f, 0.08f, 0.2f, 0.9f));
    frame(box.min - inner, box.max() + inner, band, Color(1.0f, 0.84f, 0.2f, 1.0f));
    ++stats_.focusRings;
}

void UiPass::drawImage(const Image& image, const WidgetVisit& visit, const Letterbox& letterbox) {
    const std::vector<BatchVertex> corners = cornersOf(image, visit, letterbox);
    if (corners.empty()) return;
    // Without a sprite this is the white texture, so the corner colour comes out flat.
    const GLuint texture = gl_.textures.get(image.sprite ? image.sprite->texture() : nullptr);
    gl_.overlay->fan(texture, corners.data(), corners.size());
    ++stats_.images;
}

void UiPass::drawText(const Text& text, const WidgetVisit& visit, const Letterbox& letterbox) {
    const Color color = text.color * Color(1.0f, 1.0f, 1.0f, visit.alpha);
    if (text.text.empty() || color.a <= 0.0f) return;
    const Rect rect = letterbox.toScreen(visit.canvasRect);
    // The absolute value keeps the size positive under a mirrored scale: font size 24 at letterbox
    // scale 1.5 and frame scale -0.5 gives 18 pixels.
    const float scale = letterbox.scale * std::abs(visit.frame.scale.y);
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    // label() raises small sizes to its minimum, so without this check a text scaled down to
    // nothing would still appear.
    if (pixelSize <= 0) return;
    // At least 1, because 0 tells label() not to wrap at all.
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(rect.size.x))) : 0;
    const TextRenderer::Align align = horizontalOf(text.alignment);
    const TextRenderer::Label* label = gl_.text.label(text.text, pixelSize, text.bold, wrapWidth, align);
    if (!label) return;
    const Vec2 size(static_cast<float>(label->width), static_cast<float>(label->height));
    float x = rect.min.x;
    if (align == TextRenderer::Align::Center) x = rect.centre().x - size.x * 0.5f;
    if (align == TextRenderer::Align::Right) x = rect.max().x - size.x;
    const int vertical = verticalOf(text.alignment);
    // y grows upwards, and this is the label's lower edge. In a rectangle from y = 100 to 160, a
    // label 20 high starts at 140 for top, 120 for middle and 100 for bottom.
    float y = vertical == 2   ? rect.max().y - size.y
              : vertical == 1 ? rect.centre().y - size.y * 0.5f
                              : rect.min.y;
    // Whole pixels keep the glyphs sharp.
    const Vec2 min(std::round(x), std::round(y));
    // The label's rows run top first, so the top edge samples v = 0.
    gl_.overlay->rect(label->texture, min, min + size, Vec4(0.0f, 1.0f, 1.0f, 0.0f), color);
    ++stats_.texts;
}

} // namespace platform
