/*
 * Checks when overlapping colliders report OnTriggerEnter and what happens to those overlaps when
 * objects change, move or vanish. At least one collider of the pair must be a trigger, and at
 * least one must belong to a Rigidbody or a CharacterController. Objects get a ContactLog that
 * writes into the fixture's shared log, so the exact entries and their order can be compared after
 * stepping. Changes to transforms, parents and trigger flags show their effect in a later step,
 * which is why steps follow them.
 */
#include "PhysicsFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <functional>

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;

namespace {

using TriggerTest = PhysicsFixture;

// A kinematic body stays where its transform puts it, so these tests choose the overlap exactly,
// free of gravity and pushes.
Rigidbody& kinematicBody(GameObject& o) {
    auto& rb = o.addComponent<Rigidbody>();
    rb.setKinematic(true);
    return rb;
}

// The log starts empty for each row, so the expected entries are the row's complete output, in
// order. An empty list means that the meeting must stay silent.
struct RuleCase {
    const char* label;
    // Sets up the mover A (placed left of B) and B; returns the object whose collider moves.
    std::function<void(GameObject& a, GameObject& b)> build;
    std::vector<std::string> expected;
};

TEST_F(TriggerTest, EnterFiresOnceWhenATriggerMeetsABody) {
    const std::vector<std::string> both{"A<B", "B<A"};
    const RuleCase cases[] = {
        {"two colliders without a body",
         [](GameObject& a, GameObject& b) {
             // A moves through B and one of them is a trigger, yet nothing is reported: moving a
             // transform does not make a body.
             a.addComponent<BoxCollider>().setTrigger(true);
             b.addComponent<BoxCollider>();
         },
         {}},
        {"two static triggers",
         [](GameObject& a, GameObject& b) {
             a.addComponent<BoxCollider>().setTrigger(true);
             b.addComponent<BoxCollider>().setTrigger(true);
         },
         {}},
        {"kinematic body into a static trigger",
         [](GameObject& a, GameObject& b) {
             a.addComponent<BoxCollider>();
             kinematicBody(a);
             b.addComponent<BoxCollider>().setTrigger(true);
         },
         both},
        {"kinematic trigger into a solid without body",
         [](GameObject& a, GameObject& b) {
             // The body comes before the collider here, unlike in the row above; either order of
             // adding them has to work.
             kinematicBody(a);
             a.addComponent<BoxCollider>().setTrigger(true);
             b.addComponent<BoxCollider>();
         },
         both},
        {"two triggers, one with a body",
         [](GameObject& a, GameObject& b) {
             a.addComponent<SphereCollider>().setTrigger(true);
             kinematicBody(a);
             b.addComponent<BoxCollider>().setTrigger(true);
         },
         both},
        {"character controller into a trigger",
         [](GameObject& a, GameObject& b) {
             // There is no Rigidbody in this row: the controller itself counts as the moving
             // party.
             a.addComponent<CharacterController>(0.5f, 1.0f);
             b.addComponent<BoxCollider>().setTrigger(true);
         },
         both},
        {"dynamic body moving by velocity",
         [](GameObject& a, GameObject& b) {
             a.addComponent<BoxCollider>();
             auto& rb = a.addComponent<Rigidbody>();
             rb.setUseGravity(false);
             // At 15 units per second A covers 0.25 per frame and ends its 12 frames at B's
             // centre, so it does not leave again as the translated objects do.
             rb.setVelocity({15, 0, 0});
             b.addComponent<BoxCollider>().setTrigger(true);
         },
         both},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.label);
        log.clear();
        GameObject& a = make("A", {-3, 0, 0});
        GameObject& b = make("B", {0, 0, 0});
        // Both sides log, so a report that reached just one of the two would show.
        a.addComponent<ContactLog>(&log);
        b.addComponent<ContactLog>(&log);
        c.build(a, b);
        // Rows without a Rigidbody are false here as well, so they are moved by hand. A dynamic
        // body is left to its velocity, since setting its transform would teleport it.
        const bool byVelocity = a.getComponent<Rigidbody>() && !a.getComponent<Rigidbody>()->isKinematic();
        for (int frame = 0; frame < 12; ++frame) { // ends inside B for a few frames, then leaves
            // Twelve moves of 0.5 carry A from x -3 to 3, right through B at 0.
            if (!byVelocity) a.transform().translate({0.5f, 0, 0});
            steps(1);
        }
        EXPECT_EQ(log, c.expected);
        // The step after these calls lets the objects go before the next row builds a new A and B
        // in the same places.
        destroy(a);
        destroy(b);
        steps(1);
    }
}

TEST_F(TriggerTest, ChildColliderCountsAsItsAncestorsBody) {
    GameObject& a = make("A", {-3, 0, 0});
    kinematicBody(a);
    GameObject& child = make("Child", {-3, 0, 0}, &a);
    child.addComponent<BoxCollider>();
    // The log sits on the child, not on the body's object: the report names and reaches the object
    // that holds the collider.
    child.addComponent<ContactLog>(&log);
    GameObject& b = make("B", {0, 0, 0});
    b.addComponent<BoxCollider>().setTrigger(true);
    b.addComponent<ContactLog>(&log);
    // Only the parent is moved; the child and its collider must follow into B.
    a.transform().setPosition({0, 0, 0});
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Child<B", "B<Child"}));
}

