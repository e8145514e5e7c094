/*
 * Turns the ad network's state into rectangles and text in the shared overlay batch. On each call
 * gather() asks the HouseAdNetwork module for a full-screen ad and a visible banner and hands each
 * one found to its own draw method. Those methods place everything as fractions of the frame in
 * pixels, with y growing upward, and send their text through label(). Later rectangles lie over
 * earlier ones, so the order of the calls is the order of the layers.
 */
#include "platform/desktop/AdOverlayPass.h"

#include "platform/core/Engine.h"
#include "platform/desktop/GlResources.h"
#include "platform/services/HouseAdNetwork.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The card's accent by format, so the player sees at once what kind of ad this is.
Color accentOf(HouseAdFormat format) {
    // Formats without a case of their own share the blue.
    switch (format) {
    case HouseAdFormat::AppOpen:
        return {0.56f, 0.42f, 0.86f, 1.0f};
    case HouseAdFormat::Rewarded:
        return {0.30f, 0.72f, 0.40f, 1.0f};
    default:
        return {0.26f, 0.56f, 0.90f, 1.0f};
    }
}

std::string countdownText(const HouseAdOverlay& overlay) {
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only once the time has run out; a
    // negative rest counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, overlay.secondsLeft)));
    // A reward goes by watchedToEnd and not by the clock: at zero seconds without that flag the
    // text still reads "Reward in 0 s".
    if (overlay.rewarded)
        return overlay.watchedToEnd ? "Reward earned! Close the ad to collect it."
                                    : "Reward in " + std::to_string(seconds) + " s";
    return seconds > 0 ? "Ad ends in " + std::to_string(seconds) + " s" : "Thanks for watching!";
}

} // namespace

void AdOverlayPass::gather(int width, int height) {
    // Cleared before the early return, so a frame without the network module reports neither ad.
    drewOverlay_ = drewBanner_ = false;
    const HouseAdNetwork* network = engine_.module<HouseAdNetwork>();
    if (!network) return;
    const std::optional<HouseAdOverlay> overlay = network->currentOverlay();
    const std::optional<HouseBannerView> banner = network->visibleBanner();
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The banner lies under a full-screen ad, as it would on a phone.
    if (banner) drawBanner(*banner, w, h);
    if (overlay) drawOverlay(*overlay, w, h);
}

void AdOverlayPass::label(const std::string& text, Vec2 centre, float pixelSize, bool bold,
                          const Color& color, float wrapWidth) {
    const TextRenderer::Label* l = gl_.text.label(text, static_cast<int>(std::lround(pixelSize)), bold,
                                                  static_cast<int>(wrapWidth), TextRenderer::Align::Center);
    if (!l) return;
    const Vec2 size(static_cast<float>(l->width), static_cast<float>(l->height));
    // Whole pixels keep the text sharp: a label 100 wide centred on x = 200.3 would start at 150.3
    // and is moved to 150.
    const Vec2 min = glm::round(centre - size * 0.5f);
    // Here v runs from 1 at the bottom to 0 at the top, the reverse of the plain shapes, which
    // turns the text's image over vertically.
    gl_.overlay->rect(l->texture, min, min + size, Vec4(0.0f, 1.0f, 1.0f, 0.0f), color);
}

void AdOverlayPass::drawOverlay(const HouseAdOverlay& overlay, float w, float h) {
    drewOverlay_ = true;
    const GLuint white = gl_.textures.white();
    const Vec4 full(0.0f, 0.0f, 1.0f, 1.0f);
    gl_.overlay->rect(white, Vec2(0.0f), Vec2(w, h), full, Color(0.05f, 0.06f, 0.12f, 0.82f));

    // A 1920 × 1080 frame gives 607.5 and a 540 × 960 one gives 540, so the card keeps its
    // proportions in a wide window.
    const float unit = std::min(w, h * 9.0f / 16.0f); // the width of a portrait screen of this height
    const Color accent = accentOf(overlay.format);
    const Vec2 centre(w * 0.5f, h * 0.5f);
    const Vec2 card(unit * 0.82f, unit * 0.82f);
    const Vec2 cardMin = centre - card * 0.5f;
    gl_.overlay->rect(white, cardMin, cardMin + card, full, Color(1.0f, 0.98f, 0.93f, 1.0f));
    const float band = card.y * 0.30f;
    gl_.overlay->rect(white, Vec2(cardMin.x, cardMin.y + card.y - band), cardMin + card, full, accent);
    const Color ink(0.22f, 0.16f, 0.12f, 1.0f);
    label(overlay.title, Vec2(centre.x, cardMin.y + card.y - band * 0.5f), unit * 0.075f, true, Color(1.0f));

    // The countdown as a big number in a disc, and in words below it.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, overlay.secondsLeft)));
    const float discSize = card.y * 0.30f;
    // The disc spans 0.30 to 0.60 of the card's height, clear of the band that starts at 0.70 and
    // of the words centred on 0.16.
    const Vec2 discCentre(centre.x, cardMin.y + card.y * 0.45f);
    gl_.overlay->rect(gl_.disc, discCentre - discSize * 0.5f, discCentre + discSize * 0.5f, full, accent);
    label(seconds > 0 ? std::to_string(seconds) : "\xE2\x9C\x93", discCentre, discSize * 0.5f, true,
          Color(1.0f));
    label(countdownText(overlay), Vec2(centre.x, cardMin.y + card.y * 0.16f), unit * 0.042f, false, ink,
          card.x * 0.9f);

    // The close button sits exactly where the network looks for presses on it.
    const HouseAdRect close = HouseAdOverlayLayout::of(w, h).closeButton;
    const Vec2 closeMin(close.x, close.y);
    const Vec2 closeMax(close.x + close.width, close.y + close.height);
    gl_.overlay->rect(gl_.disc, closeMin, closeMax, full, Color(1.0f, 1.0f, 1.0f, 0.95f));
    label("\xC3\x97", (closeMin + closeMax) * 0.5f, close.height * 0.8f, true,
          Color(0.2f, 0.2f, 0.25f, 1.0f));
}

void AdOverlayPass::drawBanner(const HouseBannerView& banner, float w, float h) {
    const HouseAdRect r = bannerRect(banner, w, h);
    // A banner without area leaves drewBanner_ false.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    drewBanner_ = true;
    const GLuint white = gl_.textures.white();
    const Vec4 full(0.0f, 0.0f, 1.0f, 1.0f);
    const Vec2 min(r.x, r.y);
    const Vec2 max(r.x + r.width, r.y + r.height);
    if (banner.background.a > 0.0f) gl_.overlay->rect(white, min, max, full, banner.background);
    // Until the ad has loaded, only the background shows, if it has one; drewBanner_ is already
    // set by then.
    if (!banner.loaded) return;
    // Taken off all four sides: a strip 100 pixels high keeps 8 pixels of background around a fill
    // 84 high.
    const float inset = r.height * 0.08f;
    gl_.overlay->gradient(white, min + inset, max - inset, Color(1.0f, 0.86f, 0.36f, 1.0f),
                          Color(0.98f, 0.66f, 0.24f, 1.0f));
    label("Pawhouse  \xC2\xB7  House ad", (min + max) * 0.5f, r.height * 0.36f, true,
          Color(0.35f, 0.2f, 0.1f, 1.0f));
}

} // namespace platform
