/*
 * Draws small scenes in a real window and checks the pixels of the screenshots together with the
 * renderer's counters. Each test loads a scene through the fixture, runs a frame, takes a
 * screenshot and samples it at points projected from the world or taken from widget rects, both
 * counted from the bottom left. The frame has to come before the screenshot, which shows the last
 * one drawn. Lit surfaces are judged by how their channels compare, while unlit ones, widgets and
 * the sky are held to colours worked out beforehand.
 */
#include "RenderFixture.h"
#include "platform/input/Screen.h"

#include "platform/desktop/PngWriter.h"

namespace rendertest {
namespace {

// An 8x8 checker of magenta and yellow cells as a sprite of 2x2 world units.
std::shared_ptr<Sprite> checkerSprite() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Even cells are magenta (255, 0, 255) and odd ones yellow (255, 220, 0), so the first
            // pixel written, at x = y = 0, is magenta.
            const bool odd = (x + y) % 2 != 0;
            rgba.insert(rgba.end(), {255, static_cast<std::uint8_t>(odd ? 220 : 0),
                                     static_cast<std::uint8_t>(odd ? 0 : 255), 255});
        }
    // The pixels go through a real PNG and the sprite decoder, so a flipped row order or swapped
    // channels would show up in the scene test.
    const std::string png = PngWriter::encode(8, 8, rgba);
    std::string error;
    std::shared_ptr<Texture> texture = SpriteLoader::decode(png, "checker", &error);
    EXPECT_TRUE(texture) << error;
    return Sprite::fromTexture(texture, std::nullopt, Vec2(0.5f), 4.0f);
}

// The pointers refer to components of the scene that build() loads and own nothing. They stay null
// in tests that load a scene of their own.
class SceneRenderTest : public RenderTest {
protected:
    MeshRenderer* cube = nullptr;
    MeshRenderer* sphere = nullptr;
    SpriteRenderer* sprite = nullptr;
    Image* panel = nullptr;
    Image* bar = nullptr;
    Text* label = nullptr;

    void build() {
        // The builder has run by the time load() returns, so tests can use and change the members
        // before the first frame.
        load([this](Scene& s) {
            camera(s, Vec3(0.0f, 2.0f, -10.0f), kBackground);
            light(s, Vec3(50.0f, -30.0f, 0.0f), Color(1.0f, 0.97f, 0.92f, 1.0f));
            cube = &solid(s, "Cube", Mesh::cube(), Vec3(-1.6f, 0.0f, 0.0f), Vec3(1.6f),
                          Color(0.95f, 0.3f, 0.25f, 1));
            sphere = &solid(s, "Sphere", Mesh::sphere(), Vec3(1.6f, 0.0f, 0.0f), Vec3(1.8f),
                            Color(0.3f, 0.85f, 0.4f, 1));
            solid(s, "Floor", Mesh::plane(), Vec3(0.0f, -1.0f, 0.0f), Vec3(1.0f),
                  Color(0.95f, 0.85f, 0.6f, 1));
            GameObject& so = s.createObject("Sprite");
            so.transform().setPosition(Vec3(0.0f, 2.6f, 0.0f));
            sprite = &so.addComponent<SpriteRenderer>(checkerSprite());

            GameObject& root = canvas(s);
            panel = &image(s, root, "Panel", Vec2(0.0f, -720.0f), Vec2(900.0f, 260.0f),
                           Color(1.0f, 0.97f, 0.9f, 1.0f));
            label =
                &rect(s, panel->gameObject(), "Label", Vec2(0.0f), Vec2(860.0f, 220.0f)).addComponent<Text>();
            label->text = "Hello, Pawhouse!";
            label->fontSize = 72;
            label->bold = true;
            label->color = Color(0.15f, 0.1f, 0.08f, 1.0f);
            // Panel and bar sit 260 apart and are 260 and 80 high, so they do not overlap, and the
            // unfilled half of the bar shows the scene rather than the panel.
            bar = &image(s, root, "Bar", Vec2(0.0f, -460.0f), Vec2(800.0f, 80.0f),
                         Color(0.98f, 0.55f, 0.2f, 1.0f));
            bar->type = Image::Type::Filled;
            bar->fillMethod = Image::FillMethod::Horizontal;
            bar->setFillAmount(0.5f);
        });
    }
};

