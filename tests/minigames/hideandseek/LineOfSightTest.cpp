/*
 * Tests the view cone alone, in a small scene with just the walls and targets a case needs. build
 * creates that scene and runs one frame; a test then calls the search, the mesh drawing or single
 * casts directly, or lets time pass to check the timed search. The geometry is chosen so that
 * angles, distances and vertex counts can be worked out by hand.
 */
#include "support/GameWorld.h"

#include "minigames/hideandseek/LineOfSight.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "scenes/Layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;

// A wall, with its full extent in size as it is handed to the collider.
struct Box {
    Vec3 centre;
    Vec3 size;
};

// A cone on its own with walls and targets around it.
class LineOfSightTest : public ::testing::Test {
protected:
    testsupport::GameWorld world;
    // sight and targets point at objects the loaded scene owns; build fills both anew.
    LineOfSight* sight = nullptr;
    std::vector<GameObject*> targets;

    void build(const Vec3& at, const std::vector<Box>& walls, const std::vector<Vec3>& targetPlaces,
               const std::function<void(LineOfSight&)>& tune = {}) {
        // The scene function captures build's arguments by reference, so it may run only during
        // this call. Loading "Sight" again later would read arguments that are gone.
        platform::SceneManager::registerScene("Sight", [&, this](Scene& s) {
            GameObject& cone = s.createObject("Cone");
            cone.transform().setPosition(at);
            auto& filter = cone.addComponent<platform::MeshFilter>();
            sight = &cone.addComponent<LineOfSight>();
            sight->viewRadius = 10.0f;
            // 90 degrees at one ray per degree give 90 steps and 91 rays, the numbers the mesh
            // tests count on.
            sight->viewAngle = 90.0f;
            sight->targetMask = Layers::kSeekerConeTargets;
            sight->obstacleMask = Layers::kViewBlockers;
            sight->meshResolution = 1.0f;
            sight->edgeResolveIterations = 4;
            sight->edgeDstThreshold = 0.5f;
            sight->viewMeshFilter = &filter;
            // Runs after the defaults, so it can override them, and before the first frame.
            if (tune) tune(*sight);
            for (const Box& w : walls) {
                GameObject& wall = s.createObject("Wall");
                wall.layer = Layers::kHideWall;
                wall.transform().setPosition(w.centre);
                wall.addComponent<platform::BoxCollider>(w.size);
            }
            targets.clear();
            for (const Vec3& p : targetPlaces) {
                GameObject& t = s.createObject("Target");
                // The layers of walls and targets have to lie in the cone's two masks, or the
                // casts and the search would pass them by.
                t.layer = Layers::kHideBot;
                t.transform().setPosition(p);
                t.addComponent<platform::SphereCollider>(0.3f);
                targets.push_back(&t);
            }
        });
        ASSERT_TRUE(world.engine().loadSceneNow("Sight"));
        world.engine().step();
    }

    [[nodiscard]] std::size_t vertexCount() const { return sight->mesh()->vertexCount(); }
};

TEST_F(LineOfSightTest, SeesOnlyWhatIsStrictlyInsideTheConeInReachAndInTheOpen) {
    struct Case {
        const char* what;
        Vec3 target;
        bool seen;
    };
    // With a view of 90 degrees the limit is 45 to either side. (3, 3) lies exactly on it and is
    // not seen, while (2.9, 3) is at about 44 degrees. The wall spans x from -5 to -1 at z = 3;
    // the line to (-3, 6) crosses it at x = -1.5.
    const Case cases[] = {
        {"straight ahead", {0.0f, 0.0f, 5.0f}, true},
        {"exactly at half the angle", {3.0f, 0.0f, 3.0f}, false},
        {"just inside half the angle", {2.9f, 0.0f, 3.0f}, true},
        {"behind the wall", {-3.0f, 0.0f, 6.0f}, false},
        {"beyond the radius", {0.0f, 0.0f, 10.5f}, false},
        {"behind the cone", {0.0f, 0.0f, -4.0f}, false},
    };
    std::vector<Vec3> places;
    for (const Case& c : cases)
        places.push_back(c.target);
    // A wall on the left half of the view, 3 ahead.
    build(Vec3(0.0f), {{{-3.0f, 0.0f, 3.0f}, {4.0f, 2.0f, 0.2f}}}, places);
    sight->FindVisibleTargets();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(sight->sees(*targets[i]), cases[i].seen);
    }
}