TEST_F(TriggerTest, AStaticColliderMovedUnderABodyStartsToReport) {
    // Both lie still and overlap; neither belongs to a body, so nothing reports until the
    // solid one is put under a kinematic body.
    GameObject& trigger = make("Trigger", {0, 0, 0});
    trigger.addComponent<BoxCollider>().setTrigger(true);
    trigger.addComponent<ContactLog>(&log);
    GameObject& solid = make("Solid", {0.5f, 0, 0});
    solid.addComponent<BoxCollider>();
    steps(3);
    EXPECT_TRUE(log.empty());
    GameObject& carrier = make("Carrier", {5, 0, 0});
    kinematicBody(carrier);
    steps(1);
    // The solid has to keep its world place at x 0.5. If its local position were kept instead, it
    // would land at 5.5 beside the carrier, away from the trigger, and nothing would be logged.
    solid.transform().setParent(&carrier.transform());
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Trigger<Solid"}));
    // Back out from under the body: plain scenery again, and a later body still reports.
    log.clear();
    // Leaving the body must not log anything, nor spoil the trigger for the next visitor: the
    // final log holds the visitor alone.
    solid.transform().setParent(nullptr);
    steps(2);
    GameObject& visitor = make("Visitor", {0, 0, 0});
    visitor.addComponent<SphereCollider>(0.3f);
    kinematicBody(visitor);
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Trigger<Visitor"}));
}

TEST_F(TriggerTest, StaticSceneryNeverFillsThePairCache) {
    // A heap of overlapping plain colliders, as a level's scenery: no pair among them is kept,
    // but a body that joins them is paired with each.
    constexpr int kCount = 40;
    // The centres run from 0 to 1.95 and the boxes are 2 wide, so all 40 overlap one another. That
    // would be 40 * 39 / 2 = 780 pairs if scenery were paired. Every fourth rock is a trigger, so
    // triggers are covered too.
    for (int i = 0; i < kCount; ++i) {
        GameObject& o = make("Rock", {0.05f * static_cast<float>(i), 0, 0});
        o.addComponent<BoxCollider>(Vec3(2.0f)).setTrigger(i % 4 == 0);
    }
    steps(1);
    PhysicsWorld& world = PhysicsWorld::of(engine);
    EXPECT_EQ(world.bullet().cachedPairCount(), 0);
    GameObject& body = make("Body", {1, 0, 0});
    body.addComponent<SphereCollider>(0.5f);
    kinematicBody(body);
    steps(1);
    // The ball spans x 0.5 to 1.5. The first rock reaches up to 1 and the last begins at 0.95, so
    // it meets all 40 and makes one pair with each.
    EXPECT_EQ(world.bullet().cachedPairCount(), kCount);
}

TEST_F(TriggerTest, APairEntersAgainOnlyAfterItSeparated) {
    GameObject& a = make("A", {-3, 0, 0});
    a.addComponent<BoxCollider>();
    kinematicBody(a);
    GameObject& b = make("B", {0, 0, 0});
    b.addComponent<BoxCollider>().setTrigger(true);
    // Only B logs, so one meeting gives one entry and the size of the log counts the meetings.
    b.addComponent<ContactLog>(&log);

    a.transform().setPosition({0.5f, 0, 0});
    steps(30); // staying inside reports nothing more
    EXPECT_EQ(log.size(), 1u);
    a.transform().setPosition({3, 0, 0});
    // The separation must be seen by a step. Without this line A would go from one overlapping
    // place to another, and no second entry would be due.
    steps(2);
    a.transform().setPosition({-0.5f, 0, 0});
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"B<A", "B<A"}));
}

TEST_F(TriggerTest, ColliderSwitchedToTriggerAtRunTimeReportsTheOverlap) {
    GameObject& a = make("A", {0.3f, 0, 0});
    a.addComponent<BoxCollider>();
    kinematicBody(a);
    a.addComponent<ContactLog>(&log);
    GameObject& b = make("B", {0, 0, 0});
    auto& box = b.addComponent<BoxCollider>();
    steps(5);
    EXPECT_TRUE(log.empty());
    // The pair has been touching as two solids for five steps. The switch must make it count as a
    // new entry, although nothing moved.
    box.setTrigger(true);
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"A<B"});
}