TEST_F(SceneRenderTest, MeshesSpriteAndWidgetsAllShow) {
    build();
    frame();
    const Picture shot = shoot("scene");
    ASSERT_TRUE(shot.texture);
    EXPECT_EQ(shot.width(), Screen::width());
    EXPECT_EQ(shot.height(), Screen::height());
    EXPECT_GT(shot.distinctColors(), 200u) << "lit curved surfaces and text give many shades";

    // The position is the cube's centre, inside the mesh; the pixel there shows the surface in
    // front of it.
    const Color c = shot.at(screenPoint(cube->transform().position()));
    EXPECT_FALSE(Picture::near(c, kBackground, 0.05f));
    // Light changes the shade, so only the lead of one channel is checked, not the material's
    // exact colour (0.95 red against 0.3 green).
    EXPECT_GT(c.r, c.g + 0.2f) << "the cube is red";
    const Color g = shot.at(screenPoint(sphere->transform().position()));
    EXPECT_GT(g.g, g.r + 0.2f) << "the sphere is green";

    // The centre of the picture's top-left cell (magenta, its first pixel) and its right neighbour (yellow).
    const Vec2 magenta = screenPoint(sprite->transform().position() + Vec3(-0.875f, 0.875f, 0.0f));
    // Eight cells over 2 units are 0.25 wide each: the first centre lies at -1 + 0.125 = -0.875,
    // the next at -0.625.
    const Vec2 yellow = screenPoint(sprite->transform().position() + Vec3(-0.625f, 0.875f, 0.0f));
    EXPECT_TRUE(Picture::near(shot.at(magenta), Color(1.0f, 0.0f, 1.0f, 1.0f), 0.12f));
    // The yellow's green channel is 220 / 255, about 0.86.
    EXPECT_TRUE(Picture::near(shot.at(yellow), Color(1.0f, 0.86f, 0.0f, 1.0f), 0.12f));

    // Half a horizontal fill: the left quarter shows the bar, the right quarter what lies behind.
    const Rect r = screenRect(*bar);
    const float y = r.centre().y;
    EXPECT_TRUE(Picture::near(shot.at(Vec2(r.min.x + r.size.x * 0.25f, y)), bar->color, 0.02f));
    EXPECT_FALSE(Picture::near(shot.at(Vec2(r.min.x + r.size.x * 0.75f, y)), bar->color, 0.1f));

    const Rect t = screenRect(*label);
    EXPECT_GT(shot.countNear(t.min, t.max(), label->color, 0.1f), 200) << "the label's glyphs are drawn";
    // Close to the label's left edge there is no glyph, and the panel must show through: text
    // brings no background of its own.
    EXPECT_TRUE(Picture::near(shot.at(Vec2(t.min.x + 4.0f, t.centre().y)), panel->color, 0.02f));

    // The meshes are cube, sphere and floor; the images are panel and bar. A new piece in build()
    // changes these counts.
    EXPECT_EQ(stats().world.meshes, 3);
    EXPECT_EQ(stats().world.sprites, 1);
    EXPECT_EQ(stats().ui.images, 2);
    EXPECT_EQ(stats().ui.texts, 1);
}

TEST_F(SceneRenderTest, FillAmountsAndMethodsShowTheRightPart) {
    build();
    struct Case {
        const char* name;
        Image::FillMethod method;
        // The number is read according to the method, so each case pairs its method with an origin
        // made for it.
        int origin;
        float amount;
        Vec2 shown; // fractions of the rect
        Vec2 hidden;
    };
    // Fractions count from the bottom left. 0.3 from the right covers x from 0.7 to 1, so 0.9
    // shows and 0.5 does not; 0.4 from the bottom covers y up to 0.4; a quarter turn from the top
    // covers the upper right quadrant.
    const Case cases[] = {
        {"horizontal from the right",
         Image::FillMethod::Horizontal,
         Image::Right,
         0.3f,
         {0.9f, 0.5f},
         {0.5f, 0.5f}},
        {"vertical from the bottom",
         Image::FillMethod::Vertical,
         Image::Bottom,
         0.4f,
         {0.5f, 0.2f},
         {0.5f, 0.7f}},
        {"radial from the top, a quarter",
         Image::FillMethod::Radial360,
         Image::RadialTop,
         0.25f,
         {0.8f, 0.8f},
         {0.2f, 0.2f}},
        {"nothing at zero", Image::FillMethod::Horizontal, Image::Left, 0.0f, {-1.0f, -1.0f}, {0.1f, 0.5f}},
    };
    // The wide strip becomes a square, which gives vertical and radial fills as much room as
    // horizontal ones.
    bar->getComponent<RectTransform>()->sizeDelta = Vec2(400.0f, 400.0f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bar->fillMethod = k.method;
        bar->fillOrigin = k.origin;
        bar->setFillAmount(k.amount);
        frame();
        const Picture shot = shoot("fill");
        const Rect r = screenRect(*bar);
        // A negative point marks the case in which nothing is shown, so there is no filled pixel
        // to sample.
        if (k.shown.x >= 0.0f) {
            EXPECT_TRUE(Picture::near(shot.at(r.min + k.shown * r.size), bar->color, 0.02f));
        }
        // Only the bar's own colour is ruled out, as the unfilled part may show anything that lies
        // behind it.
        EXPECT_FALSE(Picture::near(shot.at(r.min + k.hidden * r.size), bar->color, 0.1f));
    }
}

