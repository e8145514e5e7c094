// A merged mesh leaves out the triangles wholly inside another of its parts, when that part is
// closed and convex: nobody can see them. Anything that might show stays.
#include "scenes/kit/HiddenFaces.h"
#include "scenes/kit/MeshKit.h"

#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Mat4;
using platform::Mesh;
using platform::MeshBuilder;
using platform::Vec3;

// Shapes placed and merged as MeshKit merges them.
struct Merged {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> triangles;
    // Entries stay in the order of the add calls, so part 0 is the shape added first and the tests
    // can name parts by index.
    std::vector<HiddenFaces::Part> parts;

    Merged& add(const Mesh& shape, const Mat4& placement = Mat4(1.0f)) {
        // Read before the corners are appended, because it is the offset of this part's corners in
        // the shared list: after a part of 100 corners, index 7 of the next shape becomes 107.
        const auto first = static_cast<std::uint32_t>(positions.size());
        // Both offsets are taken before anything grows. The third counts indices, not triangles,
        // so a part that follows 10 triangles starts at 30.
        parts.push_back({first, static_cast<std::uint32_t>(shape.vertices().size()), triangles.size(),
                         shape.triangles().size()});
        for (const Vec3& v : shape.vertices())
            positions.emplace_back(placement * platform::Vec4(v, 1.0f));
        for (std::uint32_t t : shape.triangles())
            triangles.push_back(first + t);
        return *this;
    }
    [[nodiscard]] std::size_t trianglesOf(std::size_t part) const { return parts[part].indexCount / 3; }
};

// Scales about the shape's own origin first and moves it afterwards, so the offset itself is not
// scaled: a ball of radius 0.5 with scale 0.4 ends up with radius 0.2 centred at the offset.
Mat4 at(Vec3 offset, float scale) { return glm::scale(glm::translate(Mat4(1.0f), offset), Vec3(scale)); }

bool inside(const Vec3& p, const Vec3& centre, float radius) { return glm::length(p - centre) < radius; }

TEST(HiddenFacesTest, ABallWhollyInsideAnotherIsLeftOutAndTheOuterOneKept) {
    Merged m;
    // The small ball has radius 0.2 and its centre is 0.1 off, so it reaches 0.3 from the middle,
    // well short of the outer ball's 0.5 even where facets are flat.
    m.add(MeshBuilder::sphere(0.5f, 24, 16))
        .add(MeshBuilder::sphere(0.5f, 12, 8), at(Vec3(0.1f, 0.0f, 0.0f), 0.4f));
    const std::vector<std::uint32_t> kept = HiddenFaces::visible(m.positions, m.triangles, m.parts);
    EXPECT_EQ(kept.size() / 3, m.trianglesOf(0));
    // The outer ball was added first, so its indices open the merged list, and comparing over the
    // length of the result is enough once the count above matches.
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), m.triangles.begin())) << "the outer ball as it was";
}

TEST(HiddenFacesTest, AHalfSunkBallKeepsWhatStandsOut) {
    Merged m;
    const Vec3 snout(0.0f, 0.0f, 0.45f);
    // The snout has radius 0.25 round z = 0.45, so it spans z 0.2 to 0.7 and crosses the head's
    // surface at 0.5.
    m.add(MeshBuilder::sphere(0.5f, 32, 20)).add(MeshBuilder::sphere(0.5f, 16, 10), at(snout, 0.5f));
    const std::vector<std::uint32_t> kept = HiddenFaces::visible(m.positions, m.triangles, m.parts);
    const std::size_t all = m.triangles.size() / 3;
    EXPECT_LT(kept.size() / 3, all) << "the sunk half of the snout and the head behind it go";
    EXPECT_GT(kept.size() / 3, all / 2);
    // Every triangle with a corner clearly outside the other ball is kept.
    for (std::size_t i = 0; i < m.triangles.size(); i += 3) {
        bool outsideHead = false;
        bool outsideSnout = false;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3 p = m.positions[m.triangles[i + k]];
            // The limits lie just under the radii 0.5 and 0.25. Flat facets dip inside the ideal
            // sphere, so a corner in that thin shell may still show and counts as outside.
            outsideHead = outsideHead || !inside(p, Vec3(0.0f), 0.49f);
            outsideSnout = outsideSnout || !inside(p, snout, 0.245f);
        }
        const bool fromHead = i < m.parts[1].firstIndex;
        if (fromHead ? outsideSnout : outsideHead) {
            // The three indices must stand side by side in their old order, so a kept triangle
            // with its corners rotated would count as missing.
            const bool found =
                std::search(kept.begin(), kept.end(), m.triangles.begin() + static_cast<long>(i),
                            m.triangles.begin() + static_cast<long>(i) + 3) != kept.end();
            EXPECT_TRUE(found) << "triangle " << i / 3 << " shows";
        }
    }
}

TEST(HiddenFacesTest, APartThatIsOpenOrARingHidesNothing) {
    // A box without its top, and a ring: a ball inside either could be seen.
    Mesh open = MeshBuilder::cube(1.0f);
    std::vector<std::uint32_t> sides = open.triangles();
    std::vector<std::uint32_t> withoutTop;
    for (std::size_t i = 0; i < sides.size(); i += 3) {
        // A triangle belongs to the top only if all three corners are up there; a side triangle
        // touches the top edge but has a corner at -0.5, which clears the flag.
        bool top = true;
        for (std::size_t k = 0; k < 3; ++k)
            top = top && open.vertices()[sides[i + k]].y > 0.49f;
        if (!top)
            withoutTop.insert(withoutTop.end(), sides.begin() + static_cast<long>(i),
                              sides.begin() + static_cast<long>(i) + 3);
    }
    // Makes sure the filter really took something away, since a box that was still closed would
    // test the opposite case.
    ASSERT_LT(withoutTop.size(), sides.size());
    ASSERT_TRUE(open.setTriangles(withoutTop));
    Merged box;
    box.add(open).add(MeshBuilder::sphere(0.5f, 12, 8), at(Vec3(0.0f), 0.5f));
    EXPECT_EQ(HiddenFaces::visible(box.positions, box.triangles, box.parts).size(), box.triangles.size());

    // A ring round a ball in its hole and round another inside its tube: it is not convex.
    Merged ring;
    // The hole leaves 0.5 - 0.24 = 0.26, so the ball of radius 0.15 fits in it, and the one of
    // radius 0.05 sits at the middle of the tube.
    ring.add(MeshKit::torus(0.5f, 0.24f, 24, 12))
        .add(MeshBuilder::sphere(0.5f, 12, 8), at(Vec3(0.0f), 0.3f))
        .add(MeshBuilder::sphere(0.5f, 12, 8), at(Vec3(0.5f, 0.0f, 0.0f), 0.1f));
    EXPECT_EQ(HiddenFaces::visible(ring.positions, ring.triangles, ring.parts).size(), ring.triangles.size());
}

} // namespace
