/*
 * Checks the static announcement channel in two ways. The first three tests drive it alone, with
 * small listeners that append their names to a log, and pin down kind, order, lifetime and
 * subscribing in mid-announcement. The rest run the home scene, where a witness subscribed last
 * writes down the state of the HUD and room buttons at each announcement. Their lists are compared
 * whole, so a missing, extra or reordered announcement fails the test.
 */
#include "pet/CharacterEvents.h"
#include "support/HomeScene.h"

#include "core/GameControllerScript.h"
#include "home/UIScript.h"
#include "pet/CharacterAnimatorScript.h"
#include "pet/CharacterScript.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "rooms/EatingPanelScript.h"
#include "rooms/WashPanelScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = CharacterEvents::Kind;

// Something that listens and writes what it heard into a log that outlives it.
struct Ear : platform::Trackable {
    // Keeps a reference to the log, so the log has to be declared before the listener in each
    // test.
    Ear(std::vector<std::string>& log_, std::string name_) : log(log_), name(std::move(name_)) {}
    std::vector<std::string>& log;
    std::string name;
    void hear() { log.push_back(name); }
};

TEST(CharacterEvents, AnnouncementsReachTheirOwnKindInTheOrderOfSubscription) {
    std::vector<std::string> log;
    Ear first(log, "first");
    Ear second(log, "second");
    Ear other(log, "other");
    CharacterEvents::subscribe(&first, Kind::Free, &Ear::hear);
    // Subscribed between the two others but to another kind, so its absence from the log shows
    // that kinds are kept apart.
    CharacterEvents::subscribe(&other, Kind::Busy, &Ear::hear);
    CharacterEvents::subscribe(&second, Kind::Free, &Ear::hear);
    CharacterEvents::announce(Kind::Free);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    // Nobody here listens to this kind; announcing it must leave the log empty.
    CharacterEvents::announce(Kind::ToiletFinished);
    EXPECT_TRUE(log.empty());
}

TEST(CharacterEvents, ASubscriptionEndsWithItsSubscriber) {
    std::vector<std::string> log;
    // Subscriptions sit behind static calls and may remain from elsewhere, so counts are compared
    // with this baseline instead of fixed numbers.
    const std::size_t before = CharacterEvents::listenerCount();
    auto gone = std::make_unique<Ear>(log, "gone");
    Ear stays(log, "stays");
    CharacterEvents::subscribe(gone.get(), Kind::FormShown, &Ear::hear);
    CharacterEvents::subscribe(&stays, Kind::FormShown, &Ear::hear);
    EXPECT_EQ(CharacterEvents::listenerCount(), before + 2);
    gone.reset();
    CharacterEvents::announce(Kind::FormShown); // must not touch the freed listener
    EXPECT_EQ(log, std::vector<std::string>{"stays"});
    EXPECT_EQ(CharacterEvents::listenerCount(), before + 1) << "the ended subscription is dropped";
}

TEST(CharacterEvents, OneWhoSubscribesWhileAnAnnouncementRunsHearsTheNextOne) {
    std::vector<std::string> log;
    Ear late(log, "late");
    Ear early(log, "early");
    bool lateIn = false;
    CharacterEvents::subscribe(&early, Kind::Busy, [&late, &lateIn](Ear& ear) {
        ear.hear();
        // The flag keeps `late` to one subscription, as this handler runs in both announcements.
        // Adding a listener from inside a handler must neither disturb the running announcement
        // nor reach the newcomer yet.
        if (!lateIn) CharacterEvents::subscribe(&late, Kind::Busy, &Ear::hear);
        lateIn = true;
    });
    CharacterEvents::announce(Kind::Busy);
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    log.clear();
    CharacterEvents::announce(Kind::Busy);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
}

// --- in the home scene: who reacts, and in which order -----------------------------------------