TEST_F(SceneRenderTest, TheLightsColourTintsLitSurfaces) {
    struct Case {
        const char* name;
        Color light;
        // Indexes a Color: 0 is red, 1 green, 2 blue.
        int strongest; // channel index
    };
    for (const Case& k : {Case{"red", {1, 0.2f, 0.2f, 1}, 0}, Case{"green", {0.2f, 1, 0.2f, 1}, 1},
                          Case{"blue", {0.2f, 0.2f, 1, 1}, 2}}) {
        SCOPED_TRACE(k.name);
        MeshRenderer* box = nullptr;
        load([&](Scene& s) {
            camera(s, Vec3(0.0f, 0.0f, -6.0f), Color(0.0f, 0.0f, 0.0f, 1.0f));
            light(s, Vec3(0.0f, 0.0f, 0.0f), k.light); // shines along +z, onto the face we see
            // The ambient light is the same grey in every channel and the box is white, so any
            // tint in the picture comes from the light.
            RenderSettings::of(s).ambient = Color(0.1f, 0.1f, 0.1f, 1.0f);
            box = &solid(s, "Box", Mesh::cube(), Vec3(0.0f), Vec3(2.0f), Color(1.0f));
        });
        frame();
        // The camera looks straight along z at the origin, so this pixel lies in the middle of the
        // box's near face.
        const Color c = shoot("light").at(screenPoint(Vec3(0.0f)));
        for (int ch = 0; ch < 3; ++ch) {
            if (ch == k.strongest) continue;
            EXPECT_GT(c[k.strongest], c[ch] + 0.3f) << "channel " << ch;
        }
    }
}

TEST_F(SceneRenderTest, SkyboxCamerasDrawTheSceneSkyGradient) {
    const Color top(0.3f, 0.6f, 1.0f, 1.0f);
    const Color bottom(1.0f, 0.8f, 0.5f, 1.0f);
    load([&](Scene& s) {
        // The helper sets a solid black background; switching the flag here must make the sky
        // replace it, and black pixels would mean it was not drawn.
        camera(s, Vec3(0.0f, 0.0f, -6.0f), Color(0.0f, 0.0f, 0.0f, 1.0f)).clearFlags =
            Camera::ClearFlags::Skybox;
        auto sky = std::make_shared<Material>("Sky", top);
        sky->bottomColor = bottom;
        RenderSettings::of(s).sky = sky;
    });
    frame();
    const Picture shot = shoot("sky");
    const float w = static_cast<float>(shot.width());
    const float h = static_cast<float>(shot.height());
    // Rows count from the bottom, so h - 1 is the topmost one; row h would lie outside the
    // picture.
    EXPECT_TRUE(Picture::near(shot.at(Vec2(w / 2, h - 1)), top, 0.02f));
    EXPECT_TRUE(Picture::near(shot.at(Vec2(w / 2, 0)), bottom, 0.02f));
    // Halfway up, an even gradient is the mean of both ends: (0.65, 0.7, 0.75).
    EXPECT_TRUE(Picture::near(shot.at(Vec2(w / 2, h / 2)), (top + bottom) * 0.5f, 0.03f));
}

