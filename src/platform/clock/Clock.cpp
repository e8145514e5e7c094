#include "platform/clock/Clock.h"

#include "platform/clock/SystemClock.h"

namespace platform {

namespace {

// Another clock read a span later; what the current clock becomes when it is moved forward.
class ShiftedClock : public Clock {
public:
    ShiftedClock(std::unique_ptr<Clock> inner, TimeSpan shift) : inner_(std::move(inner)), shift_(shift) {}
    DateTime utcNow() const override { return inner_->utcNow() + shift_; }
    TimeZone zone() const override { return inner_->zone(); }
    void add(TimeSpan span) { shift_ += span; }

private:
    std::unique_ptr<Clock> inner_;
    TimeSpan shift_;
};

std::unique_ptr<Clock>& currentSlot() {
    static std::unique_ptr<Clock> slot = std::make_unique<SystemClock>();
    return slot;
}

} // namespace

const Clock& Clock::current() { return *currentSlot(); }

ZonedTime Clock::localNow() { return currentSlot()->now(); }

void Clock::install(std::unique_ptr<Clock> clock) {
    if (!clock) clock = std::make_unique<SystemClock>();
    currentSlot() = std::move(clock);
}

void Clock::useSystemClock() { install(nullptr); }

void Clock::moveForward(TimeSpan span) {
    std::unique_ptr<Clock>& slot = currentSlot();
    // Wrapped, not replaced: whoever holds the clock itself (a test's fixed clock) keeps it.
    if (auto* shifted = dynamic_cast<ShiftedClock*>(slot.get())) {
        shifted->add(span);
        return;
    }
    slot = std::make_unique<ShiftedClock>(std::move(slot), span);
}

} // namespace platform
