#pragma once
// The usual test set-up for game code: an engine, a fixed clock, a private data folder and
// the generated assets.

#include "support/TempDir.h"

#include "platform/clock/Clock.h"
#include "platform/clock/FixedClock.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Storage.h"

#include <cmath>

namespace testsupport {

class GameWorld {
public:
    explicit GameWorld(platform::DateTime start = platform::DateTime::fromCivil(2026, 12, 23, 9, 0, 0))
        : clock_(&platform::FixedClock::install(start)) {
        platform::Storage::setDataDirectory(data_.path());
        platform::Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
        platform::Random::seed(1234);
        platform::AnalyticsClient::reset();
    }
    ~GameWorld() {
        platform::AnalyticsClient::waitForStartupCheck();
        platform::Clock::useSystemClock();
    }

    [[nodiscard]] platform::Engine& engine() { return engine_; }
    [[nodiscard]] platform::FixedClock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return data_.path(); }

    /// Steps whole frames of 1/60 s covering `seconds`.
    void stepSeconds(float seconds) {
        const auto frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i)
            engine_.step(platform::Engine::kHeadlessDeltaTime);
    }

private:
    TempDir data_;
    platform::FixedClock* clock_;
    platform::Engine engine_;
};

} // namespace testsupport