TEST_F(SceneRenderTest, AnEditedMutableMeshIsDrawnAsItIsNow) {
    auto mesh = std::make_shared<Mesh>("Cone");
    // Clockwise as the camera sees them: front faces.
    const std::vector<Vec3> lowerLeft{{-3, -3, 0}, {-3, 3, 0}, {3, -3, 0}};
    // The two triangles are the halves of one 6 by 6 square, split from its upper left to its
    // lower right corner. So (-2, -2) is covered only by the first and (2, 2) only by the second.
    const std::vector<Vec3> upperRight{{3, 3, 0}, {3, -3, 0}, {-3, 3, 0}};
    mesh->setVertices(lowerLeft);
    // The indices are set once. The later edit swaps three corners for three others, so 0, 1, 2
    // stay valid.
    ASSERT_TRUE(mesh->setTriangles({0, 1, 2}));
    const Color ink(0.9f, 0.2f, 0.6f, 1.0f);
    load([&](Scene& s) {
        camera(s, Vec3(0.0f, 0.0f, -8.0f), kBackground);
        // Unlit, the mesh shows the ink colour itself, and the scene needs no light.
        solid(s, "Cone", mesh, Vec3(0.0f), Vec3(1.0f), ink).sharedMaterial()->unlit = true;
    });
    frame();
    Picture shot = shoot("mesh-before");
    EXPECT_TRUE(Picture::near(shot.at(screenPoint({-2, -2, 0})), ink, 0.02f));
    EXPECT_TRUE(Picture::near(shot.at(screenPoint({2, 2, 0})), kBackground, 0.02f));

    // The counter runs on from frame to frame, so the checks below compare against its value after
    // the first upload.
    const std::uint64_t uploads = stats().meshUploads;
    frame();
    EXPECT_EQ(stats().meshUploads, uploads) << "an unchanged mesh is not uploaded again";
    // The same Mesh object is edited in place: the renderer has to notice the new contents, as the
    // pointer it draws from stays the same.
    mesh->setVertices(upperRight);
    frame();
    EXPECT_EQ(stats().meshUploads, uploads + 1);
    shot = shoot("mesh-after");
    EXPECT_TRUE(Picture::near(shot.at(screenPoint({-2, -2, 0})), kBackground, 0.02f));
    EXPECT_TRUE(Picture::near(shot.at(screenPoint({2, 2, 0})), ink, 0.02f));
}

TEST_F(SceneRenderTest, AlikeMeshesShareOneDrawCallAndSeeThroughOnesBlend) {
    const Color behind(0.1f, 0.2f, 0.9f, 1.0f);
    load([&](Scene& s) {
        camera(s, Vec3(0.0f, 0.0f, -12.0f), behind);
        // All ten boxes share this one material and the built-in cube; that is what lets them go
        // into a single call.
        auto red = std::make_shared<Material>("Red", Color(0.9f, 0.2f, 0.2f, 1.0f));
        auto glass = std::make_shared<Material>("Glass", Color(1.0f, 0.0f, 0.0f, 0.5f));
        red->unlit = glass->unlit = true;
        for (int i = 0; i < 10; ++i) {
            GameObject& o = s.createObject("Box");
            // The boxes stand at x = -4.5 to 4.5, one unit apart and 0.8 wide, so they do not
            // touch.
            o.transform().setPosition(Vec3(static_cast<float>(i) - 4.5f, -2.0f, 0.0f));
            o.transform().setLocalScale(Vec3(0.8f));
            o.addComponent<MeshFilter>(Mesh::cube());
            o.addComponent<MeshRenderer>(red);
        }
        GameObject& pane = s.createObject("Pane");
        pane.transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));
        pane.transform().setLocalScale(Vec3(3.0f));
        pane.addComponent<MeshFilter>(Mesh::quad());
        pane.addComponent<MeshRenderer>(glass);
    });
    frame();
    EXPECT_EQ(stats().world.meshes, 11);
    EXPECT_EQ(stats().world.meshCalls, 2) << "ten alike boxes in one call, the pane in its own";
    const Color c = shoot("blend").at(screenPoint(Vec3(0.0f, 2.0f, 0.0f)));
    // Alpha 0.5 mixes pane and background evenly: red 0.5 * 1 + 0.5 * 0.1 = 0.55, green 0.5 * 0.2
    // = 0.1, blue 0.5 * 0.9 = 0.45.
    EXPECT_TRUE(Picture::near(c, Color(0.55f, 0.1f, 0.45f, 1.0f), 0.03f)) << c.r << " " << c.g << " " << c.b;
}

