/*
 * Plays a store's review flow in two steps linked by a ticket serial. A request puts a fresh
 * serial in a shared list, a launch takes it out again, and both pass their result to one delivery
 * step that runs the callback.
 */
#include "platform/services/StoreReview.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <utility>

namespace platform {

void StoreReview::deliver(std::function<void()> answer) {
    if (!Engine::exists()) {
        answer();
        return;
    }
    Engine::current().scheduler().callLater(answers_, Time::timeAsDouble(), std::move(answer));
}

void StoreReview::requestReviewFlow(TicketDone done) {
    ++requests_;
    std::optional<Ticket> ticket;
    if (available_) {
        // The serial keeps counting across reset(), so an old ticket cannot match a new one: after
        // 1 and 2, the next is 3.
        ticket = Ticket{nextSerial_++};
        unusedTickets_.push_back(ticket->serial);
    }
    deliver([done = std::move(done), ticket] {
        if (done) done(ticket);
    });
}

void StoreReview::launchReviewFlow(Ticket ticket, LaunchDone done) {
    ++launches_;
    bool shown = false;
    if (available_) {
        const auto it = std::find(unusedTickets_.begin(), unusedTickets_.end(), ticket.serial);
        shown = it != unusedTickets_.end();
        if (shown) unusedTickets_.erase(it);
    }
    deliver([done = std::move(done), shown] {
        if (done) done(shown);
    });
}

void StoreReview::requestReview(LaunchDone done) {
    // The lambda is mutable so that done can be moved on to the launch; a const capture would be
    // copied.
    requestReviewFlow([done = std::move(done)](std::optional<Ticket> ticket) mutable {
        if (!ticket) {
            if (done) done(false);
            return;
        }
        launchReviewFlow(*ticket, std::move(done));
    });
}

void StoreReview::setServiceAvailable(bool available) { available_ = available; }

void StoreReview::reset() {
    available_ = false;
    requests_ = 0;
    launches_ = 0;
    unusedTickets_.clear();
    answers_ = std::make_shared<const int>(0);
}

} // namespace platform
