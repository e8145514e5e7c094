#pragma once
// The store's in-app review prompt. The desktop has no such prompt, so every request fails and
// the game opens the store page instead. Tests can stand in a store that answers, to follow a
// review flow to its end.
//
// Answers never arrive inside the call: they come through the engine's delayed calls at the
// next delayed-call stage (later in the same frame when asked from Update or a button handler,
// in the next frame when asked from a routine or a delayed call). With no engine they come at
// once. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class StoreReview {
public:
    /// A review ticket from the store; good for one launch.
    struct Ticket {
        std::uint64_t serial = 0;
    };
    /// Gets the ticket, or nothing when the store refused.
    using TicketDone = std::function<void(std::optional<Ticket> ticket)>;
    /// Gets whether the review prompt was shown.
    using LaunchDone = std::function<void(bool ok)>;

    /// Asks the store for a review flow.
    static void requestReviewFlow(TicketDone done);
    /// Shows the review prompt with `ticket`; fails for a ticket already used or never issued.
    static void launchReviewFlow(Ticket ticket, LaunchDone done);
    /// Asks for a ticket and launches with it; done(false) when either step fails.
    static void requestReview(LaunchDone done);

    /// Stands in a store that issues tickets and shows the prompt (tests); off by default, as
    /// on the desktop.
    static void setServiceAvailable(bool available);
    [[nodiscard]] static bool serviceAvailable() { return available_; }
    /// Ticket requests and launches made since the last reset.
    [[nodiscard]] static int requestCount() { return requests_; }
    [[nodiscard]] static int launchCount() { return launches_; }
    /// No store again, counts at zero, answers still on their way dropped.
    static void reset();

private:
    static void deliver(std::function<void()> answer);

    static inline bool available_ = false;
    static inline int requests_ = 0;
    static inline int launches_ = 0;
    static inline std::uint64_t nextSerial_ = 1;
    static inline std::vector<std::uint64_t> unusedTickets_;
    // Pending answers belong to this token; replacing it drops them.
    static inline std::shared_ptr<const int> answers_ = std::make_shared<const int>(0);
};

} // namespace platform