TEST_F(TriggerTest, ColliderSwitchedToTriggerStopsBlocking) {
    GameObject& floor = make("Floor", {0, 0, 0});
    auto& floorBox = floor.addComponent<BoxCollider>(Vec3(4, 1, 4));
    floor.addComponent<ContactLog>(&log);
    GameObject& ball = make("Ball", {0, 2, 0});
    ball.addComponent<SphereCollider>(0.5f);
    ball.addComponent<Rigidbody>();
    // The drop of one unit takes about 0.45 s, so 90 steps leave a full second for the ball to
    // settle.
    steps(90);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f); // resting on the floor's top at 0.5
    EXPECT_TRUE(log.empty());

    floorBox.setTrigger(true);
    steps(45); // free fall from rest: 2.76 units in 0.75 s
    // From y 1 the fall ends near -1.76, well past the floor. The resting ball has to start
    // falling through the switch alone, as the test does not touch it.
    EXPECT_LT(ball.transform().position().y, -1.5f);
    EXPECT_EQ(log, std::vector<std::string>{"Floor<Ball"});
}

TEST_F(TriggerTest, KinematicTriggerReleasedAsASolidBodyLandsOnTheFloor) {
    make("Floor", {0, 0, 0}).addComponent<BoxCollider>(Vec3(4, 1, 4));
    GameObject& box = make("Box", {0, 3, 0});
    auto& volume = box.addComponent<BoxCollider>(Vec3(1, 1, 1));
    volume.setTrigger(true);
    Rigidbody& rb = kinematicBody(box);
    // These steps let the world take the box in as a kinematic trigger first, so that the two
    // switches below change an existing body.
    steps(2);
    // Both switches at once, as a falling game piece does.
    volume.setTrigger(false);
    rb.setKinematic(false);
    steps(120);
    // The box's half height of 0.5 on the floor's top at 0.5 gives 1.0. If it were still a trigger
    // it would fall through, and if still kinematic it would hang at 3.
    EXPECT_NEAR(box.transform().position().y, 1.0f, 0.05f);
}

// Destroys both objects of the pair from inside the callback.
class DestroyBoth : public Component {
public:
    // Destroys its own object last, while the reports for this very pair are still being handed
    // out.
    void OnTriggerEnter(Collider& other) override {
        destroy(other.gameObject());
        destroy(gameObject());
    }
};

TEST_F(TriggerTest, DestroyingObjectsMidOverlapIsSafe) {
    GameObject& a = make("A", {0, 0, 0});
    a.addComponent<BoxCollider>();
    kinematicBody(a);
    a.addComponent<ContactLog>(&log);
    GameObject& b = make("B", {0.5f, 0, 0});
    b.addComponent<BoxCollider>().setTrigger(true);
    // Added before the log on the same object, yet "B<A" is still expected: destroying an object
    // inside a callback must not cut off the reports of that step.
    b.addComponent<DestroyBoth>();
    b.addComponent<ContactLog>(&log);
    // A Ref turns false once its object is gone. The plain references a and b must not be used
    // after the step below.
    Ref<GameObject> aRef(&a);
    Ref<GameObject> bRef(&b);
    steps(1);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(log, (std::vector<std::string>{"A<B", "B<A"}));

    // An object destroyed while it overlaps leaves quietly; a new pair reports afresh.
    GameObject& c = make("C", {0, 0, 0});
    c.addComponent<SphereCollider>();
    kinematicBody(c);
    GameObject& d = make("D", {0, 0, 0});
    d.addComponent<SphereCollider>().setTrigger(true);
    d.addComponent<ContactLog>(&log);
    steps(2);
    // The overlap ends by destruction here, so D gets no further entry for C and must be free to
    // report E.
    destroy(c);
    steps(2);
    GameObject& e = make("E", {0, 0, 0});
    e.addComponent<SphereCollider>();
    kinematicBody(e);
    steps(2);
    // The log was not cleared in between, so the first two entries are those of A and B.
    EXPECT_EQ(log, (std::vector<std::string>{"A<B", "B<A", "D<C", "D<E"}));
    // D and E remain; the colliders of A, B and C must have left the world together with their
    // objects.
    EXPECT_EQ(PhysicsWorld::of(engine).colliderCount(), 2u);
}

TEST_F(TriggerTest, SceneLoadWithLiveOverlapsLeavesTheWorldEmpty) {
    SceneManager::registerScene("Busy", [this](Scene& s) {
        // A and B are given no position, so they overlap from the start and the pair is live when
        // the scene is replaced.
        GameObject& a = s.createObject("A");
        a.addComponent<BoxCollider>();
        kinematicBody(a);
        a.addComponent<ContactLog>(&log);
        GameObject& b = s.createObject("B");
        b.addComponent<BoxCollider>().setTrigger(true);
        GameObject& ball = s.createObject("Ball");
        ball.transform().setPosition({0, 3, 0});
        ball.addComponent<SphereCollider>();
        ball.addComponent<Rigidbody>();
    });
    ASSERT_TRUE(engine.loadSceneNow("Busy"));
    steps(3);
    EXPECT_EQ(log, std::vector<std::string>{"A<B"});
    // Asked for while the pair still overlaps and the ball is a live dynamic body; the steps that
    // follow let the load take place.
    SceneManager::loadScene("Physics");
    steps(3);
    EXPECT_EQ(PhysicsWorld::of(engine).colliderCount(), 0u);
    // Taking the scene down must not send a late report, so the single entry from before stays
    // alone.
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
