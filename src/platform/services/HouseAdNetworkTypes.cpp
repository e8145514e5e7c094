/*
 * Supplies labels for ad formats, settings brought into range, and the rectangles for drawing an
 * ad and testing presses on it. Nothing is kept between calls: each result depends on the
 * arguments or the object alone. The layout functions take the screen size every time, so a resize
 * needs no notification, just a new call.
 */
#include "platform/services/HouseAdNetworkTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

std::string_view adFormatLabel(HouseAdFormat format) {
    switch (format) {
    case HouseAdFormat::AppOpen:
        return "APPOPEN";
    case HouseAdFormat::Interstitial:
        return "INTER";
    case HouseAdFormat::Rewarded:
        return "REWARDED";
    case HouseAdFormat::Banner:
        return "BANNER";
    }
    // Reached when the value matches no enumerator, such as an integer cast to the enum.
    return "UNKNOWN";
}

std::string_view adFormatTitle(HouseAdFormat format) {
    switch (format) {
    case HouseAdFormat::AppOpen:
        return "App-open ad";
    case HouseAdFormat::Interstitial:
        return "Interstitial ad";
    case HouseAdFormat::Rewarded:
        return "Rewarded ad";
    case HouseAdFormat::Banner:
        return "Banner ad";
    }
    return "Ad";
}

namespace {

// Brings one value into [low, high]; NaN takes the fallback.
void bound(double& value, double low, double high, double fallback, const char* key) {
    // NaN is tested first because std::clamp would hand it back unchanged.
    const double fixed = std::isnan(value) ? fallback : std::clamp(value, low, high);
    if (fixed != value) { // also true for NaN
        std::fprintf(stderr, "HouseAds: %s = %g is out of range; using %g\n", key, value, fixed);
        value = fixed;
    }
}

} // namespace

// Out-of-range numbers go to the nearest limit, not to the default: a latency of -2 becomes 0,
// while NaN becomes 1.
HouseAdSettings HouseAdSettings::sanitized() const {
    HouseAdSettings s = *this;
    constexpr double kHour = 3600.0;
    bound(s.loadLatency, 0.0, kHour, 1.0, "HouseAds_LoadLatency");
    bound(s.fillRate, 0.0, 1.0, 1.0, "HouseAds_FillRate");
    bound(s.rewardedWatchSeconds, 0.0, kHour, 5.0, "HouseAds_RewardedWatchSeconds");
    bound(s.headlessAutoClose, 0.0, kHour, 3.0, "HouseAds_HeadlessAutoClose");
    return s;
}

bool HouseAdRect::contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

HouseAdOverlayLayout HouseAdOverlayLayout::of(float screenWidth, float screenHeight) {
    HouseAdOverlayLayout layout;
    layout.screen = {0.0f, 0.0f, screenWidth, screenHeight};
    // The shorter side sets the scale in either orientation: 1080×1920 gives a side of 108, a
    // margin of 32.4 and a button corner at (939.6, 1779.6).
    const float side = 0.1f * std::min(screenWidth, screenHeight);
    const float margin = 0.3f * side;
    layout.closeButton = {screenWidth - margin - side, screenHeight - margin - side, side, side};
    return layout;
}

HouseAdRect bannerRect(const HouseBannerView& banner, float screenWidth, float screenHeight) {
    // At a width of 1080, a fixed banner is 960×150 with x = 60; an adaptive one is 1080×168.75.
    float width = banner.adaptive ? screenWidth : 320.0f * screenWidth / 360.0f;
    float height = banner.adaptive ? screenWidth * 50.0f / 320.0f : 50.0f * screenWidth / 360.0f;
    // Without this cap, a top banner on a very flat screen would get a negative y.
    height = std::min(height, screenHeight);
    float x = 0.5f * (screenWidth - width);
    float y = banner.position == BannerPosition::BottomCenter ? 0.0f : screenHeight - height;
    return {x, y, width, height};
}

} // namespace platform
