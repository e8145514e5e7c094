#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;

namespace {

void expectClose(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MeshTest, RecalculatedNormalsOfAFlatTriangleFollowItsWinding) {
    Mesh mesh("View Mesh");
    // Clockwise seen from above, the way a view-cone fan is built (yaw increasing).
    mesh.setVertices({Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)});
    // The normal is the cross product of the edges from the first corner: (0,0,1) × (1,0,0) =
    // (0,1,0), which is up.
    ASSERT_TRUE(mesh.setTriangles({0, 1, 2}));
    mesh.recalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 3u);
    for (const Vec3& n : mesh.normals())
        expectClose(n, Vec3(0, 1, 0));

    // Swapping two corners reverses the winding and so flips the normal. Recalculating has to
    // replace the earlier normals, not add to them.
    ASSERT_TRUE(mesh.setTriangles({0, 2, 1}));
    mesh.recalculateNormals();
    for (const Vec3& n : mesh.normals())
        expectClose(n, Vec3(0, -1, 0));
}

TEST(MeshTest, SharedVertexNormalIsTheAreaWeightedMean) {
    Mesh mesh;
    // A large face up and a small face toward −z share vertices 0 and 1.
    mesh.setVertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 3), Vec3(0, 1, 0)});
    // The unnormalised cross products carry the weights: 0-2-1 gives (0,0,3) × (1,0,0) = (0,3,0),
    // and 0-3-1 gives (0,1,0) × (1,0,0) = (0,0,−1).
    ASSERT_TRUE(mesh.setTriangles({0, 2, 1, 0, 3, 1}));
    mesh.recalculateNormals();
    const Vec3 up(0, 1, 0), back(0, 0, -1);
    // The sum (0,3,−1) normalises to about (0, 0.949, −0.316). Averaging unit normals instead
    // would tilt it to 45°. Vertices 2 and 3 belong to one face each and keep that face's normal.
    expectClose(mesh.normals()[0], glm::normalize(up * 3.0f + back * 1.0f));
    expectClose(mesh.normals()[2], up);
    expectClose(mesh.normals()[3], back);
}

TEST(MeshTest, EveryEditChangesTheVersionAndCopiesGetTheirOwn) {
    Mesh mesh;
    std::vector<std::uint64_t> seen{mesh.version()};
    const std::function<void()> edits[] = {
        [&] {
            mesh.setVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)});
        },
        [&] {
            // A failing ASSERT leaves only this lambda, not the test, so the loop below would go
            // on to the next edit.
            ASSERT_TRUE(mesh.setTriangles({0, 2, 1}));
        },
        [&] { mesh.recalculateNormals(); },
        [&] {
            ASSERT_TRUE(mesh.setUVs({Vec2(0), Vec2(1, 0), Vec2(0, 1)}));
        },
        [&] {
            ASSERT_TRUE(mesh.setColors({Color(1), Color(1), Color(1)}));
        },
        [&] { mesh.clear(); },
    };
    for (const auto& edit : edits) {
        edit();
        // Compared with every version seen so far and not just the last, so a version may not come
        // back, even after clear() has emptied the mesh again.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), mesh.version()), 0);
        seen.push_back(mesh.version());
    }
    const Mesh copy(mesh);
    EXPECT_NE(copy.version(), mesh.version());
}

TEST(MeshTest, BadIndicesAreRefusedAndTheOldTrianglesKept) {
    Mesh mesh;
    mesh.setVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)});
    ASSERT_TRUE(mesh.setTriangles({0, 1, 2}));
    const std::uint64_t version = mesh.version();
    ::testing::internal::CaptureStderr();
    // Three refusals for a mesh of three vertices: index 3 is past the last one, two indices do
    // not make a triangle, and one normal cannot serve three vertices.
    EXPECT_FALSE(mesh.setTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.setTriangles({0, 1}));
    EXPECT_FALSE(mesh.setNormals({Vec3(0, 1, 0)}));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("index 3"), std::string::npos) << errors;
    EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    // An unchanged version tells a reader that nothing needs refreshing, so a refused edit must
    // not alter it.
    EXPECT_EQ(mesh.version(), version);
}

TEST(MeshTest, NewVerticesDropWhatNoLongerFits) {
    Mesh mesh;
    mesh.setVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1)});
    ASSERT_TRUE(mesh.setTriangles({0, 2, 1, 1, 2, 3}));
    mesh.recalculateNormals();
    // The same count keeps triangles and normals; fewer vertices drop both.
    mesh.setVertices({Vec3(0), Vec3(2, 0, 0), Vec3(0, 0, 2), Vec3(2, 0, 2)});
    EXPECT_EQ(mesh.triangleCount(), 2u);
    EXPECT_EQ(mesh.normals().size(), 4u);
    ::testing::internal::CaptureStderr();
    // Vertex 3 is gone, so triangle 1-2-3 would point past the end. Both triangles are dropped,
    // though 0-2-1 would still fit, and a message on stderr says so.
    mesh.setVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)});
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(mesh.triangleCount(), 0u);
    EXPECT_TRUE(mesh.normals().empty());
    // The bounds follow the new positions without a separate call.
    expectClose(mesh.bounds().max, Vec3(1, 0, 1));
}

