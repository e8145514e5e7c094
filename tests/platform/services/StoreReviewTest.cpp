#include "platform/services/StoreReview.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using platform::Engine;
using platform::StoreReview;

namespace {

// Each answer, in the order they came, with the frame they came in.
struct Answers {
    std::vector<bool> results;
    std::vector<long> frames;
    void note(bool ok) {
        results.push_back(ok);
        frames.push_back(platform::Time::frameCount());
    }
};

class StoreReviewTest : public testing::Test {
protected:
    void SetUp() override { StoreReview::reset(); }
    void TearDown() override { StoreReview::reset(); }

    // Held by pointer so that a test can end the engine early and start another.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Answers answers;
};

// Asks for a review from its Update once.
class AsksInUpdate : public platform::Component {
public:
    explicit AsksInUpdate(Answers* answers) : answers_(answers) {}
    void Update() override {
        // Update runs again each frame; without this flag every later frame would ask once more.
        if (asked_) return;
        asked_ = true;
        // Captures the pointer to the answers by value and not the component, so the callback does
        // not depend on the component still being there.
        StoreReview::requestReview([a = answers_](bool ok) { a->note(ok); });
    }

private:
    Answers* answers_;
    bool asked_ = false;
};

} // namespace

TEST_F(StoreReviewTest, WithoutAStoreTheRequestFailsOnALaterStage) {
    StoreReview::requestReview([this](bool ok) { answers.note(ok); });
    EXPECT_TRUE(answers.results.empty()) << "answered inside the call";
    engine->step();
    EXPECT_EQ(answers.results, std::vector<bool>{false});
    // Further frames must not repeat the answer.
    for (int i = 0; i < 5; ++i)
        engine->step();
    EXPECT_EQ(answers.results.size(), 1u);
    // The refused ticket means no prompt was ever launched.
    EXPECT_EQ(StoreReview::requestCount(), 1);
    EXPECT_EQ(StoreReview::launchCount(), 0);
}

TEST_F(StoreReviewTest, AskedFromUpdateTheFailureComesInTheSameFrame) {
    platform::SceneManager::registerScene("Review", [this](platform::Scene& s) {
        s.createObject("Panel").addComponent<AsksInUpdate>(&answers);
    });
    engine->loadSceneNow("Review");
    engine->step();
    ASSERT_EQ(answers.results, std::vector<bool>{false});
    // Delayed calls run later in the frame than Update, so the frame number noted with the answer
    // equals the current one after a single step.
    EXPECT_EQ(answers.frames, std::vector<long>{platform::Time::frameCount()});
}

TEST_F(StoreReviewTest, WithoutAStoreNoTicketIsIssuedAndNoLaunchSucceeds) {
    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // ticket. Here the first must be set and the second empty.
    std::optional<std::optional<StoreReview::Ticket>> ticket;
    StoreReview::requestReviewFlow([&](std::optional<StoreReview::Ticket> t) { ticket = t; });
    // A ticket made by hand does not get around the missing store.
    StoreReview::launchReviewFlow(StoreReview::Ticket{1}, [this](bool ok) { answers.note(ok); });
    engine->step();
    ASSERT_TRUE(ticket.has_value());
    EXPECT_FALSE(ticket->has_value());
    EXPECT_EQ(answers.results, std::vector<bool>{false});
}

TEST_F(StoreReviewTest, AStandInStoreIssuesTicketsGoodForOneLaunch) {
    StoreReview::setServiceAvailable(true);
    std::vector<StoreReview::Ticket> tickets;
    const auto keep = [&](std::optional<StoreReview::Ticket> t) {
        // ASSERT leaves only this lambda, so the ticket count is checked again after the step.
        ASSERT_TRUE(t.has_value());
        tickets.push_back(*t);
    };
    StoreReview::requestReviewFlow(keep);
    StoreReview::requestReviewFlow(keep);
    engine->step();
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_NE(tickets[0].serial, tickets[1].serial);

    const auto launch = [this](StoreReview::Ticket t) {
        StoreReview::launchReviewFlow(t, [this](bool ok) { answers.note(ok); });
    };
    launch(tickets[1]);
    launch(tickets[1]);               // used already
    launch(tickets[0]);               // still fresh
    launch(StoreReview::Ticket{999}); // never issued
    engine->step();
    // Answers come in launch order. A ticket is good once, and using the second one does not spoil
    // the first.
    EXPECT_EQ(answers.results, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(StoreReview::requestCount(), 2);
    // Refused launches are counted too: four attempts, of which two succeeded.
    EXPECT_EQ(StoreReview::launchCount(), 4);
}

TEST_F(StoreReviewTest, AStandInStoreTakesTheWholeRequestToTheEndOverTwoStages) {
    StoreReview::setServiceAvailable(true);
    StoreReview::requestReview([this](bool ok) { answers.note(ok); });
    engine->step(); // the ticket arrives; the launch it starts answers at the next stage
    EXPECT_TRUE(answers.results.empty());
    engine->step();
    EXPECT_EQ(answers.results, std::vector<bool>{true});
    EXPECT_EQ(StoreReview::launchCount(), 1);
}

TEST_F(StoreReviewTest, AnswersStillOnTheirWayAreDroppedByResetAndWithTheEngine) {
    StoreReview::requestReview([this](bool ok) { answers.note(ok); });
    // Drops the queued answer while the engine lives on, so the step below has nothing to deliver.
    StoreReview::reset();
    engine->step();
    EXPECT_TRUE(answers.results.empty());

    // The answer belongs to the engine's delayed calls and goes with them.
    StoreReview::requestReview([this](bool ok) { answers.note(ok); });
    // The old engine must be gone before the new one is made; assigning straight away would build
    // the second while the first still exists.
    engine.reset();
    engine = std::make_unique<Engine>();
    engine->step();
    EXPECT_TRUE(answers.results.empty());
}

TEST(StoreReviewWithoutEngine, AnswersAtOnce) {
    StoreReview::reset();
    // The outcome depends on there being no engine at all, so the test stops here if one is left
    // over.
    ASSERT_FALSE(Engine::exists());
    std::vector<bool> results;
    StoreReview::requestReview([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    StoreReview::requestReview({}); // nobody to tell: nothing happens
    // The request without a callback is still counted.
    EXPECT_EQ(StoreReview::requestCount(), 2);
    StoreReview::reset();
}
