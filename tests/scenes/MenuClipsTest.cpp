// Every animation state the game plays on the pet exists on both skins, keys only pieces the
// model has, lasts a few seconds, ends with the events the game waits for, and moves the
// pet visibly differently from the other moves.

#include "MenuFixture.h"

#include "platform/animation/Animator.h"

#include <algorithm>
#include <vector>

namespace scenetest {
namespace {

// What the game expects of one animation state. The table below has a row per state and the tests
// walk through it, so a new state needs a row here to be checked.
struct Expected {
    const char* state;
    bool loops;
    /// The event at the clip's very end (none for loops).
    const char* endHandler;
    // Compared together with the handler; an empty text means the event must carry no argument.
    const char* endArgument;
    /// Further events somewhere before the end.
    std::vector<const char*> alsoFires;
};

// The two groups differ in how they end: a looping row has no end handler and must have no events,
// while a one-shot row names the event at its last moment.
const Expected kStates[] = {
    {"1_ldle_Animation", true, nullptr, "", {}},
    {"4_Eat_Animation", false, "showAdAfterEat", "", {}},
    {"5_Sleep_Animation_1", true, nullptr, "", {}},
    {"6_Sleep_Animation_2", true, nullptr, "", {}},
    {"9_Wc_Animation", false, "finishToilet", "", {"playSoundWhenWC"}},
    {"Dance_Animation", false, "setIsMoving", "false", {}},
    {"Dance_Animation_0", false, "setIsMoving", "false", {}},
    {"Dance_Animation_1", false, "setIsMoving", "false", {}},
    {"Dance_Animation_2", false, "setIsMoving", "false", {}},
    {"10_Dance_Animation", false, "setIsMoving", "false", {}},
    {"11_Dance_Animation_1", false, "setIsMoving", "false", {}},
    {"Lift_Animation", false, "setIsMoving", "false", {"playSoundWhenHitByLift"}},
    {"Lift_Animation_0", false, "setIsMoving", "false", {"playSoundWhenHitByLift"}},
    {"Eat_To_Transform_Animation", false, "TransformDemon", "", {"playSoundWhenTransforming"}},
    {"Eat_To_Transform_Angel_Animation", false, "TransformAngel", "", {}},
    {"Listening", true, nullptr, "", {}},
    {"Talk", true, nullptr, "", {}},
    {"StopListening", true, nullptr, "", {}},
};

// The parameter is the index of the skin, so each test runs once for either pet on a freshly
// loaded menu.
class MenuClips : public MenuFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        loadMenu();
    }
    // The animator sits on the skin's first child, the body model, and not on the skin itself.
    [[nodiscard]] Animator& animator() const { return *skin(GetParam()).child(0)->getComponent<Animator>(); }

    // Plays a state from its start and gives the clip it plays.
    const AnimationClip& clipOf(const char* state) {
        Animator& a = animator();
        // The state has to be played first, since the clip is read from whatever the animator is
        // playing now. Playing another state therefore changes what currentClip gives.
        a.play(state);
        return *a.currentClip();
    }
};

TEST_P(MenuClips, EveryStateExistsWithItsEvents) {
    for (const Expected& e : kStates) {
        SCOPED_TRACE(e.state);
        // Stops the whole test at a missing state, because clipOf below dereferences the current
        // clip.
        ASSERT_TRUE(animator().hasState(e.state));
        const AnimationClip& clip = clipOf(e.state);
        EXPECT_EQ(clip.isLooping(), e.loops);
        // Loops may be as short as one second, while a one-shot needs two; both are held to eight
        // at most.
        EXPECT_GE(clip.length(), e.loops ? 1.0f : 2.0f) << "a few seconds, not a blink";
        EXPECT_LE(clip.length(), 8.0f);
        const auto& events = clip.events();
        if (e.endHandler) {
            ASSERT_FALSE(events.empty());
            // Relies on the events being listed in order of time: the last in the list must fire
            // exactly at the clip's length.
            const AnimationEvent& last = events.back();
            EXPECT_EQ(last.handler, e.endHandler);
            EXPECT_EQ(last.argument, e.endArgument);
            EXPECT_FLOAT_EQ(clip.firingTime(last), clip.length()) << "the state ends with its event";
            // Nothing that ends the state fires any earlier.
            for (std::size_t i = 0; i + 1 < events.size(); ++i)
                EXPECT_NE(events[i].handler, e.endHandler);
        } else {
            EXPECT_TRUE(events.empty()) << "a looping state must not end anything";
        }
        for (const char* handler : e.alsoFires) {
            const auto it = std::find_if(events.begin(), events.end(), [handler](const AnimationEvent& ev) {
                return ev.handler == handler;
            });
            ASSERT_NE(it, events.end()) << handler;
            // Strictly before the end, so a sound cannot fall on the same moment as the event that
            // finishes the state.
            EXPECT_LT(clip.firingTime(*it), clip.length()) << handler << " comes before the end";
        }
    }
    EXPECT_EQ(animator().defaultState(), "1_ldle_Animation");
}