TEST_F(LineOfSightTest, SearchesEveryFifthOfASecondOnly) {
    build(Vec3(0.0f), {}, {{0.0f, 0.0f, 4.0f}});
    EXPECT_TRUE(sight->visibleTargets.empty()) << "no search before 0.2 s";
    // By now one search has run, at about 0.2 seconds, and the next is due at about 0.4. The
    // single frame below falls between them, so the target that moved behind stays listed until
    // then.
    world.stepSeconds(0.25f);
    ASSERT_EQ(sight->visibleTargets.size(), 1u);
    targets[0]->transform().setPosition(Vec3(0.0f, 0.0f, -4.0f));
    world.engine().step();
    EXPECT_EQ(sight->visibleTargets.size(), 1u) << "the list holds until the next search";
    world.stepSeconds(0.2f);
    EXPECT_TRUE(sight->visibleTargets.empty());
}

TEST_F(LineOfSightTest, TheSearchRunsOnlyWhileTheConeIsShownAndOnceAfterItComesBack) {
    build(Vec3(0.0f), {}, {{0.0f, 0.0f, 4.0f}});
    // Half an interval passes before the cone is hidden, so the search is pending when it stops.
    world.stepSeconds(0.1f);
    sight->gameObject().setActive(false);
    world.stepSeconds(0.3f);
    EXPECT_TRUE(sight->visibleTargets.empty()) << "no search while hidden";
    sight->gameObject().setActive(true);
    // Switching the script off and on must not leave an old search running beside a new one, hence
    // the count of one routine.
    sight->setEnabled(false);
    sight->setEnabled(true);
    EXPECT_EQ(sight->runningRoutineCount(), 1u);
    world.stepSeconds(0.25f);
    EXPECT_EQ(sight->visibleTargets.size(), 1u);
}

TEST_F(LineOfSightTest, AnOpenConeIsAFanOfArcPointsWithoutEdgePoints) {
    // The cone is moved and turned on purpose: vertices written in world space would fail the
    // checks below.
    build(Vec3(2.0f, 0.0f, 1.0f), {}, {});
    sight->transform().setEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
    sight->DrawFieldOfView();
    const platform::Mesh& mesh = *sight->mesh();
    const int stepCount = 90;
    // 90 steps make 91 rays, plus the apex at index 0: 92 vertices.
    ASSERT_EQ(mesh.vertexCount(), static_cast<std::size_t>(stepCount + 2));
    EXPECT_EQ(mesh.vertices()[0], Vec3(0.0f));
    for (std::size_t k = 1; k < mesh.vertexCount(); ++k) {
        EXPECT_NEAR(glm::length(mesh.vertices()[k]), 10.0f, 1e-3f);
        // Local space: the arc runs from -45 to +45 degrees about the local forward.
        const float expected = -45.0f + static_cast<float>(k - 1);
        // x comes first in atan2 because the angle is measured from forward, +z. Vertex 1 is at
        // -45 degrees, vertex 46 at 0 and vertex 91 at +45.
        EXPECT_NEAR(glm::degrees(std::atan2(mesh.vertices()[k].x, mesh.vertices()[k].z)), expected, 1e-2f);
    }
    ASSERT_EQ(mesh.triangles().size(), static_cast<std::size_t>(stepCount * 3));
    for (std::size_t k = 0; k < static_cast<std::size_t>(stepCount); ++k) {
        EXPECT_EQ(mesh.triangles()[k * 3], 0u);
        // Each triangle joins the apex to two neighbouring rays; the last one is 0, 90, 91.
        EXPECT_EQ(mesh.triangles()[k * 3 + 1], k + 1);
        EXPECT_EQ(mesh.triangles()[k * 3 + 2], k + 2);
    }
}

