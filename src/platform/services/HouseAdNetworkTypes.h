#pragma once
// Value types of the built-in ad network: formats, settings, and what a renderer needs to draw
// an ad that is on screen (the overlay and banner views and their layout in screen pixels).

#include "platform/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The four ad formats.
enum class HouseAdFormat { AppOpen, Interstitial, Rewarded, Banner };

/// The format as ad information reports it: "APPOPEN", "INTER", "REWARDED", "BANNER".
[[nodiscard]] std::string_view adFormatLabel(HouseAdFormat format);
/// The format as an overlay shows it: "App-open ad", "Interstitial ad", "Rewarded ad", "Banner ad".
[[nodiscard]] std::string_view adFormatTitle(HouseAdFormat format);

/// Where a banner sits.
enum class BannerPosition { TopCenter, BottomCenter };

/// The network's behaviour, from the "AdConfig" asset (HouseAds_* keys).
struct HouseAdSettings {
    /// Seconds of game time from a load request to its outcome.
    double loadLatency = 1.0;
    /// Share of loads that get an ad, 0..1.
    double fillRate = 1.0;
    /// Seconds a rewarded ad must stay on screen to pay its reward (also every ad's countdown).
    double rewardedWatchSeconds = 5.0;
    /// Headless only: seconds after which a full-screen ad closes itself (a rewarded one then pays).
    double headlessAutoClose = 3.0;

    /// A copy with every value brought into range; one line on stderr names each value changed.
    [[nodiscard]] HouseAdSettings sanitized() const;
};

/// The full-screen ad on screen, as the renderer draws it.
struct HouseAdOverlay {
    HouseAdFormat format = HouseAdFormat::Interstitial;
    /// adFormatTitle(format), the heading to draw.
    std::string title;
    /// The ad unit identifier and the placement given to show.
    std::string unit;
    std::string placement;
    /// Seconds left of the countdown (0 once it has run out).
    float secondsLeft = 0.0f;
    /// The close button takes presses. The house network has no unskippable phase: always true
    /// while the ad is up; closing a rewarded ad before the countdown ends forfeits the reward.
    bool canClose = true;
    /// The countdown has run out (a rewarded ad closed now pays its reward).
    bool watchedToEnd = false;
    /// The ad pays a reward when watched to the end.
    bool rewarded = false;
};

/// A banner that is shown, as the renderer draws it.
struct HouseBannerView {
    std::string unit;
    BannerPosition position = BannerPosition::BottomCenter;
    /// Filled behind the banner, also while it has no ad yet.
    Color background{0.0f, 0.0f, 0.0f, 0.0f};
    /// "adaptive_banner" = "true": the strip spans the screen width.
    bool adaptive = false;
    /// An ad has loaded into the banner (draw its content; otherwise the background alone).
    bool loaded = false;
};

/// A rectangle in screen pixels, origin bottom left.
struct HouseAdRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// The point lies inside (edges included).
    [[nodiscard]] bool contains(Vec2 point) const;
};

/// Where the parts of a full-screen overlay go on a screen of the given size: it covers the
/// whole screen; the close button is a square in the top right corner.
struct HouseAdOverlayLayout {
    HouseAdRect screen;
    HouseAdRect closeButton;
    [[nodiscard]] static HouseAdOverlayLayout of(float screenWidth, float screenHeight);
};

/// Where a banner goes on a screen of the given size: adaptive banners are a strip across the
/// width (height = width × 50/320); others a centred 320×50 box scaled by width/360.
[[nodiscard]] HouseAdRect bannerRect(const HouseBannerView& banner, float screenWidth, float screenHeight);

} // namespace platform