TEST_F(SceneRenderTest, LitSurfacesShowTheirFrontAndUnlitOnesBothSides) {
    struct Case {
        const char* name;
        bool unlit;
        bool seenFromBehind;
        bool shows;
    };
    const Color ink(0.9f, 0.5f, 0.1f, 1.0f);
    for (const Case& k : {Case{"lit, front", false, false, true}, Case{"lit, back", false, true, false},
                          Case{"unlit, front", true, false, true}, Case{"unlit, back", true, true, true}}) {
        SCOPED_TRACE(k.name);
        load([&](Scene& s) {
            // The camera turns to face the origin from either side, so moving it to z = 6 shows
            // the quad's back while the quad stays put.
            camera(s, Vec3(0.0f, 0.0f, k.seenFromBehind ? 6.0f : -6.0f), kBackground);
            light(s, Vec3(0.0f), Color(1.0f));
            solid(s, "Quad", Mesh::quad(), Vec3(0.0f), Vec3(3.0f), ink).sharedMaterial()->unlit = k.unlit;
        });
        frame();
        const Color c = shoot("sides").at(screenPoint(Vec3(0.0f)));
        // A lit front is shaded, so the check asks only whether something other than the
        // background is there, not for the ink colour.
        EXPECT_EQ(!Picture::near(c, kBackground, 0.05f), k.shows);
    }
}

TEST_F(SceneRenderTest, ButtonsLookDarkerWhenPressedAndFadedWhenNotInteractable) {
    const Color backdrop(0.95f, 0.95f, 0.95f, 1.0f);
    const Color face(0.2f, 0.6f, 1.0f, 1.0f);
    Button* normal = nullptr;
    Button* pressed = nullptr;
    Button* disabled = nullptr;
    load([&](Scene& s) {
        camera(s, Vec3(0.0f, 0.0f, -6.0f), backdrop);
        GameObject& root = canvas(s);
        // The Button goes onto the image's own object, so the image's rect is where it is drawn
        // and pressed.
        auto button = [&](const char* name, float x) {
            return &image(s, root, name, Vec2(x, 0.0f), Vec2(260.0f, 160.0f), face)
                        .gameObject()
                        .addComponent<Button>();
        };
        normal = button("Normal", -340.0f);
        pressed = button("Pressed", 0.0f);
        disabled = button("Disabled", 340.0f);
        disabled->interactable = false;
    });
    // Hold the pointer down on the middle button through the window's own event path.
    const Vec2 at = screenRect(*pressed).centre();
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window->sdlWindow(), &ww, &wh);
    SDL_GL_GetDrawableSize(window->sdlWindow(), &pw, &ph);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Widget rects are in drawable pixels with y up, mouse events in window units with y down.
    // With a 400x800 window and an 800x1600 drawable, the point (400, 600) becomes x = 400 * 400 /
    // 800 = 200 and y = (1600 - 600) * 800 / 1600 = 500.
    down.button.x = static_cast<int>(at.x * static_cast<float>(ww) / static_cast<float>(pw));
    down.button.y =
        static_cast<int>((static_cast<float>(ph) - at.y) * static_cast<float>(wh) / static_cast<float>(ph));
    // SDL copies the event into its queue, and frame() handles events before it steps and draws,
    // so the press already shows in this frame.
    SDL_PushEvent(&down);
    frame();
    // Without a registered press the colour checks below would mean nothing, so the test stops
    // here.
    ASSERT_TRUE(pressed->isPressed());
    const Picture shot = shoot("buttons");
    const Color n = shot.at(screenRect(*normal).centre());
    const Color p = shot.at(at);
    const Color d = shot.at(screenRect(*disabled).centre());
    auto luma = [](const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // Vec3 drops the alpha, leaving the plain distance between the two colours' red, green and
    // blue.
    auto distance = [](const Color& a, const Color& b) { return glm::length(Vec3(a) - Vec3(b)); };
    EXPECT_TRUE(Picture::near(n, face, 0.02f));
    EXPECT_LT(luma(p), luma(n) - 0.08f);
    // Face and backdrop are about 0.83 apart; fading by half leaves about 0.41, a drop well beyond
    // the 0.2 asked for.
    EXPECT_LT(distance(d, backdrop), distance(n, backdrop) - 0.2f) << "half faded towards what lies behind";
}

} // namespace
} // namespace rendertest
