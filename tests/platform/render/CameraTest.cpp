/*
 * Checks how a camera maps between world space, screen pixels and clip space, and how the current
 * cameras are found and ordered. The fixture owns an engine; a test registers a scene whose
 * callback builds the cameras, loads it at once and then questions the camera through the pointers
 * the callback filled in. Screen points are pixels with the origin at the bottom left, and their z
 * is the distance in front of the camera. The screen size is shared state that the mappings depend
 * on, so the fixture sets it around every test.
 */
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Compares component by component, so a failure names the axis that is off. The tolerance is in
// the unit of the vectors: world units for positions, pixels for the x and y of screen points.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    Engine engine;
    // Filled in by the scene callback while place() loads the scene. The fixture only refers to
    // the component and never deletes it.
    Camera* camera = nullptr;

    // Set before and after each test, because one test resizes the screen and the expected pixels
    // elsewhere are written for 1080 by 1920.
    void SetUp() override { Screen::setSize(1080, 1920); }
    void TearDown() override { Screen::setSize(1080, 1920); }

    // One camera at a pose; returns it.
    Camera& place(const Vec3& position, const Vec3& euler) {
        // The callback captures the pose arguments by reference, so the scene has to be loaded
        // before place() returns; run any later, it would read arguments that are gone.
        SceneManager::registerScene("Cam", [&](Scene& s) {
            auto& o = s.createObject("Main Camera");
            o.tag = "MainCamera";
            o.transform().setPosition(position);
            o.transform().setEulerAngles(euler);
            camera = &o.addComponent<Camera>();
        });
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_TRUE(engine.loadSceneNow("Cam"));
        return *camera;
    }
};

// Pixel x and y with a distance as z: the centre, two opposite corners, the middle of the bottom
// edge and some points between, at distances from 0.3 to 40.
const Vec3 kScreenPoints[] = {{540, 960, 5},  {0, 0, 1},      {1080, 1920, 0.3f}, {100, 1700, 12},
                              {1000, 50, 40}, {333, 1234, 2}, {540, 0, 7}};

TEST_F(CameraTest, ScreenToWorldAndBackRoundTripsInBothProjections) {
    Camera& cam = place(Vec3(1, 2, -10), Vec3(10, 30, 5));
    for (bool orthographic : {false, true}) {
        cam.orthographic = orthographic;
        for (const Vec3& s : kScreenPoints) {
            SCOPED_TRACE(::testing::Message()
                         << "ortho " << orthographic << " at " << s.x << "," << s.y << "," << s.z);
            const Vec3 world = cam.screenToWorldPoint(s);
            // z is the distance in front of the camera, along its forward axis.
            EXPECT_NEAR(glm::dot(world - cam.transform().position(), cam.transform().forward()), s.z, 1e-4f);
            // The tolerance is a fiftieth of a pixel, and the same absolute amount for the
            // distance in z.
            expectNear(cam.worldToScreenPoint(world), s, 2e-2f);
        }
    }
}

TEST_F(CameraTest, RayThroughAScreenPointStaysOnThatPoint) {
    Camera& cam = place(Vec3(-3, 4, 2), Vec3(35, -70, 0));
    for (bool orthographic : {false, true}) {
        cam.orthographic = orthographic;
        for (const Vec3& s : kScreenPoints) {
            // Only the pixel goes in; the point's distance is dropped, as a ray covers all
            // distances.
            const Ray ray = cam.screenPointToRay(Vec2(s));
            // Starts on the near plane, and every point along it shows at the same pixel.
            EXPECT_NEAR(cam.worldToScreenPoint(ray.origin).z, cam.nearClipPlane, 1e-4f);
            for (float t : {1.0f, 25.0f}) {
                const Vec3 back = cam.worldToScreenPoint(ray.point(t));
                EXPECT_NEAR(back.x, s.x, 2e-2f);
                EXPECT_NEAR(back.y, s.y, 2e-2f);
            }
        }
    }
}

TEST_F(CameraTest, CentreRayIsTheForwardAxis) {
    Camera& cam = place(Vec3(0, 5, -5), Vec3(40, 15, 0));
    // (540, 960) is half of 1080 by 1920, the one pixel whose ray runs straight along the view
    // axis.
    const Ray ray = cam.screenPointToRay(Vec2(540, 960));
    expectNear(ray.direction, cam.transform().forward(), 1e-5f);
    expectNear(ray.origin, cam.transform().position() + cam.transform().forward() * cam.nearClipPlane, 1e-5f);
}