struct Shape {
    const char* name;
    // A function and not a mesh, so the test can ask twice and compare the two pointers.
    std::shared_ptr<const Mesh> (*get)();
    Vec3 size;
    bool closed; // a closed convex solid: every face looks away from the centre
};

const Shape kShapes[] = {
    {"cube", &Mesh::cube, Vec3(1, 1, 1), true},         {"sphere", &Mesh::sphere, Vec3(1, 1, 1), true},
    {"cylinder", &Mesh::cylinder, Vec3(1, 2, 1), true}, {"capsule", &Mesh::capsule, Vec3(1, 2, 1), true},
    {"plane", &Mesh::plane, Vec3(10, 0, 10), false},    {"quad", &Mesh::quad, Vec3(1, 1, 0), false},
};

TEST(MeshTest, BuiltInShapesHaveUnitSizesAndOutwardClockwiseFaces) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const std::shared_ptr<const Mesh> mesh = shape.get();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh, shape.get()) << "one shared instance";
        expectClose(mesh->bounds().size(), shape.size, 1e-4f);
        expectClose(mesh->bounds().center(), Vec3(0), 1e-4f);
        ASSERT_GT(mesh->triangleCount(), 0u);
        ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
        ASSERT_EQ(mesh->uvs().size(), mesh->vertexCount());
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The same edge order as in the recalculated normals, so the vector points out of the
            // face's front. Its length is twice the triangle's area, and zero would mean a
            // degenerate triangle.
            const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            ASSERT_GT(glm::length(face), 0.0f);
            // Only the sign is checked: on a smooth surface the vertex normals lean away from the
            // flat face, but must stay on its front side.
            for (int k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(face, n[t[i + k]]), 0.0f) << "triangle " << i / 3;
            if (shape.closed) {
                // The bounds check above puts the centre at the origin, so the centroid itself is
                // the direction outward from the centre.
                const Vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
                ASSERT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3;
            }
        }
        for (const Vec3& normal : n)
            EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    }
    expectClose(Mesh::plane()->normals().front(), Vec3(0, 1, 0));
    expectClose(Mesh::quad()->normals().front(), Vec3(0, 0, -1));
    // Curved surfaces are smooth: a sphere's normal points from its centre to the vertex.
    for (std::size_t i = 0; i < Mesh::sphere()->vertexCount(); ++i)
        expectClose(Mesh::sphere()->normals()[i], Mesh::sphere()->vertices()[i] * 2.0f, 1e-4f);
}

TEST(MeshTest, AnEditableCopyOfABuiltInLeavesTheSharedOneAlone) {
    // Copying through the pointer gives a mesh that can be edited; the shared one is const.
    Mesh copy = *Mesh::cube();
    copy.clear();
    // Six faces with four corners each make 24, as every face needs its own normals at a corner.
    EXPECT_EQ(Mesh::cube()->vertexCount(), 24u);
    expectClose(MeshBuilder::cylinder(0.25f, 4.0f).bounds().size(), Vec3(0.5f, 4.0f, 0.5f));
}

TEST(MeshTest, CoarserLevelsGoWithCopiesAndAreDroppedByAnEdit) {
    struct Case {
        const char* name;
        std::function<void(Mesh&)> edit;
    };
    const Case edits[] = {
        {"vertices", [](Mesh& m) { m.setVertices(m.vertices()); }},
        {"triangles", [](Mesh& m) { (void)m.setTriangles(m.triangles()); }},
        {"normals", [](Mesh& m) { (void)m.setNormals(m.normals()); }},
        {"colours", [](Mesh& m) { (void)m.setColors(std::vector<Color>(m.vertexCount(), Color(1.0f))); }},
        {"recalculated normals", [](Mesh& m) { m.recalculateNormals(); }},
        {"cleared", [](Mesh& m) { m.clear(); }},
    };
    for (const Case& k : edits) {
        SCOPED_TRACE(k.name);
        Mesh piece = MeshBuilder::sphere(0.5f, 16, 10);
        piece.setCoarser({{40.0f, std::make_shared<const Mesh>(MeshBuilder::sphere(0.5f, 8, 5))}});
        const Mesh copy = piece;
        ASSERT_EQ(copy.coarser().size(), 1u) << "a copy is the same shape, with the same stand-ins";
        k.edit(piece);
        EXPECT_TRUE(piece.coarser().empty()) << "the stand-ins showed the shape before the edit";
    }
}

} // namespace
