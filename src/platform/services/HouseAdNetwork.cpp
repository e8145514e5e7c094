/*
 * Runs a simulated ad network on the engine's game clock. A full-screen ad moves through a slot
 * keyed by format and unit, from empty to loading to ready, and showing it empties the slot again;
 * banners keep their own records and retry failed loads. Public calls change state at once, while
 * most events go out through delayed calls posted for the current time. One counter numbers loads,
 * shows and banner order, so a delayed call can tell whether what it was scheduled for is still
 * current.
 */
#include "platform/services/HouseAdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// A banner that got no ad tries again after this long, as mediation SDKs do on their own.
constexpr double kBannerRetrySeconds = 10.0;
// Slack for comparing game times that were summed from float frame durations.
constexpr double kTimeSlack = 1e-6;

// The result indexes events_ and warnedEmptyUnit_, which hold four entries each, so a new format
// needs both arrays enlarged.
int indexOf(HouseAdFormat format) { return static_cast<int>(format); }

// What one impression of each format pays, in US dollars.
double revenueOf(HouseAdFormat format) {
    switch (format) {
    case HouseAdFormat::AppOpen:
        return 0.006;
    case HouseAdFormat::Interstitial:
        return 0.012;
    case HouseAdFormat::Rewarded:
        return 0.02;
    case HouseAdFormat::Banner:
        return 0.0004;
    }
    return 0.0;
}

} // namespace

HouseAdNetwork::HouseAdNetwork(Engine& engine) : engine_(engine) {}

HouseAdNetwork& HouseAdNetwork::of(Engine& engine) {
    if (HouseAdNetwork* existing = engine.module<HouseAdNetwork>()) return *existing;
    return static_cast<HouseAdNetwork&>(engine.addModule(std::make_unique<HouseAdNetwork>(engine)));
}

// Unlike of(), this never adds the module. The exists() test comes first so that current() is
// reached only with an engine present.
HouseAdNetwork* HouseAdNetwork::find() {
    return Engine::exists() ? Engine::current().module<HouseAdNetwork>() : nullptr;
}

// Calls already scheduled keep their old times. The watch time is read live, so changing it moves
// the countdown of an ad already on screen.
void HouseAdNetwork::configure(const HouseAdSettings& settings) { settings_ = settings.sanitized(); }

double HouseAdNetwork::now() const { return engine_.time().now; }

// The call is tied to this object's life token, because the actions capture `this` or pointers
// into events_.
void HouseAdNetwork::at(double time, Action action) {
    engine_.scheduler().callLater(lifeToken(), time, std::move(action));
}

HouseAdEvents& HouseAdNetwork::events(HouseAdFormat format) { return events_[indexOf(format)]; }

AdInfo HouseAdNetwork::infoFor(HouseAdFormat format, const std::string& unit,
                               const std::string& placement) const {
    return AdInfo{kNetworkName, unit, std::string(adFormatLabel(format)), placement, revenueOf(format)};
}

bool HouseAdNetwork::drawFill() const {
    // No draw at the ends, so a full or empty fill leaves the game's random sequence alone.
    if (settings_.fillRate >= 1.0) return true;
    if (settings_.fillRate <= 0.0) return false;
    // With a fill rate of 0.3, a draw of 0.25 gets an ad and a draw of 0.3 does not.
    return static_cast<double>(Random::value()) < settings_.fillRate;
}

// Warns once per format for the life of the network, however many units or loads are affected.
void HouseAdNetwork::warnEmptyUnit(HouseAdFormat format) {
    bool& warned = warnedEmptyUnit_[indexOf(format)];
    if (warned) return;
    warned = true;
    std::fprintf(stderr, "HouseAds: no ad unit identifier for %s ads; check the AdConfig asset\n",
                 std::string(adFormatLabel(format)).c_str());
}

void HouseAdNetwork::initialize() {
    post([this] {
        // Set before the event, so handlers already see isInitialized() as true. A load requested
        // earlier can still succeed, since finishLoad() checks the flag only when the latency has
        // passed.
        initialized_ = true;
        initialized.raise();
    });
}

// --- full-screen formats ------------------------------------------------------------------------

void HouseAdNetwork::loadAd(HouseAdFormat format, const std::string& unit) {
    // Raised before any check, so refused banner requests and ignored repeats are reported too.
    loadRequested.raise(format, unit);
    if (format == HouseAdFormat::Banner) {
        std::fprintf(stderr, "HouseAds: banners load through createBanner, not loadAd\n");
        return;
    }
    if (unit.empty()) warnEmptyUnit(format);
    Slot& slot = slots_[{format, unit}];
    // A repeat request while loading or ready neither restarts the latency nor replaces the ad.
    if (slot.state != SlotState::Empty) return;
    slot.state = SlotState::Loading;
    slot.serial = ++serial_;
    SlotKey key{format, unit};
    std::uint64_t serial = slot.serial;
    at(now() + settings_.loadLatency, [this, key, serial] { finishLoad(key, serial); });
}