TEST_F(LineOfSightTest, AWallCutsTheFanAndItsEdgesAreBisected) {
    // A wall across the right half of the view, 4 ahead.
    build(Vec3(0.0f), {{{3.0f, 0.0f, 4.0f}, {6.0f, 2.0f, 0.2f}}}, {});
    sight->DrawFieldOfView();
    const platform::Mesh& mesh = *sight->mesh();
    EXPECT_GT(mesh.vertexCount(), 92u) << "edge points beside the 91 rays";
    // Without the wall the rays end 10 away, and even the outermost one, at 45 degrees, reaches z
    // = 7.07. A point to the right with z below 4 can therefore only come from the wall.
    bool cut = false;
    for (const Vec3& v : mesh.vertices())
        if (v.x > 0.5f && v.z < 4.0f && glm::length(v) > 1.0f) cut = true;
    EXPECT_TRUE(cut) << "rays to the right stop at the wall";
    for (const Vec3& v : mesh.vertices())
        EXPECT_LE(glm::length(v), 10.0f + 1e-3f);
}

TEST_F(LineOfSightTest, ZeroBisectionStepsAddNoEdgePoints) {
    build(Vec3(0.0f), {{{3.0f, 0.0f, 4.0f}, {6.0f, 2.0f, 0.2f}}}, {},
          [](LineOfSight& s) { s.edgeResolveIterations = 0; });
    sight->DrawFieldOfView();
    EXPECT_EQ(vertexCount(), 92u);
    // With no bisection pass both points keep their starting value of zero, which the drawing
    // takes as no point. That is why the same wall adds no vertex here.
    const EdgeInfo edge = sight->FindEdge(sight->ViewCast(0.0f), sight->ViewCast(40.0f));
    EXPECT_EQ(edge.pointA, Vec3(0.0f));
    EXPECT_EQ(edge.pointB, Vec3(0.0f));
}

TEST_F(LineOfSightTest, AnEdgeStartsOnlyWhenTheJumpExceedsTheThreshold) {
    // Two rays (-10 and +10 degrees) that both hit a slanted wall at different lengths.
    const auto twoRays = [](LineOfSight& s) {
        // 20 degrees at 0.05 rays per degree make one step, so two rays and three vertices with
        // the apex. Any further vertex is an edge point.
        s.viewAngle = 20.0f;
        s.meshResolution = 0.05f;
        s.edgeResolveIterations = 1;
    };
    build(Vec3(0.0f), {{{0.0f, 0.0f, 5.0f}, {20.0f, 2.0f, 0.2f}}}, {}, twoRays);
    sight->transform().setEulerAngles(Vec3(0.0f, 0.0f, 0.0f));
    // Turn the wall so the two rays meet it at different lengths.
    GameObject* wall = platform::SceneManager::find("Wall");
    ASSERT_NE(wall, nullptr);
    wall->transform().setEulerAngles(Vec3(0.0f, 15.0f, 0.0f));
    const ViewCastInfo left = sight->ViewCast(-10.0f);
    const ViewCastInfo right = sight->ViewCast(10.0f);
    ASSERT_TRUE(left.hit && right.hit);
    // The threshold is set from the measured jump, so the test hits the exact border without
    // relying on a rounded number.
    const float jump = std::abs(left.dst - right.dst);
    ASSERT_GT(jump, 0.1f);

    sight->edgeDstThreshold = jump;
    sight->DrawFieldOfView();
    EXPECT_EQ(vertexCount(), 3u) << "a jump equal to the threshold is no edge";
    // The next smaller float is the least change that makes the jump exceed the threshold. One
    // pass finds one point, so the fan grows from 3 vertices to 4.
    sight->edgeDstThreshold = std::nextafter(jump, 0.0f);
    sight->DrawFieldOfView();
    EXPECT_EQ(vertexCount(), 4u) << "a larger jump adds the bisected point";
}

