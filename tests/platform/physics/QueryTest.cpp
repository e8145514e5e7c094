/*
 * Places colliders in an empty scene and checks what rays and sphere overlaps find, at what
 * distance and in what order. Most tests change a transform, layer or enabled state and query
 * again without stepping the engine, because queries must reflect the scene as it stands at the
 * call. Expected distances follow from shape sizes and positions, usually along +z from the
 * origin. Shapes built in a loop are deactivated after their case so that they cannot block the
 * next ray.
 */
#include "PhysicsFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

#include <functional>
#include <optional>

using namespace platform;
using physics_test::PhysicsFixture;

namespace {

class QueryTest : public PhysicsFixture {
protected:
    // Along +z from the origin: a trigger, a wall, a ball on layer 3, a capsule on layer 5.
    void buildLane() {
        // Front faces along the ray are at 3 - 0.5 = 2.5 for the trigger, 6 - 0.5 = 5.5 for the
        // wall, 10 - 1 = 9 for the ball and 15 - 0.5 = 14.5 for the capsule.
        make("Near", {0, 0, 3}).addComponent<BoxCollider>().setTrigger(true);
        make("Wall", {0, 0, 6}).addComponent<BoxCollider>(Vec3(4, 4, 1));
        GameObject& ball = make("Ball", {0, 0, 10});
        ball.layer = 3;
        ball.addComponent<SphereCollider>(1.0f);
        GameObject& far = make("Far", {0, 0, 15});
        far.layer = 5;
        far.addComponent<CapsuleCollider>(0.5f, 2.0f);
    }
};

struct LaneCase {
    const char* label;
    Vec3 origin;
    float maxDistance;
    int mask;
    QueryTriggers triggers;
    const char* expected; // nullptr: no hit
    float distance;
};

TEST_F(QueryTest, RaycastReportsTheNearestHitOnTheMaskedLayers) {
    buildLane();
    const float inf = Physics::kInfinity;
    const int all = Physics::kAllLayers;
    // Two cases fix the limits. A ray of 5.5 still hits a face at 5.5, so the maximum distance is
    // inclusive; a ray starting at z 6, inside the wall, passes it by and meets the ball 9 - 6 = 3
    // further on.
    const LaneCase cases[] = {
        {"triggers are hit", {0, 0, 0}, inf, all, QueryTriggers::Collide, "Near", 2.5f},
        {"triggers skipped on request", {0, 0, 0}, inf, all, QueryTriggers::Ignore, "Wall", 5.5f},
        {"layer mask skips layer 0",
         {0, 0, 0},
         inf,
         Physics::layerBit(3) | Physics::layerBit(5),
         QueryTriggers::Collide,
         "Ball",
         9.0f},
        {"only layer 5", {0, 0, 0}, inf, Physics::layerBit(5), QueryTriggers::Collide, "Far", 14.5f},
        {"too short", {0, 0, 0}, 2.0f, all, QueryTriggers::Collide, nullptr, 0},
        {"exactly long enough", {0, 0, 0}, 5.5f, all, QueryTriggers::Ignore, "Wall", 5.5f},
        {"empty layer", {0, 0, 0}, inf, Physics::layerBit(7), QueryTriggers::Collide, nullptr, 0},
        {"starting inside the wall skips it", {0, 0, 6}, inf, all, QueryTriggers::Collide, "Ball", 3.0f},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto hit = Physics::raycast(Ray(c.origin, {0, 0, 1}), c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->gameObject->name, c.expected);
        EXPECT_EQ(&hit->collider->gameObject(), hit->gameObject);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->point.z, c.origin.z + c.distance, 1e-4f);
        // The normal points back against the ray, since each shape is struck on the side facing
        // the origin.
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    }
    // Without further arguments the query takes in triggers and all four objects' layers, with the
    // nearest first and the farthest last.
    auto all3 = Physics::raycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all3.size(), 4u);
    EXPECT_EQ(all3[0].gameObject->name, "Near");
    EXPECT_EQ(all3[3].gameObject->name, "Far");
}

struct ShapeCase {
    const char* label;
    // Receives an object already placed at (0, 0, 5) and adds the turn, scale and collider of the
    // case.
    std::function<void(GameObject&)> build;
    Ray ray;
    float distance;
    Vec3 normal;
};