TEST_F(CameraTest, ScreenAxesFollowTheLeftHandedView) {
    Camera& cam = place(Vec3(0), Vec3(0));
    expectNear(cam.worldToScreenPoint(Vec3(0, 0, 5)), Vec3(540, 960, 5), 1e-3f);
    EXPECT_GT(cam.worldToScreenPoint(Vec3(1, 0, 5)).x, 540.0f); // +x is to the right
    EXPECT_GT(cam.worldToScreenPoint(Vec3(0, 1, 5)).y, 960.0f); // +y is up
    EXPECT_LT(cam.worldToScreenPoint(Vec3(0, 0, -5)).z, 0.0f);  // behind the camera
    // The edges of a 60° vertical view at aspect 1080 / 1920.
    const float t = std::tan(glm::radians(30.0f));
    expectNear(cam.worldToScreenPoint(Vec3(0, t * 5, 5)), Vec3(540, 1920, 5), 1e-2f);
    expectNear(cam.worldToScreenPoint(Vec3(t * 5 * 1080.0f / 1920.0f, 0, 5)), Vec3(1080, 960, 5), 1e-2f);

    // Turned to look along +x, the camera's right is world −z.
    cam.transform().setEulerAngles(Vec3(0, 90, 0));
    expectNear(cam.worldToScreenPoint(Vec3(5, 0, 0)), Vec3(540, 960, 5), 1e-3f);
    EXPECT_GT(cam.worldToScreenPoint(Vec3(5, 0, -1)).x, 540.0f);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
    Camera& cam = place(Vec3(2, 3, -8), Vec3(20, -25, 0));
    for (bool orthographic : {false, true}) {
        cam.orthographic = orthographic;
        // With column vectors the view matrix applies first, then the projection. The product is
        // built inside the loop because the projection changes with the orthographic flag.
        const Mat4 viewProjection = cam.projectionMatrix() * cam.viewMatrix();
        for (const Vec3& s : kScreenPoints) {
            const Vec3 world = cam.screenToWorldPoint(s);
            const Vec4 clip = viewProjection * Vec4(world, 1.0f);
            const Vec3 ndc = Vec3(clip) / clip.w;
            // Normalised coordinates run from −1 to 1, so adding one and multiplying by half the
            // screen size gives pixels: x = 0 becomes 540.
            EXPECT_NEAR((ndc.x + 1) * 540.0f, s.x, 2e-2f);
            EXPECT_NEAR((ndc.y + 1) * 960.0f, s.y, 2e-2f);
        }
        // OpenGL depth: −1 on the near plane, +1 on the far plane.
        for (auto [depth, expected] :
             {std::pair{cam.nearClipPlane, -1.0f}, std::pair{cam.farClipPlane, 1.0f}}) {
            // Taken away from the screen's centre, since depth must depend on the distance along
            // the forward axis and not on the pixel.
            const Vec4 clip = viewProjection * Vec4(cam.screenToWorldPoint(Vec3(200, 300, depth)), 1.0f);
            EXPECT_NEAR(clip.z / clip.w, expected, 1e-3f);
        }
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera *plain = nullptr, *tagged = nullptr, *off = nullptr;
    SceneManager::registerScene("Cams", [&](Scene& s) {
        plain = &s.createObject("Plain").addComponent<Camera>();
        auto& disabled = s.createObject("Off");
        disabled.tag = "MainCamera";
        off = &disabled.addComponent<Camera>();
        // This camera carries the tag and is created before the enabled tagged one, so a search
        // that ignored the enabled state would return it.
        off->setEnabled(false);
        auto& main = s.createObject("Tagged");
        main.tag = "MainCamera";
        tagged = &main.addComponent<Camera>();
    });
    ASSERT_TRUE(engine.loadSceneNow("Cams"));
    EXPECT_EQ(Camera::main(), tagged);
    // Deactivating the object has to rule its camera out just as disabling the component does.
    tagged->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), plain); // no enabled tagged camera: the first enabled one
    off->setEnabled(true);
    // The tag wins over creation order: the plain camera was created first and is still enabled.
    EXPECT_EQ(Camera::main(), off);

    SceneManager::registerScene("Empty", [](Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("Empty"));
    // With an empty scene loaded, the search must give null and not a camera from the previous
    // scene.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreInDepthOrder) {
    SceneManager::registerScene("Depths", [&](Scene& s) {
        // Created out of order, so a list in creation order would fail the checks below.
        for (float depth : {2.0f, -1.0f, 0.0f})
            s.createObject("C").addComponent<Camera>().depth = depth;
    });
    ASSERT_TRUE(engine.loadSceneNow("Depths"));
    const std::vector<Camera*> cameras = Camera::allCameras();
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0]->depth, -1.0f);
    EXPECT_EQ(cameras[1]->depth, 0.0f);
    EXPECT_EQ(cameras[2]->depth, 2.0f);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera& cam = place(Vec3(0), Vec3(0));
    // Resized after the camera was made: the aspect and the pixel mapping have to use the current
    // size, not one remembered from creation. 540 / 960 is 0.5625, and the centre moves to x =
    // 270.
    Screen::setSize(540, 960);
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    EXPECT_NEAR(cam.worldToScreenPoint(Vec3(0, 0, 5)).x, 270.0f, 1e-3f);
    Screen::setSize(1920, 1080);
    EXPECT_FLOAT_EQ(cam.aspect(), 1920.0f / 1080.0f);
}

} // namespace
