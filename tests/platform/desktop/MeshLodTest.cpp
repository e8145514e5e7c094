#include "platform/desktop/MeshLod.h"

#include <gtest/gtest.h>

namespace {

using platform::Mesh;
using platform::MeshLod;

TEST(MeshLodTest, CurvedBuiltInsGetCoarserAsTheyShrinkOnScreen) {
    const MeshLod lod;
    for (const auto& shape : {Mesh::sphere(), Mesh::capsule(), Mesh::cylinder()}) {
        SCOPED_TRACE(shape->name);
        const Mesh& big = lod.pick(*shape, 400.0f);
        const Mesh& medium = lod.pick(*shape, MeshLod::kMediumBelow - 1.0f);
        const Mesh& small = lod.pick(*shape, MeshLod::kLowBelow - 1.0f);
        EXPECT_EQ(&big, shape.get());
        EXPECT_LT(medium.triangleCount(), shape->triangleCount());
        EXPECT_LT(small.triangleCount(), medium.triangleCount());
        // A stand-in keeps the shape's size (its coarser rim may fall a little inside), so
        // nothing jumps when the level changes.
        for (const Mesh* m : {&medium, &small}) {
            EXPECT_NEAR(m->bounds().size().x, shape->bounds().size().x, 0.08f);
            EXPECT_NEAR(m->bounds().size().y, shape->bounds().size().y, 1e-3f);
        }
    }
}

TEST(MeshLodTest, OtherMeshesAreAlwaysDrawnAsTheyAre) {
    const MeshLod lod;
    Mesh own = *Mesh::sphere(); // a copy is the game's own mesh, not the built-in
    // The cast gives the three entries one pointer type, without which the braced list could not
    // be deduced.
    for (const Mesh* m : {Mesh::cube().get(), Mesh::quad().get(), static_cast<const Mesh*>(&own)})
        EXPECT_EQ(&lod.pick(*m, 5.0f), m);
}

} // namespace

namespace {

TEST(MeshLodTest, AMeshsOwnCoarserLevelsServeBelowTheirSizes) {
    auto piece = std::make_shared<Mesh>(*Mesh::sphere());
    auto coarse = std::make_shared<const Mesh>(*Mesh::cube());
    auto coarsest = std::make_shared<const Mesh>(*Mesh::quad());
    piece->setCoarser({{100.0f, coarse}, {40.0f, coarsest}});
    const MeshLod lod;
    struct Case {
        float pixels;
        const Mesh* drawn;
    };
    // A level serves strictly below its size: at 100 pixels the piece itself is still drawn and at
    // 99 the cube, at 40 still the cube and at 39 the quad.
    for (const Case& k :
         {Case{400.0f, piece.get()}, Case{100.0f, piece.get()}, Case{99.0f, coarse.get()},
          Case{40.0f, coarse.get()}, Case{39.0f, coarsest.get()}, Case{2.0f, coarsest.get()}}) {
        SCOPED_TRACE(k.pixels);
        EXPECT_EQ(&lod.pick(*piece, k.pixels), k.drawn);
    }
}

} // namespace