TEST_F(QueryTest, RaysMeetTurnedAndScaledShapesExactly) {
    const float diagonal = std::sqrt(2.0f);
    // The capsules' length of 3 includes both caps, so the tip is 1.5 from the centre: a ray from
    // x -10 travels 10 - 1.5 = 8.5 to reach it.
    const ShapeCase cases[] = {
        {"box turned 45 degrees meets its edge",
         [](GameObject& o) {
             // The half size is 1, so the turned box points an edge at the ray, sqrt(2) in front
             // of its centre: 5 - 1.414 = 3.586.
             o.transform().setEulerAngles({0, 45, 0});
             o.addComponent<BoxCollider>(Vec3(2.0f));
         },
         Ray({0, 0, 0}, {0, 0, 1}), 5.0f - diagonal, Vec3(0, 0, -1)},
        {"capsule along x, hit on its side",
         [](GameObject& o) { o.addComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Axis::X); },
         Ray({0, 0, 0}, {0, 0, 1}), 4.5f, Vec3(0, 0, -1)},
        {"capsule along x, hit on its cap",
         [](GameObject& o) { o.addComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Axis::X); },
         Ray({-10, 0, 5}, {1, 0, 0}), 8.5f, Vec3(-1, 0, 0)},
        {"sphere takes the largest scale",
         [](GameObject& o) {
             // A sphere cannot stretch along one axis, so the scale of 3 in y widens it
             // everywhere: the radius is 1.5 and the hit is at 3.5.
             o.transform().setLocalScale({1, 3, 1});
             o.addComponent<SphereCollider>(0.5f);
         },
         Ray({0, 0, 0}, {0, 0, 1}), 3.5f, Vec3(0, 0, -1)},
        {"box centre offset and scaled",
         [](GameObject& o) {
             // The scale applies to the offset as well as the size: the centre moves to 5 - 2 = 3
             // and the half size is 1, so the face is at 2.
             o.transform().setLocalScale({2, 2, 2});
             o.addComponent<BoxCollider>(Vec3(1.0f), Vec3(0, 0, -1));
         },
         Ray({0, 0, 0}, {0, 0, 1}), 2.0f, Vec3(0, 0, -1)},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& o = make("Shape", {0, 0, 5});
        c.build(o);
        auto hit = Physics::raycast(c.ray);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // On an edge two faces meet and either normal would do, so it is not compared. The choice
        // hangs on the word "edge" in the label, so renaming a case can switch the check on or
        // off.
        if (std::string(c.label).find("edge") == std::string::npos) {
            EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1.0f, 1e-4f);
        }
        o.setActive(false); // leaves the world at once
    }
}

TEST_F(QueryTest, QueriesSeeTransformsAsTheyAreWithoutAStep) {
    GameObject& parent = make("Parent", {0, 0, 0});
    GameObject& box = make("Box", {0, 0, 5}, &parent);
    box.addComponent<BoxCollider>();
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1})).has_value());

    // No step runs between the move and the queries, so the old place must be empty and the new
    // one filled right away.
    box.transform().setPosition({3, 0, 5});
    EXPECT_FALSE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1})).has_value());
    auto moved = Physics::raycast(Ray({3, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(moved.has_value());
    EXPECT_NEAR(moved->distance, 4.5f, 1e-4f);

    // A parent's scale reaches the child's collider.
    parent.transform().setLocalScale({1, 1, 2});
    auto scaled = Physics::raycast(Ray({3, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(scaled.has_value());
    EXPECT_NEAR(scaled->distance, 9.0f, 1e-4f); // centre at z 10, depth 2
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersInEnableOrder) {
    make("Touching", {1.4f, 0, 0}).addComponent<SphereCollider>(0.5f);
    make("Apart", {1.6f, 0, 0}).addComponent<SphereCollider>(0.5f);        // 1.1 away
    // Its nearest point is (0, 1, 1). Each coordinate alone is within a radius of 1, but the
    // distance is not, so comparing axis by axis would wrongly find it.
    make("Corner", {0, 1.5f, 1.5f}).addComponent<BoxCollider>(Vec3(1.0f)); // nearest corner at distance 1.414
    make("Trigger", {0, -1, 0}).addComponent<BoxCollider>().setTrigger(true);
    GameObject& other = make("OtherLayer", {0, 0, -1});
    other.layer = 4;
    // Lies along x with its axis 1 away from the origin, so its surface is 0.8 away.
    other.addComponent<CapsuleCollider>(0.2f, 3.0f, CapsuleCollider::Axis::X);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found)
            out.push_back(c->gameObject().name);
        return out;
    };
    // The distances are 0.9, 0.5 and 0.8, so the expected list follows creation and not nearness.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"Touching", "Trigger", "OtherLayer"}));
    // The larger radius now takes in Apart and Corner, while the trigger option drops Trigger and
    // the mask drops OtherLayer.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1.5f, ~Physics::layerBit(4), QueryTriggers::Ignore)),
              (std::vector<std::string>{"Touching", "Apart", "Corner"}));
}

TEST_F(QueryTest, DisabledCollidersAndInactiveObjectsAreNotFound) {
    GameObject& o = make("Box", {0, 0, 5});
    auto& box = o.addComponent<BoxCollider>();
    const Ray ray({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::raycast(ray).has_value());
    // Disabling the component and deactivating its object are separate ways out of the world; both
    // must work, and be undone, without a step.
    box.setEnabled(false);
    EXPECT_FALSE(Physics::raycast(ray).has_value());
    box.setEnabled(true);
    EXPECT_TRUE(Physics::raycast(ray).has_value());
    o.setActive(false);
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 5}, 1.0f).empty());
    o.setActive(true);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 5}, 1.0f).size(), 1u);
}

