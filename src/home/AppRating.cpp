#include "home/AppRating.h"

#include "platform/services/AppInfo.h"

#include <string>
#include <utility>

using platform::StoreReview;
using platform::WaitForSeconds;

namespace {

// Resumes in the next frame; the store's answers arrive through the engine's delayed calls.
WaitForSeconds nextFrame() { return WaitForSeconds(0.0f); }

} // namespace

void AppRating::Start() {
    if (requestAtStart) startRoutine(InitReview(false));
}

void AppRating::RateAndReview() { startRoutine(LaunchReview()); }

platform::Routine AppRating::InitReview(bool force) {
    _initRoutine = std::make_shared<InitRun>();
    return runInit(force, _initRoutine);
}

platform::Routine AppRating::runInit(bool force, std::shared_ptr<InitRun> run) {
    if (!_reviewManager) _reviewManager.emplace();
    // Shared with the answer, which may come after this component is gone.
    auto answer = std::make_shared<std::optional<std::optional<StoreReview::Ticket>>>();
    _reviewManager->requestReviewFlow(
        [answer](std::optional<StoreReview::Ticket> ticket) { *answer = ticket; });
    while (!*answer && !run->stopped)
        co_await nextFrame();
    if (!run->stopped) {
        if (**answer) {
            _reviewInfo = **answer;
        } else if (force) {
            DirectlyOpen();
        }
    }
    run->finished = true;
    if (_initRoutine == run) _initRoutine.reset();
}

platform::Routine AppRating::LaunchReview() {
    if (!_reviewInfo) {
        if (_initRoutine && !_initRoutine->finished) _initRoutine->stopped = true;
        platform::Routine init = InitReview(true);
        const std::shared_ptr<InitRun> run = _initRoutine;
        startRoutine(std::move(init));
        while (!run->finished)
            co_await nextFrame();
        // A refused request has opened the store page already.
        if (!_reviewInfo) co_return;
    }
    auto shown = std::make_shared<std::optional<bool>>();
    const StoreReview::Ticket ticket = *_reviewInfo;
    // Used once, whatever the launch brings.
    _reviewInfo.reset();
    _reviewManager->launchReviewFlow(ticket, [shown](bool ok) { *shown = ok; });
    while (!*shown)
        co_await nextFrame();
    if (!**shown) DirectlyOpen();
}

void AppRating::DirectlyOpen() {
    // Without a store host in the App asset there is no page to open; AppInfo has said so.
    if (const std::optional<std::string> page = platform::AppInfo::storePageUrl())
        platform::AppInfo::openURL(*page);
}
