// The dog's pieces come with coarser stand-ins for when they are small on screen: fewer
// triangles, the same size, so nothing jumps when the level changes.
#include "scenes/dog/DogLook.h"
#include "scenes/dog/DogMeshes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Mesh;

TEST(DogMeshLevelsTest, EveryBigPieceHasFewerTrianglesWhenSmallAndKeepsItsSize) {
    struct Piece {
        const char* name;
        std::function<DogMeshes::MeshPtr(const DogLook&)> make;
    };
    const Piece pieces[] = {
        {"head", [](const DogLook& l) { return DogMeshes::head(l); }},
        {"torso", [](const DogLook& l) { return DogMeshes::torso(l); }},
        {"belly", [](const DogLook& l) { return DogMeshes::hipPart(l, 0); }},
        {"arm", [](const DogLook& l) { return DogMeshes::arm(l, 1.0f); }},
        {"leg", [](const DogLook& l) { return DogMeshes::leg(l); }},
        {"tail", [](const DogLook& l) { return DogMeshes::tail(l); }},
        {"eye", [](const DogLook&) { return DogMeshes::trackingEye(); }},
    };
    for (const DogLook& look : {DogLook::pug(), DogLook::shiba()}) {
        for (const Piece& p : pieces) {
            SCOPED_TRACE(look.name + " " + p.name);
            const DogMeshes::MeshPtr full = p.make(look);
            ASSERT_EQ(full->coarser().size(), 2u);
            const Mesh* finer = full.get();
            float below = 1e9f;
            for (const Mesh::Coarser& level : full->coarser()) {
                ASSERT_TRUE(level.mesh);
                EXPECT_LT(level.belowPixels, below) << "each level serves smaller sizes than the one before";
                EXPECT_LT(level.mesh->triangleCount(), finer->triangleCount());
                EXPECT_EQ(level.mesh->colors().size(), level.mesh->vertexCount())
                    << "painted like the full piece";
                // Within a few hundredths of the piece's size: a pixel or so at the sizes it serves.
                const platform::Vec3 gap = glm::abs(level.mesh->bounds().size() - full->bounds().size());
                const float size = glm::length(full->bounds().size());
                EXPECT_LT(glm::length(gap), 0.04f * size);
                below = level.belowPixels;
                finer = level.mesh.get();
            }
            EXPECT_LT(full->coarser().back().mesh->triangleCount() * 3, full->triangleCount() * 2)
                << "the smallest level takes well under the triangles of the full piece";
        }
    }
}

} // namespace