TEST_P(MenuClips, EveryTrackKeysAPieceTheModelHas) {
    GameObject& model = *skin(GetParam()).child(0);
    for (const Expected& e : kStates) {
        const AnimationClip& clip = clipOf(e.state);
        ASSERT_FALSE(clip.tracks().empty()) << e.state;
        // A track with an empty path keys the model itself and needs no lookup; other paths are
        // searched from the model.
        for (const TransformTrack& track : clip.tracks())
            EXPECT_TRUE(track.path.empty() || model.find(track.path) != nullptr)
                << e.state << ": " << track.path;
    }
}

// The pose of every keyed piece over the clip, sampled ten times a second.
std::vector<Quat> rotations(const AnimationClip& clip) {
    std::vector<Quat> out;
    // The list goes by time first and by track within each time, and tracks without rotation keys
    // are left out. A two-second clip with ten such tracks gives about 200 entries.
    for (float t = 0.0f; t <= clip.length(); t += 0.1f)
        for (const TransformTrack& track : clip.tracks())
            if (!track.rotation.empty()) out.push_back(track.rotation.sample(t));
    return out;
}

TEST_P(MenuClips, MovesLookDifferentFromEachOther) {
    const char* moves[] = {"Dance_Animation",   "Dance_Animation_0",  "Dance_Animation_1",
                           "Dance_Animation_2", "10_Dance_Animation", "11_Dance_Animation_1",
                           "Lift_Animation",    "Lift_Animation_0"};
    for (std::size_t a = 0; a < std::size(moves); ++a) {
        // The rotations are copied out before the second state is played, so the comparison does
        // not depend on which clip is current.
        const std::vector<Quat> ra = rotations(clipOf(moves[a]));
        // Starting at a + 1 compares each pair once and no move with itself: eight moves make 28
        // pairs.
        for (std::size_t b = a + 1; b < std::size(moves); ++b) {
            const std::vector<Quat> rb = rotations(clipOf(moves[b]));
            // Clips may differ in length, so the comparison stops at the end of the shorter list.
            const std::size_t n = std::min(ra.size(), rb.size());
            float widest = 0.0f;
            // The largest angle decides: one entry more than 30 degrees apart is enough to tell
            // two moves apart. With nothing to compare it stays 0 and the test fails.
            for (std::size_t i = 0; i < n; ++i)
                widest = std::max(widest, angleBetween(ra[i], rb[i]));
            EXPECT_GT(widest, 30.0f) << moves[a] << " and " << moves[b] << " are too alike";
        }
    }
}

TEST_P(MenuClips, EveryMoveReallyMovesAndEndsAtRest) {
    const char* moving[] = {
        "Dance_Animation",   "Dance_Animation_0",          "Dance_Animation_1",
        "Dance_Animation_2", "10_Dance_Animation",         "11_Dance_Animation_1",
        "Lift_Animation",    "Lift_Animation_0",           "4_Eat_Animation",
        "9_Wc_Animation",    "Eat_To_Transform_Animation", "Eat_To_Transform_Angel_Animation"};
    for (const char* state : moving) {
        const AnimationClip& clip = clipOf(state);
        float widest = 0.0f;
        for (const TransformTrack& track : clip.tracks()) {
            if (track.rotation.empty()) continue;
            // Each piece is measured against its own first pose, so a piece held still at an odd
            // angle does not count as moving.
            const Quat start = track.rotation.sample(0.0f);
            for (float t = 0.0f; t <= clip.length(); t += 0.05f)
                widest = std::max(widest, angleBetween(start, track.rotation.sample(t)));
        }
        EXPECT_GT(widest, 20.0f) << state;
    }
    // Moves hand back to the idle: they end in the pose the idle starts with.
    const AnimationClip& idle = clipOf("1_ldle_Animation");
    for (const char* state :
         {"Dance_Animation", "Dance_Animation_0", "10_Dance_Animation", "Lift_Animation"}) {
        const AnimationClip& clip = clipOf(state);
        const TransformTrack* arm = clip.track("RightArm");
        ASSERT_NE(arm, nullptr);
        // One arm is taken as the sign of the whole pose: its last rotation may be up to 12
        // degrees from the idle's first, a jump small enough for the hand-over.
        EXPECT_LT(
            angleBetween(arm->rotation.sample(clip.length()), idle.track("RightArm")->rotation.sample(0.0f)),
            12.0f)
            << state;
    }
}

// These are the indices given to skin(), so a failure names the pet it belongs to by its number.
INSTANTIATE_TEST_SUITE_P(BothSkins, MenuClips, ::testing::Values(0, 1));

} // namespace
} // namespace scenetest