TEST_F(LineOfSightTest, TheBisectionComparesWithTheFirstRayAlways) {
    build(Vec3(0.0f), {}, {}, [](LineOfSight& s) { s.edgeResolveIterations = 1; });
    // Nothing is hit, so every cast is 10 long; the first ray claims another length.
    const ViewCastInfo mid = sight->ViewCast(5.0f);
    // In order: hit, end point, length, angle. Only lengths and angles differ between the two
    // rays, and their middle is the 5 degrees of mid.
    ViewCastInfo first{false, Vec3(0.0f), 10.5f, 0.0f};
    const ViewCastInfo second{false, Vec3(0.0f), 10.0f, 10.0f};
    EdgeInfo edge = sight->FindEdge(first, second);
    // The middle ray is 10 long and the first claims 10.5. That difference of 0.5 does not exceed
    // the threshold, so the middle counts as the first ray's side. At 10.75 the difference is 0.75
    // and it moves to the other side.
    EXPECT_EQ(edge.pointA, mid.point) << "a difference of exactly the threshold keeps the low side";
    EXPECT_EQ(edge.pointB, Vec3(0.0f));
    first.dst = 10.75f;
    edge = sight->FindEdge(first, second);
    EXPECT_EQ(edge.pointA, Vec3(0.0f));
    EXPECT_EQ(edge.pointB, mid.point);
}

TEST_F(LineOfSightTest, AnEdgePointOnTheWorldOriginIsDropped) {
    // Two rays at -10 and +10 degrees; only the right one meets a small wall. The bisecting
    // ray at 0 degrees misses and ends at full radius, which from (0, 0, -8) is the origin.
    const auto twoRays = [](LineOfSight& s) {
        s.viewRadius = 8.0f;
        s.viewAngle = 20.0f;
        s.meshResolution = 0.05f;
        s.edgeResolveIterations = 1;
    };
    const Box wall{{1.4f, 0.0f, -3.0f}, {1.0f, 2.0f, 2.0f}};
    build(Vec3(0.0f, 0.0f, -8.0f), {wall}, {}, twoRays);
    ASSERT_FALSE(sight->ViewCast(-10.0f).hit);
    ASSERT_TRUE(sight->ViewCast(10.0f).hit);
    ASSERT_EQ(sight->ViewCast(0.0f).point, Vec3(0.0f));
    sight->DrawFieldOfView();
    // Zero also stands for a point that was not found, so a real edge point at the world origin
    // cannot be told from it and the fan keeps its 3 vertices.
    EXPECT_EQ(vertexCount(), 3u) << "the edge point at the origin counts as none";

    // Half a unit further back the same point is kept.
    sight->transform().setPosition(Vec3(0.0f, 0.0f, -8.5f));
    sight->viewRadius = 8.0f;
    // The ray now ends at z = -0.5, which is no longer zero, so the edge point becomes the fourth
    // vertex.
    ASSERT_NE(sight->ViewCast(0.0f).point, Vec3(0.0f));
    sight->DrawFieldOfView();
    EXPECT_EQ(vertexCount(), 4u);
}

} // namespace

namespace {

TEST_F(LineOfSightTest, AConeTooNarrowForOneStepStillDrawsOneSliver) {
    // 20 degrees at 0.01 rays per degree rounds to no step at all.
    build(Vec3(0.0f), {}, {}, [](LineOfSight& s) {
        s.viewAngle = 20.0f;
        s.meshResolution = 0.01f;
    });
    // 0.2 steps round to 0, and dividing the view angle by that would spoil the vertices. At least
    // one step is drawn, with rays at -10 and +10 degrees.
    sight->DrawFieldOfView();
    const platform::Mesh& mesh = *sight->mesh();
    ASSERT_EQ(mesh.vertexCount(), 3u) << "the apex and the two border rays";
    for (const Vec3& v : mesh.vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
    EXPECT_NEAR(glm::degrees(std::atan2(mesh.vertices()[1].x, mesh.vertices()[1].z)), -10.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(std::atan2(mesh.vertices()[2].x, mesh.vertices()[2].z)), 10.0f, 1e-3f);
    EXPECT_EQ(mesh.triangles().size(), 3u);
}

} // namespace
