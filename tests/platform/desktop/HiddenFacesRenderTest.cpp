// The triangles a merged mesh leaves out (those inside another of its closed parts) change no
// pixel: the merged head looks exactly as the same shapes put together with every triangle.
#include "RenderFixture.h"

#include "platform/render/MeshBuilder.h"
#include "scenes/kit/MeshKit.h"

namespace rendertest {
namespace {

class HiddenFacesRenderTest : public RenderTest {};

TEST_F(HiddenFacesRenderTest, AMergedHeadLooksAsWithEveryTriangle) {
    // A head: a big ball, a snout half sunk in it, a nose on the snout, two eyes and a ball
    // wholly inside (hidden whatever happens).
    struct Shape {
        Mesh mesh;
        Mat4 placement;
        Color color;
    };
    const std::vector<Shape> shapes = {
        {MeshBuilder::sphere(0.5f, 32, 20), MeshKit::place(Vec3(0.0f), Vec3(0.0f), Vec3(2.0f)),
         Color(0.9f, 0.7f, 0.4f, 1.0f)},
        {MeshBuilder::sphere(0.5f, 20, 12),
         MeshKit::place(Vec3(0.0f, -0.3f, -0.8f), Vec3(10.0f, 0.0f, 0.0f), Vec3(1.0f, 0.7f, 0.9f)),
         Color(0.95f, 0.85f, 0.7f, 1.0f)},
        {MeshBuilder::sphere(0.5f, 14, 8), MeshKit::place(Vec3(0.0f, -0.15f, -1.22f), Vec3(0.0f), Vec3(0.3f)),
         Color(0.15f, 0.1f, 0.1f, 1.0f)},
        {MeshBuilder::capsule(0.5f, 2.0f, 18, 5),
         MeshKit::place(Vec3(0.45f, 0.35f, -0.75f), Vec3(0.0f, 0.0f, 80.0f), Vec3(0.3f)),
         Color(0.2f, 0.2f, 0.25f, 1.0f)},
        {MeshBuilder::capsule(0.5f, 2.0f, 18, 5),
         MeshKit::place(Vec3(-0.45f, 0.35f, -0.75f), Vec3(0.0f, 0.0f, -80.0f), Vec3(0.3f)),
         Color(0.2f, 0.2f, 0.25f, 1.0f)},
        {MeshBuilder::sphere(0.5f, 16, 10), MeshKit::place(Vec3(0.1f, 0.1f, 0.0f), Vec3(0.0f), Vec3(0.8f)),
         Color(1.0f, 0.0f, 1.0f, 1.0f)},
    };
    MeshKit merged;
    for (const Shape& s : shapes)
        merged.add(s.mesh, s.placement, s.color);
    const std::shared_ptr<const Mesh> head = merged.share("Head");
    // The same shapes placed by kits of one shape each (which hide nothing), put end to end.
    auto whole = std::make_shared<Mesh>("Whole");
    {
        std::vector<Vec3> positions, normals;
        std::vector<Vec2> uvs;
        std::vector<Color> colors;
        std::vector<std::uint32_t> triangles;
        for (const Shape& s : shapes) {
            MeshKit one;
            one.add(s.mesh, s.placement, s.color);
            const Mesh piece = one.build("Piece");
            const auto first = static_cast<std::uint32_t>(positions.size());
            positions.insert(positions.end(), piece.vertices().begin(), piece.vertices().end());
            normals.insert(normals.end(), piece.normals().begin(), piece.normals().end());
            uvs.insert(uvs.end(), piece.uvs().begin(), piece.uvs().end());
            colors.insert(colors.end(), piece.colors().begin(), piece.colors().end());
            for (std::uint32_t t : piece.triangles())
                triangles.push_back(first + t);
        }
        whole->setVertices(positions);
        whole->setNormals(normals);
        whole->setUVs(uvs);
        whole->setColors(colors);
        ASSERT_TRUE(whole->setTriangles(triangles));
    }

    auto draw = [&](bool asOne) {
        load([&](Scene& s) {
            camera(s, Vec3(0.6f, 0.5f, -4.0f), kBackground);
            light(s, Vec3(50.0f, -30.0f, 0.0f), Color(1.0f, 0.97f, 0.92f, 1.0f));
            solid(s, "Head", asOne ? head : std::shared_ptr<const Mesh>(whole), Vec3(0.0f), Vec3(1.0f),
                  Color(1.0f));
        });
        frame();
        return shoot(asOne ? "merged" : "whole");
    };
    const Picture one = draw(true);
    const Picture apart = draw(false);
    EXPECT_LT(head->triangleCount(), whole->triangleCount() * 9 / 10) << "the hidden parts are left out";
    ASSERT_EQ(one.width(), apart.width());
    long differ = 0;
    const auto& a = one.texture->pixels();
    const auto& b = apart.texture->pixels();
    for (std::size_t i = 0; i + 3 < a.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++differ;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(one.countNear(Vec2(0.0f), Vec2(float(one.width()), float(one.height())),
                            Color(1.0f, 0.0f, 1.0f, 1.0f), 0.1f),
              0)
        << "the ball inside does not show";
}

} // namespace
} // namespace rendertest
