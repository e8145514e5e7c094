// A picture over the whole frame (the loading screen's) starts the frame from a kept image of
// it and hides the world; anything that lets the world show must be drawn as it is.
#include "RenderFixture.h"

#include "platform/desktop/GlApi.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rendertest {
namespace {

const Color kSky{0.2f, 0.2f, 0.8f, 1.0f};
const Color kBox{0.9f, 0.3f, 0.2f, 1.0f};
const Color kBackdrop{0.3f, 0.8f, 0.4f, 1.0f};
const Color kDot{0.95f, 0.9f, 0.1f, 1.0f};

class BackdropRenderTest : public RenderTest {
protected:
    Image* backdrop = nullptr;
    Image* dot = nullptr;

    void build() {
        load([this](Scene& s) {
            camera(s, Vec3(0.0f, 0.0f, -10.0f), kSky);
            solid(s, "Box", Mesh::cube(), Vec3(0.0f), Vec3(3.0f), kBox).sharedMaterial()->unlit = true;
            GameObject& root = canvas(s);
            backdrop = &UiFactory::image(s, root, "Backdrop", UiFactory::kStretch, Vec2(0.0f), Vec2(0.0f), "",
                                         kBackdrop);
            dot = &image(s, root, "Dot", Vec2(0.0f, 600.0f), Vec2(200.0f), kDot);
        });
    }
    Vec2 corner() const { return Vec2(5.0f, 5.0f); }
    Vec2 middle() const {
        return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f;
    }
    Vec2 onDot() const { return Vec2(dot->getComponent<RectTransform>()->screenRect().centre()); }
};

TEST_F(BackdropRenderTest, TheFrameStartsFromThePictureAndTheRestIsDrawnOverIt) {
    build();
    frame();
    EXPECT_TRUE(stats().ui.fromBackdrop);
    EXPECT_TRUE(stats().ui.backdropRedrawn);
    frame();
    EXPECT_TRUE(stats().ui.fromBackdrop);
    EXPECT_FALSE(stats().ui.backdropRedrawn) << "kept while it stays the same";
    EXPECT_EQ(stats().world.meshes, 0) << "the world is hidden: not drawn";
    EXPECT_EQ(stats().ui.images, 2);
    const Picture shot = shoot("backdrop");
    EXPECT_TRUE(Picture::near(shot.at(corner()), kBackdrop, 0.02f));
    EXPECT_TRUE(Picture::near(shot.at(middle()), kBackdrop, 0.02f)) << "the box does not show";
    EXPECT_TRUE(Picture::near(shot.at(onDot()), kDot, 0.02f));

    backdrop->color = Color(0.6f, 0.1f, 0.6f, 1.0f);
    frame();
    EXPECT_TRUE(stats().ui.backdropRedrawn);
    EXPECT_TRUE(Picture::near(shoot("recoloured").at(corner()), backdrop->color, 0.02f));
}

// In the window the kept image is drawn upside down and turned over by the copy (StillLayer):
// the window must still show the picture the right way up.
TEST_F(BackdropRenderTest, TheWindowShowsThePictureTheRightWayUp) {
    build();
    // A picture of two halves, so that turned over it would show the wrong one.
    const Color top(0.9f, 0.4f, 0.7f, 1.0f);
    auto unit = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    std::vector<std::uint8_t> halves; // rows bottom first
    for (const Color& c : {kBackdrop, top})
        halves.insert(halves.end(), {unit(c.r), unit(c.g), unit(c.b), 255});
    backdrop->sprite = Sprite::fromTexture(Texture::create(1, 2, halves, "halves"));
    backdrop->color = Color(1.0f);
    for (int i = 0; i < 3; ++i)
        frame(); // into the window
    ASSERT_TRUE(stats().ui.fromBackdrop);
    const int w = Screen::width();
    const int h = Screen::height();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Mesa's software windows keep the last frame in the back buffer after the swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    if (std::all_of(rgba.begin(), rgba.end(), [](std::uint8_t v) { return v == 0; }))
        GTEST_SKIP() << "this driver does not keep the window's last frame to read back";
    auto at = [&](Vec2 p) { // rows bottom first, like screen points
        const auto x = static_cast<std::size_t>(std::clamp(static_cast<int>(p.x), 0, w - 1));
        const auto y = static_cast<std::size_t>(std::clamp(static_cast<int>(p.y), 0, h - 1));
        const std::uint8_t* px = &rgba[(y * static_cast<std::size_t>(w) + x) * 4];
        auto fraction = [](std::uint8_t v) { return static_cast<float>(v) / 255.0f; };
        return Color(fraction(px[0]), fraction(px[1]), fraction(px[2]), 1.0f);
    };
    const float fh = static_cast<float>(h);
    EXPECT_TRUE(Picture::near(at(corner()), kBackdrop, 0.03f)) << "the picture's bottom at the bottom";
    EXPECT_TRUE(Picture::near(at(Vec2(5.0f, fh - 5.0f)), top, 0.03f)) << "its top at the top";
    EXPECT_TRUE(Picture::near(at(onDot()), kDot, 0.03f)) << "the dot over the picture, where it belongs";
}

TEST_F(BackdropRenderTest, APictureTheWorldShowsThroughIsDrawnAsItIs) {
    struct Case {
        const char* name;
        std::function<void(Image&)> change;
        bool atCorner = false; // where the world shows: the frame's corner, else its middle
    };
    const Case cases[] = {
        {"see-through", [](Image& i) { i.color.a = 0.5f; }},
        {"not over the whole frame",
         [](Image& i) { i.getComponent<RectTransform>()->sizeDelta = Vec2(-200.0f, 0.0f); }, true},
        {"filled in part",
         [](Image& i) {
             i.type = Image::Type::Filled;
             i.fillMethod = Image::FillMethod::Horizontal;
             i.setFillAmount(0.5f);
         }},
        {"hidden", [](Image& i) { i.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.change(*backdrop);
        frame();
        frame();
        EXPECT_FALSE(stats().ui.fromBackdrop);
        EXPECT_GT(stats().world.meshes, 0);
        const Color shown = shoot("through").at(c.atCorner ? corner() : middle());
        EXPECT_FALSE(Picture::near(shown, kBackdrop, 0.05f)) << "the world shows";
    }
}

} // namespace
} // namespace rendertest
