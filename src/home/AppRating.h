#pragma once
// The review flow behind the rate-us prompt: gets a review ticket from the store, shows the
// store's review prompt with it (a ticket is good for one launch), and opens the game's store
// page instead when the store cannot show the prompt.

#include "platform/core/Component.h"
#include "platform/services/StoreReview.h"

#include <memory>
#include <optional>

class AppRating : public platform::Component {
public:
    /// One run of InitReview, so that a later run can stop it and wait for its end.
    struct InitRun {
        bool stopped = false;
        bool finished = false;
    };

    /// Asks for a ticket at the first frame. The prompt's own flow object has it off and asks
    /// when the player rates.
    bool requestAtStart = true;

    /// The store review service; created on first use.
    std::optional<platform::StoreReview> _reviewManager;
    /// The ticket held; emptied by each launch.
    std::optional<platform::StoreReview::Ticket> _reviewInfo;
    /// The initialisation still running, if any.
    std::shared_ptr<InitRun> _initRoutine;

    void Start() override;

    /// Starts LaunchReview as a routine.
    void RateAndReview();
    /// Routine: asks the store for a ticket; on a refusal opens the store page when `force`.
    platform::Routine InitReview(bool force);
    /// Routine: shows the review prompt, getting a fresh ticket first when none is held; any
    /// failure opens the store page.
    platform::Routine LaunchReview();
    /// Opens the store's details page of this game.
    void DirectlyOpen();

private:
    platform::Routine runInit(bool force, std::shared_ptr<InitRun> run);
};
