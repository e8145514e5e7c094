#pragma once
// A real window under a display (Xvfb in CI): build a scene, step it, take a screenshot and
// look at the pixels. Every test skips when no display can be opened.

#include "support/Widgets.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "platform/storage/SpriteLoader.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Ui.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace rendertest {

using namespace platform;

/// The sky blue the scene tests clear to.
inline const Color kBackground{0.55f, 0.78f, 0.95f, 1.0f};

/// A decoded screenshot; pixel(x, y) counts from the bottom left like screen points.
struct Picture {
    // Null when the screenshot could not be read back. Width and height are then 0, and the pixel
    // methods must not be called.
    std::shared_ptr<Texture> texture;

    [[nodiscard]] int width() const { return texture ? texture->width() : 0; }
    [[nodiscard]] int height() const { return texture ? texture->height() : 0; }
    // Fractions are cut off, so (10.9, 3.2) reads pixel (10, 3).
    [[nodiscard]] Color at(Vec2 p) const {
        return texture->pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    /// Distinct colours, counted on every pixel.
    [[nodiscard]] std::size_t distinctColors() const {
        std::set<std::uint32_t> seen;
        const auto& px = texture->pixels();
        // Four bytes make a pixel. Red, green and blue are packed into one number and alpha is
        // left out, so two pixels that differ only in alpha count as one colour.
        for (std::size_t i = 0; i + 3 < px.size(); i += 4)
            seen.insert(px[i] | (px[i + 1] << 8) | (px[i + 2] << 16));
        return seen.size();
    }
    /// Pixels inside [min, max) whose colour is within `tolerance` of `c` on every channel.
    [[nodiscard]] int countNear(Vec2 min, Vec2 max, const Color& c, float tolerance) const {
        int n = 0;
        // Both corners are cut to whole pixels first: from 10.0 to 12.9 the columns 10 and 11 are
        // visited. An empty or reversed rect gives 0.
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x)
                if (near(texture->pixel(x, y), c, tolerance)) ++n;
        return n;
    }
    // Alpha is not compared, and a difference of exactly `tolerance` still counts as near.
    [[nodiscard]] static bool near(const Color& a, const Color& b, float tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
};

class RenderTest : public ::testing::Test, protected testsupport::Widgets {
protected:
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopWindow> window;
    std::filesystem::path dir;

    void SetUp() override {
        // The test's name is part of the folder name, so differently named tests do not write over
        // each other's shots.
        dir = std::filesystem::temp_directory_path() /
              ("pawhouse-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // Set before the engine exists, so nothing the engine stores can land in the normal data
        // folder.
        Storage::setDataDirectory(dir / "data");
        engine = std::make_unique<Engine>();
        DesktopWindowSettings settings;
        // Without vsync, frames do not wait for the display's refresh.
        settings.vsync = false;
        settings.installAudio = false;
        std::string error;
        window = DesktopWindow::openWith(*engine, error, settings);
        // GTEST_SKIP returns from this function only. A derived SetUp must check IsSkipped()
        // before it uses the window.
        if (!window) GTEST_SKIP() << "no window: " << error;
    }

    void TearDown() override {
        // The window was opened on a reference to the engine, so it has to go first.
        window.reset();
        engine.reset();
        Storage::setDataDirectory({});
        std::error_code ec;
        // The error code overload keeps a folder that cannot be removed from throwing out of
        // TearDown.
        std::filesystem::remove_all(dir, ec);
    }

    // A test may call this several times; each call registers its builder under the same name and
    // loads the scene anew, so pointers into the previous scene should not be kept.
    void load(const std::function<void(Scene&)>& builder) {
        SceneManager::registerScene("RenderTest", builder);
        // A failed ASSERT here leaves load() only; the calling test goes on.
        ASSERT_TRUE(engine->loadSceneNow("RenderTest"));
    }

    /// One frame the way the program runs it: events, then a step that draws.
    void frame() { engine->step(window->nextFrame()); }
    /// The same with the game's clock moved by a fixed step: repeatable however slow the build.
    void frame(float dt) {
        window->nextFrame();
        engine->step(dt);
    }

    /// A screenshot of the last frame, written to a file and read back.
    Picture shoot(const std::string& name) {
        const std::filesystem::path file = dir / (name + ".png");
        std::string error;
        EXPECT_TRUE(window->screenshot(file.string(), error)) << error;
        std::optional<std::string> bytes = Storage::readFile(file);
        EXPECT_TRUE(bytes.has_value()) << "no file " << file;
        Picture p{bytes ? SpriteLoader::decode(*bytes, name, &error) : nullptr};
        EXPECT_TRUE(p.texture) << error;
        // The copy is named after the shot alone, so a test that takes several shots under one
        // name keeps the last. The target folder must already exist.
        if (const char* keep = std::getenv("PAWHOUSE_KEEP_SHOTS")) // look at them: PAWHOUSE_KEEP_SHOTS=/tmp
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        return p;
    }

    [[nodiscard]] const GlRenderer::Stats& stats() const { return window->renderer()->stats(); }

    // --- scene pieces --------------------------------------------------------------------------
    static Camera& camera(Scene& s, Vec3 position, Color background) {
        GameObject& o = s.createObject("Main Camera");
        o.tag = "MainCamera";
        o.transform().setPosition(position);
        // The camera always faces the world origin, so tests build around it, and `position` must
        // be somewhere else.
        o.transform().lookAt(Vec3(0.0f));
        Camera& c = o.addComponent<Camera>();
        // A solid background is the default here; the returned reference lets a test choose
        // another clear mode.
        c.clearFlags = Camera::ClearFlags::SolidColor;
        c.backgroundColor = background;
        return c;
    }
    static Light& light(Scene& s, Vec3 euler, Color color) {
        GameObject& o = s.createObject("Light");
        o.transform().setEulerAngles(euler);
        return o.addComponent<Light>(color);
    }
    // Each call makes a new material, so two solids never share one. Tests that need a shared
    // material build their objects by hand.
    static MeshRenderer& solid(Scene& s, const std::string& name, std::shared_ptr<const Mesh> mesh,
                               Vec3 position, Vec3 scale, Color color) {
        GameObject& o = s.createObject(name);
        o.transform().setPosition(position);
        o.transform().setLocalScale(scale);
        o.addComponent<MeshFilter>(std::move(mesh));
        return o.addComponent<MeshRenderer>(std::make_shared<Material>(name, color));
    }
    /// The screen rect of a widget.
    static Rect screenRect(const Component& c) { return c.getComponent<RectTransform>()->screenRect(); }
    // Needs a loaded scene with a main camera. The depth is dropped, so a hidden point gives the
    // pixel of whatever covers it.
    static Vec2 screenPoint(Vec3 world) { return Vec2(Camera::main()->worldToScreenPoint(world)); }
};

} // namespace rendertest
