#include "platform/desktop/UiPass.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/GlResources.h"
#include "platform/render/Sprite.h"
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

void UiPass::draw(int width, int height) {
    stats_ = Stats{};
    EventSystem* events = EventSystem::find();
    if (!events) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SpriteBatch& batch = *gl_.batch;
    batch.begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    for (const Canvas* canvas : events->canvases()) {
        ++stats_.canvases;
        const Letterbox letterbox = canvas->letterbox();
        WidgetWalker::walk(*canvas, [&](const WidgetVisit& visit) {
            for (const auto& component : visit.object.components()) {
                if (!component->enabled()) continue;
                if (const auto* image = dynamic_cast<const Image*>(component.get()))
                    drawImage(*image, visit, letterbox);
                else if (const auto* text = dynamic_cast<const Text*>(component.get()))
                    drawText(*text, visit, letterbox);
            }
        });
    }
    drawFocusRing(*events);
    batch.flush();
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
    auto frame = [&](Vec2 min, Vec2 max, float width, const Color& color) {
        gl_.batch->rect(white, min, Vec2(max.x, min.y + width), uv, color);
        gl_.batch->rect(white, Vec2(min.x, max.y - width), max, uv, color);
        gl_.batch->rect(white, Vec2(min.x, min.y + width), Vec2(min.x + width, max.y - width), uv, color);
        gl_.batch->rect(white, Vec2(max.x - width, min.y + width), Vec2(max.x, max.y - width), uv, color);
    };
    const Vec2 inner = Vec2(band);
    frame(box.min - inner * 2.0f, box.max() + inner * 2.0f, band, Color(0.12f, 0.08f, 0.2f, 0.9f));
    frame(box.min - inner, box.max() + inner, band, Color(1.0f, 0.84f, 0.2f, 1.0f));
    ++stats_.focusRings;
}

void UiPass::drawImage(const Image& image, const WidgetVisit& visit, const Letterbox& letterbox) {
    const Color color = image.color * Button::tintOf(image) * Color(1.0f, 1.0f, 1.0f, visit.alpha);
    if (color.a <= 0.0f) return;
    const std::vector<Vec2> shape = image.fillShape();
    if (shape.size() < 3) return;
    const Rect rect = letterbox.toScreen(image.drawnRect(visit.canvasRect));
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    const Vec4 uv = image.sprite ? image.sprite->uvRect() : Vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const GLuint texture = gl_.textures.get(image.sprite ? image.sprite->texture() : nullptr);
    std::vector<BatchVertex> corners;
    corners.reserve(shape.size());
    for (const Vec2& f : shape) {
        const Vec2 p = rect.min + f * rect.size;
        corners.push_back(
            {Vec3(p, 0.0f), Vec2(uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y), color});
    }
    gl_.batch->fan(texture, corners.data(), corners.size());
    ++stats_.images;
}

void UiPass::drawText(const Text& text, const WidgetVisit& visit, const Letterbox& letterbox) {
    const Color color = text.color * Color(1.0f, 1.0f, 1.0f, visit.alpha);
    if (text.text.empty() || color.a <= 0.0f) return;
    const Rect rect = letterbox.toScreen(visit.canvasRect);
    const float scale = letterbox.scale * std::abs(visit.frame.scale.y);
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    if (pixelSize <= 0) return;
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(rect.size.x))) : 0;
    const TextRenderer::Align align = horizontalOf(text.alignment);
    const TextRenderer::Label* label = gl_.text.label(text.text, pixelSize, text.bold, wrapWidth, align);
    if (!label) return;
    const Vec2 size(static_cast<float>(label->width), static_cast<float>(label->height));
    float x = rect.min.x;
    if (align == TextRenderer::Align::Center) x = rect.centre().x - size.x * 0.5f;
    if (align == TextRenderer::Align::Right) x = rect.max().x - size.x;
    const int vertical = verticalOf(text.alignment);
    float y = vertical == 2   ? rect.max().y - size.y
              : vertical == 1 ? rect.centre().y - size.y * 0.5f
                              : rect.min.y;
    // Whole pixels keep the glyphs sharp.
    const Vec2 min(std::round(x), std::round(y));
    // The label's rows run top first, so the top edge samples v = 0.
    gl_.batch->rect(label->texture, min, min + size, Vec4(0.0f, 1.0f, 1.0f, 0.0f), color);
    ++stats_.texts;
}

} // namespace platform