// Subscribed after the HUD and the rooms, so it sees what each announcement has done by then.
struct Witness : platform::Trackable {
    std::vector<std::string> seen;
    // Builds one line such as "free hud=on wash=off". The HUD must exist, while a room's part is
    // added only when its panel does, so the expected strings depend on which room the test
    // entered.
    void note(const char* kind) {
        const bool hud = UIScript::Instance->NextRoomButton->interactable;
        const WashPanelScript* wash = WashPanelScript::Instance.get();
        const EatingPanelScript* kitchen = EatingPanelScript::Instance.get();
        std::string line = std::string(kind) + " hud=" + (hud ? "on" : "off");
        if (wash) line += std::string(" wash=") + (wash->ToiletButton->interactable ? "on" : "off");
        if (kitchen) line += std::string(" shop=") + (kitchen->ShopButton->interactable ? "on" : "off");
        seen.push_back(line);
    }
    void listen() {
        CharacterEvents::subscribe(this, Kind::Busy, [](Witness& w) { w.note("busy"); });
        CharacterEvents::subscribe(this, Kind::Free, [](Witness& w) { w.note("free"); });
        CharacterEvents::subscribe(this, Kind::FormShown, [](Witness& w) { w.note("form"); });
        CharacterEvents::subscribe(this, Kind::ToiletFinished, [](Witness& w) { w.note("toilet"); });
    }
};

class PetAnnouncementsTest : public ::testing::Test {
protected:
    // The order matters: the home is built on the world, and members are destroyed in reverse, so
    // the witness goes first and the world last.
    testsupport::GameWorld world;
    testsupport::HomeScene home{world};
    Witness witness;

    // These flags and instances are static and outlive the fixture; left set, they would leak into
    // the next test. This runs before the members above are destroyed.
    void TearDown() override {
        CharacterScript::isToilet = CharacterScript::isTransforming = false;
        CharacterAnimatorScript::isMoving = false;
        UserData::Instance.reset();
        GameControllerScript::Instance.reset();
    }

    // Listening comes last for two reasons: listeners are called in the order of subscription, so
    // the witness sees the others' work done, and announcements made while the room opens stay out
    // of its list.
    void enter(const char* bar) {
        home.start();
        home.click(bar);
        world.engine().step(); // the room starts on its first frame
        witness.listen();
    }
};

TEST_F(PetAnnouncementsTest, TheEndOfTheToiletFreesTheHudBeforeTheBathroomsButtons) {
    enter("WashBar");
    home.click("ToiletButton");
    ASSERT_TRUE(home.stepUntil([] { return !CharacterScript::isToilet; }, 15.0f));
    // The toilet button is still locked at the first announcement and open at the second. The
    // witness was listening before the click, so the list also shows that starting the toilet
    // announces nothing.
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"free hud=on wash=off", "toilet hud=on wash=on"}));
    EXPECT_NEAR(UserData::Instance->WashProgress, 0.5f, 1e-6f);
}

TEST_F(PetAnnouncementsTest, AShownFormGivesTheShopBackBeforeTheHud) {
    enter("FoodBar");
    CharacterScript& pet = *CharacterScript::Instance;
    // Locked by hand so that the change to shop=on can be pinned to the shown form: still off at
    // "busy", on at "form", while the HUD waits for "free".
    EatingPanelScript::Instance->ShopButton->interactable = false; // as a poison drink leaves it
    pet.transformDemon();
    ASSERT_TRUE(home.stepUntil([&] { return pet.RevivePanel->activeSelf(); }, 10.0f))
        << "the pet never burst";
    pet.SetDemonStage(1); // what a paying revive does
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"busy hud=off shop=off", "form hud=off shop=on",
                                                      "free hud=on shop=on"}));
}

TEST_F(PetAnnouncementsTest, TheEndOfAMoveFreesTheHud) {
    enter("FitnessBar");
    // With the HUD locked by hand, hud=on in the witness's line has to come from the announcement
    // at the end of the dance.
    UIScript::Instance->SetButtonsStatus(false);
    CharacterScript::Instance->Dance("Dance_Animation");
    ASSERT_TRUE(home.stepUntil([] { return !CharacterAnimatorScript::isMoving; }, 10.0f));
    EXPECT_EQ(witness.seen, std::vector<std::string>{"free hud=on"});
}

TEST_F(PetAnnouncementsTest, ASleepingPetKeepsTheHudLockedWhenItsFormIsShown) {
    // The record is saved before the home starts, so the scene comes up with the pet asleep.
    home.saveRecord([](UserData& d) { d.isSleeping = true; });
    home.start();
    witness.listen();
    // Unlike the revive above, which ends with "free", showing the form of a sleeping pet ends
    // with "busy", and the HUD stays off throughout.
    CharacterScript::Instance->SetDemonStage(0);
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"form hud=off", "busy hud=off"}));
}

} // namespace