// A view cone casts many rays from one origin in a row; whatever changes between two of
// them must show in the next.
TEST_F(QueryTest, RepeatedRaysFromOneOriginSeeEveryChange) {
    GameObject& o = make("Box", {0, 0, 5});
    auto& box = o.addComponent<BoxCollider>();
    make("Side", {5, 0, 0}).addComponent<SphereCollider>(1.0f);
    const Vec3 origin(0, 0, 0);
    // A miss gives -1, which no real distance can equal. Origin, reach and mask stay the same in
    // every call, so only the scene or the direction can change an answer.
    auto distance = [&](const Vec3& dir) {
        auto hit = Physics::raycast(Ray(origin, dir), 10.0f, Physics::layerBit(0));
        return hit ? hit->distance : -1.0f;
    };
    // Alternating two directions several times gives anything kept from one ray to the next a
    // chance to leak into the wrong answer.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(distance({0, 0, 1}), 4.5f, 1e-4f);
        EXPECT_NEAR(distance({1, 0, 0}), 4.0f, 1e-4f);
    }
    o.transform().setPosition({0, 0, 7});
    EXPECT_NEAR(distance({0, 0, 1}), 6.5f, 1e-4f);
    box.setEnabled(false);
    EXPECT_FLOAT_EQ(distance({0, 0, 1}), -1.0f);
    box.setEnabled(true);
    EXPECT_NEAR(distance({0, 0, 1}), 6.5f, 1e-4f);
    // The ray asks for layer 0 only, so moving the box to layer 2 hides it although it is still
    // enabled.
    o.layer = 2;
    EXPECT_FLOAT_EQ(distance({0, 0, 1}), -1.0f);
    o.layer = 0;
    // The centre is still at z 7 and the half size is now 1.5, so the face moves to 5.5.
    box.setSize(Vec3(3.0f));
    EXPECT_NEAR(distance({0, 0, 1}), 5.5f, 1e-4f);
    // A collider added in front must win over the box already found: 2 - 0.5 = 1.5.
    make("Closer", {0, 0, 2}).addComponent<SphereCollider>(0.5f);
    EXPECT_NEAR(distance({0, 0, 1}), 1.5f, 1e-4f);
}

TEST_F(QueryTest, LayerIsReadAtQueryTime) {
    GameObject& o = make("Box", {0, 0, 5});
    o.addComponent<BoxCollider>();
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(Physics::raycast(ray, 100.0f, Physics::layerBit(0)).has_value());
    // The collider is not touched or re-added, so the new layer must be picked up by the query
    // itself.
    o.layer = 9;
    EXPECT_FALSE(Physics::raycast(ray, 100.0f, Physics::layerBit(0)).has_value());
    EXPECT_TRUE(Physics::raycast(ray, 100.0f, Physics::layerBit(9)).has_value());
}

TEST_F(QueryTest, CollidersRideOnMovingAncestors) {
    // A tube part two levels below a moving, turning and growing root.
    GameObject& root = make("Root", {0, 0, 0});
    GameObject& arm = make("Arm", {0, 0, 4}, &root);
    GameObject& tip = make("Tip", {0, 0, 0}, &arm);
    // Puts the tip 2 to the side of the arm, so that turning the arm or the root really moves it.
    tip.transform().setLocalPosition({2, 0, 0});
    tip.addComponent<SphereCollider>(0.5f);
    struct Move {
        const char* label;
        std::function<void()> apply;
    };
    // The moves build on each other: each runs on top of those before it, so their order matters.
    const std::vector<Move> moves = {
        {"root moved",
         [&] {
             root.transform().setPosition({5, 1, 0});
         }},
        {"root turned",
         [&] {
             root.transform().setEulerAngles({0, 90, 0});
         }},
        {"arm turned",
         [&] {
             arm.transform().setLocalEulerAngles({0, 0, 45});
         }},
        {"root scaled",
         [&] {
             // A uniform scale, so the x component used for the radius below holds for all axes.
             root.transform().setLocalScale({2, 2, 2});
         }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.label);
        m.apply();
        // The expectation is taken from the tip's own transform, so the test checks that the
        // collider agrees with it rather than with fixed coordinates.
        const Vec3 centre = tip.transform().position();
        const float radius = 0.5f * tip.transform().lossyScale().x;
        const Vec3 from = centre + Vec3(0, 10, 0);
        auto hit = Physics::raycast(Ray(from, {0, -1, 0}), 20.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject().name, "Tip");
        // The ray starts 10 above the centre: the distance is 9.5 at first and 9 once the root's
        // scale has doubled the radius to 1.
        EXPECT_NEAR(hit->distance, 10.0f - radius, 1e-3f);
        // Asks again after a step, as the engine's own update must not bring back an older
        // position.
        steps(1);
        hit = Physics::raycast(Ray(from, {0, -1, 0}), 20.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, 10.0f - radius, 1e-3f);
    }
}

} // namespace