void HouseAdNetwork::finishLoad(const SlotKey& key, std::uint64_t serial) {
    auto it = slots_.find(key);
    // Only the load that set this serial may settle the slot; anything else would overwrite a
    // newer state.
    if (it == slots_.end() || it->second.serial != serial || it->second.state != SlotState::Loading) return;
    const auto& [format, unit] = key;
    std::string reason;
    if (!initialized_) {
        reason = "the network is not initialised";
    } else if (unit.empty()) {
        // The fill draw comes last, so a load that fails for an earlier reason uses up no random
        // number.
        reason = "no ad unit identifier";
    } else if (!drawFill()) {
        reason = "no fill";
    }
    // The state is settled before the events, so a loaded handler can show the ad and a loadFailed
    // handler can request another at once.
    it->second.state = reason.empty() ? SlotState::Ready : SlotState::Empty;
    // Copies: a handler may load again and change the map.
    const std::string unitCopy = unit;
    HouseAdEvents& ev = events(format);
    if (reason.empty()) {
        ev.loaded.raise(unitCopy);
    } else {
        ev.loadFailed.raise(unitCopy, reason);
    }
}

bool HouseAdNetwork::isReady(HouseAdFormat format, const std::string& unit) const {
    auto it = slots_.find({format, unit});
    return it != slots_.end() && it->second.state == SlotState::Ready;
}

void HouseAdNetwork::showAd(HouseAdFormat format, const std::string& unit, const std::string& placement) {
    AdInfo info = infoFor(format, unit, placement);
    HouseAdEvents* ev = &events(format);
    std::string reason;
    if (format == HouseAdFormat::Banner) {
        reason = "banners show through showBanner";
    } else if (showing_) {
        reason = "another ad is on screen";
    } else if (!isReady(format, unit)) {
        reason = "the ad is not ready";
    }
    if (!reason.empty()) {
        // A failed show leaves the slot alone: an ad refused because another is on screen stays
        // ready for later.
        post([ev, info, reason] { ev->displayFailed.raise(info, reason); });
        return;
    }
    // The ad is used up here, so the unit can start loading its next one while this one is still
    // on screen.
    slots_[{format, unit}].state = SlotState::Empty;
    showing_ = Showing{info, format, now(), ++serial_};
    post([ev, info] {
        ev->displayed.raise(info);
        ev->revenuePaid.raise(info);
    });
    if (headless_) {
        std::uint64_t serial = showing_->serial;
        at(now() + settings_.headlessAutoClose, [this, serial] {
            // If this ad was closed and another shown in the meantime, the serials differ and the
            // newer ad is left open.
            if (showing_ && showing_->serial == serial) close(true);
        });
    }
}

std::optional<HouseAdOverlay> HouseAdNetwork::currentOverlay() const {
    if (!showing_) return std::nullopt;
    HouseAdOverlay o;
    o.format = showing_->format;
    o.title = std::string(adFormatTitle(o.format));
    o.unit = showing_->info.adUnitIdentifier;
    o.placement = showing_->info.placement;
    double left = settings_.rewardedWatchSeconds - (now() - showing_->shownAt);
    o.secondsLeft = static_cast<float>(std::max(0.0, left));
    // Uses the same slack as close(). With a 5 second watch time, 4.9999995 seconds on screen
    // leaves 0.0000005, which is within 0.000001 and counts as watched.
    o.watchedToEnd = left <= kTimeSlack;
    o.rewarded = o.format == HouseAdFormat::Rewarded;
    o.canClose = true;
    return o;
}

void HouseAdNetwork::close(bool forceWatched) {
    if (!showing_) return;
    // Copied before the reset because the posted events still need the ad's information. Clearing
    // showing_ now lets another ad be shown before hidden is delivered.
    const Showing s = *showing_;
    showing_.reset();
    const bool watched = forceWatched || now() - s.shownAt + kTimeSlack >= settings_.rewardedWatchSeconds;
    const bool pay = s.format == HouseAdFormat::Rewarded && watched;
    HouseAdEvents* ev = &events(s.format);
    post([ev, info = s.info, pay] {
        if (pay) ev->rewardReceived.raise(info);
        ev->hidden.raise(info);
    });
}

void HouseAdNetwork::pressClose() { close(false); }

void HouseAdNetwork::pressAd() {
    if (!showing_) return;
    HouseAdEvents* ev = &events(showing_->format);
    post([ev, info = showing_->info] { ev->clicked.raise(info); });
}

// --- banners --------------------------------------------------------------------------------------

HouseAdNetwork::Banner* HouseAdNetwork::banner(const std::string& unit) {
    auto it = banners_.find(unit);
    return it == banners_.end() ? nullptr : &it->second;
}

