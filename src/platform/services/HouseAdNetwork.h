#pragma once
// The built-in ad network. It stands in for an ad-mediation SDK where none exists and serves
// house ads in four formats with the SDK's operations and events.
//
// Lifetime and timing: one network per engine, added to it as a module the first time of()
// asks for it. It needs no per-frame stage of its own: loads finish, and headless ads close,
// through the engine's delayed calls in game time. Every event is delivered on the main thread
// at the frame's delayed-call stage: time-driven ones (initialised, load outcomes, headless
// auto-close) when their time comes; ones that a call causes (show, pressClose, pressAd,
// pressBanner, showBanner) at the next delayed-call stage after the call, never inside it.
//
// On screen: at most one full-screen ad at a time. currentOverlay() and visibleBanner() describe
// what to draw; HouseAdOverlayLayout / bannerRect say where. A window's input sends presses to
// pressAt() first and skips the game's handling when it returns true. Headless (the default, so
// that tests and scripts go on), a full-screen ad closes itself after the auto-close time and a
// rewarded one then counts as watched to the end; a window calls setHeadless(false), and then
// only the close button ends an ad.

#include "platform/core/EngineModule.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/Screen.h"
#include "platform/services/HouseAdNetworkSignal.h"
#include "platform/services/HouseAdNetworkTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Engine;

class HouseAdNetwork : public EngineModule, public Trackable {
public:
    /// The network name that ad information carries.
    static constexpr const char* kNetworkName = "HouseAds";

    explicit HouseAdNetwork(Engine& engine);

    /// The engine's network, added the first time it is asked for.
    static HouseAdNetwork& of(Engine& engine);
    /// The running engine's network; nullptr when none was made yet (or no engine runs).
    [[nodiscard]] static HouseAdNetwork* find();

    // --- set-up -----------------------------------------------------------------------------
    /// Latency, fill rate, watch time and auto-close time (brought into range first).
    void configure(const HouseAdSettings& settings);
    [[nodiscard]] const HouseAdSettings& settings() const { return settings_; }
    /// Headless: full-screen ads close themselves. Applies to ads shown from now on.
    void setHeadless(bool headless) { headless_ = headless; }
    [[nodiscard]] bool headless() const { return headless_; }

    // --- the SDK operations -------------------------------------------------------------------
    void setSdkKey(std::string key) { sdkKey_ = std::move(key); }
    [[nodiscard]] const std::string& sdkKey() const { return sdkKey_; }
    /// Starts the initialisation; `initialized` is raised at the next delayed-call stage.
    void initialize();
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    /// Raised once per initialize().
    HouseAdSignal<> initialized;

    /// Requests a full-screen ad for the unit; loaded or loadFailed follows after the latency.
    /// A unit that is loading or holds a ready ad ignores the request.
    void loadAd(HouseAdFormat format, const std::string& unit);
    /// The unit holds a loaded ad that can be shown.
    [[nodiscard]] bool isReady(HouseAdFormat format, const std::string& unit) const;
    /// Puts the unit's ready ad on screen (displayed, then revenuePaid); displayFailed when it
    /// has none or another full-screen ad is on screen.
    void showAd(HouseAdFormat format, const std::string& unit, const std::string& placement = "");
    /// The events of a format.
    [[nodiscard]] HouseAdEvents& events(HouseAdFormat format);

    /// Creates a banner (hidden) and starts loading it; a failed load retries by itself.
    void createBanner(const std::string& unit, BannerPosition position);
    /// Sets a banner option; "adaptive_banner" = "true" makes it span the screen width.
    void setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void setBannerBackgroundColor(const std::string& unit, Color color);
    /// Shows a created banner; each time it is on screen with an ad counts as a paid impression.
    void showBanner(const std::string& unit);
    void hideBanner(const std::string& unit);

    // --- what is on screen, and the presses on it ---------------------------------------------
    /// The full-screen ad on screen, if any.
    [[nodiscard]] std::optional<HouseAdOverlay> currentOverlay() const;
    /// The banner shown most recently that is still shown, if any.
    [[nodiscard]] std::optional<HouseBannerView> visibleBanner() const;
    /// Closes the full-screen ad: rewardReceived (rewarded ad watched to the end), then hidden.
    void pressClose();
    /// A press on the full-screen ad: clicked.
    void pressAd();
    /// A press on the visible banner: the banner's clicked.
    void pressBanner();
    /// Routes a press at a screen point (pixels of Screen::width() × height(), origin bottom
    /// left): on the overlay's close button, on the overlay, or on the banner. True when an ad took it.
    bool pressAt(Vec2 screenPoint);
    /// Routes a key that went down (a key name): while a full-screen ad is on screen it takes
    /// every key, and Escape or Return close it. True when the ad took the key.
    bool pressKey(std::string_view key);

    // --- diagnostics ----------------------------------------------------------------------------
    /// Raised inside every loadAd() and createBanner() call: (format, unit).
    HouseAdSignal<HouseAdFormat, const std::string&> loadRequested;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Empty;
        std::uint64_t serial = 0;
    };
    struct Showing {
        AdInfo info;
        HouseAdFormat format;
        double shownAt;
        std::uint64_t serial;
    };
    struct Banner {
        HouseBannerView view;
        bool shown = false;
        bool impressionPaid = false;
        std::uint64_t serial = 0;
        std::uint64_t shownOrder = 0;
    };
    using SlotKey = std::pair<HouseAdFormat, std::string>;

    [[nodiscard]] double now() const;
    [[nodiscard]] bool drawFill() const;
    [[nodiscard]] AdInfo infoFor(HouseAdFormat format, const std::string& unit,
                                 const std::string& placement) const;
    [[nodiscard]] Banner* banner(const std::string& unit);
    void at(double time, Action action);
    void post(Action action) { at(now(), std::move(action)); }
    void finishLoad(const SlotKey& key, std::uint64_t serial);
    void loadBanner(const std::string& unit);
    void finishBannerLoad(const std::string& unit, std::uint64_t serial);
    void payBannerImpression(Banner& banner);
    void close(bool forceWatched);
    void warnEmptyUnit(HouseAdFormat format);

    Engine& engine_;
    HouseAdSettings settings_;
    bool headless_ = true;
    std::string sdkKey_;
    bool initialized_ = false;
    HouseAdEvents events_[4];
    std::map<SlotKey, Slot> slots_;
    std::map<std::string, Banner> banners_;
    std::optional<Showing> showing_;
    std::uint64_t serial_ = 0;
    bool warnedEmptyUnit_[4] = {false, false, false, false};
};

} // namespace platform