void HouseAdNetwork::createBanner(const std::string& unit, BannerPosition position) {
    if (unit.empty()) warnEmptyUnit(HouseAdFormat::Banner);
    Banner& b = banners_[unit];
    b.view.unit = unit;
    b.view.position = position;
    // Serials start at 1, so a nonzero one means loading has begun, even if it failed and is
    // waiting to retry.
    if (b.view.loaded || b.serial != 0) return; // already created: only the position changes
    loadBanner(unit);
}

void HouseAdNetwork::loadBanner(const std::string& unit) {
    // Also raised for each automatic retry, not just for the first load.
    loadRequested.raise(HouseAdFormat::Banner, unit);
    Banner* b = banner(unit);
    if (!b) return;
    b->serial = ++serial_;
    std::uint64_t serial = b->serial;
    at(now() + settings_.loadLatency, [this, unit, serial] { finishBannerLoad(unit, serial); });
}

void HouseAdNetwork::finishBannerLoad(const std::string& unit, std::uint64_t serial) {
    Banner* b = banner(unit);
    if (!b || b->serial != serial) return;
    HouseAdEvents& ev = events(HouseAdFormat::Banner);
    if (!initialized_ || unit.empty() || !drawFill()) {
        // The retry runs only if no newer load has replaced this one. With a latency of 1 second,
        // a load begun at 0 fails at 1, starts again at 11 and settles at 12.
        at(now() + kBannerRetrySeconds, [this, unit, serial] {
            Banner* again = banner(unit);
            if (again && again->serial == serial) loadBanner(unit);
        });
        ev.loadFailed.raise(unit, !initialized_  ? "the network is not initialised"
                                  : unit.empty() ? "no ad unit identifier"
                                                 : "no fill");
        return;
    }
    b->view.loaded = true;
    // Covers a banner shown before its ad arrived. The payment is posted, so loaded handlers run
    // ahead of revenuePaid.
    if (b->shown) payBannerImpression(*b);
    ev.loaded.raise(unit);
}

// Called both when a banner is shown and when its load finishes; whichever comes second pays, and
// the flag stops a second payment until the banner is hidden.
void HouseAdNetwork::payBannerImpression(Banner& b) {
    if (b.impressionPaid || !b.view.loaded) return;
    b.impressionPaid = true;
    HouseAdEvents* ev = &events(HouseAdFormat::Banner);
    post([ev, info = infoFor(HouseAdFormat::Banner, b.view.unit, "")] { ev->revenuePaid.raise(info); });
}

void HouseAdNetwork::setBannerExtraParameter(const std::string& unit, const std::string& key,
                                             const std::string& value) {
    Banner* b = banner(unit);
    if (!b) return;
    // Any value other than "true" turns the option off, and other keys are ignored. The banner
    // must already exist for this to have an effect.
    if (key == "adaptive_banner") b->view.adaptive = value == "true";
}

void HouseAdNetwork::setBannerBackgroundColor(const std::string& unit, Color color) {
    if (Banner* b = banner(unit)) b->view.background = color;
}

void HouseAdNetwork::showBanner(const std::string& unit) {
    Banner* b = banner(unit);
    // Showing a banner that is already shown changes neither its order nor its payment.
    if (!b || b->shown) return;
    b->shown = true;
    b->shownOrder = ++serial_;
    payBannerImpression(*b);
}

void HouseAdNetwork::hideBanner(const std::string& unit) {
    Banner* b = banner(unit);
    if (!b) return;
    b->shown = false;
    b->impressionPaid = false; // the next show is a new impression
}

// The highest shownOrder wins, loaded or not: with orders 4 and 7 the second is returned, and
// hiding it brings back the first.
std::optional<HouseBannerView> HouseAdNetwork::visibleBanner() const {
    const Banner* best = nullptr;
    for (const auto& [unit, b] : banners_)
        if (b.shown && (!best || b.shownOrder > best->shownOrder)) best = &b;
    if (!best) return std::nullopt;
    return best->view;
}

void HouseAdNetwork::pressBanner() {
    std::optional<HouseBannerView> view = visibleBanner();
    if (!view || !view->loaded) return;
    HouseAdEvents* ev = &events(HouseAdFormat::Banner);
    post([ev, info = infoFor(HouseAdFormat::Banner, view->unit, "")] { ev->clicked.raise(info); });
}

bool HouseAdNetwork::pressAt(Vec2 screenPoint) {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // The overlay takes presses anywhere on the screen, so a banner beneath it gets none while it
    // is up.
    if (showing_) {
        if (HouseAdOverlayLayout::of(width, height).closeButton.contains(screenPoint)) {
            pressClose();
        } else {
            pressAd();
        }
        return true;
    }
    std::optional<HouseBannerView> view = visibleBanner();
    if (view && bannerRect(*view, width, height).contains(screenPoint)) {
        // A banner still without an ad takes the press as well, but pressBanner() then raises no
        // click.
        pressBanner();
        return true;
    }
    return false;
}

bool HouseAdNetwork::pressKey(std::string_view key) {
    if (!showing_) return false;
    if (key == "escape" || key == "return") pressClose();
    return true;
}

} // namespace platform
