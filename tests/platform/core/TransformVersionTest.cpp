// The change counter lets caches skip work when nothing moved: setting a value a transform
// already has is no change, any other setting is.

#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

// Each row sets a value, sets it again and then moves away from it; only the last step has to
// raise the counter.
TEST(TransformVersionTest, OnlyRealChangesCount) {
    GameObject parent("Parent");
    GameObject& o = parent.createChild("Child");
    Transform& t = o.transform();
    t.setLocalPosition({1, 2, 3});
    t.setLocalEulerAngles({0, 30, 0});
    t.setLocalScale({2, 2, 2});
    // With a turned parent, the world setters must convert to local values, and repeating such a
    // setting must still count as no change.
    parent.transform().setLocalEulerAngles({0, 0, 20});
    struct Setting {
        const char* label;
        std::function<void()> set; // to a fixed value
        // Leads to a value other than the one set gives. A relative move such as translate belongs
        // here, since repeating it would move the transform again.
        std::function<void()> change;
    };
    // The rows share one transform, so each starts from the state the previous row left behind.
    const std::vector<Setting> settings = {
        {"local position",
         [&] {
             t.setLocalPosition({1, 2, 4});
         },
         [&] {
             t.setLocalPosition({1, 2, 5});
         }},
        {"local rotation",
         [&] {
             t.setLocalRotation(eulerToQuat({0, 31, 0}));
         },
         [&] {
             t.setLocalRotation(eulerToQuat({0, 32, 0}));
         }},
        {"local euler angles",
         [&] {
             t.setLocalEulerAngles({0, 33, 0});
         },
         [&] {
             t.setLocalEulerAngles({0, 34, 0});
         }},
        {"local scale",
         [&] {
             t.setLocalScale({2, 3, 2});
         },
         [&] {
             t.setLocalScale({2, 4, 2});
         }},
        {"world position",
         [&] {
             t.setPosition({5, 5, 5});
         },
         [&] {
             t.translate({0, 1, 0});
         }},
        {"world rotation",
         [&] {
             t.setRotation(eulerToQuat({10, 0, 0}));
         },
         [&] {
             t.setRotation(eulerToQuat({20, 0, 0}));
         }},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.label);
        s.set();
        // Read after the first set, because that call may itself be a real change.
        const std::uint64_t before = t.version();
        s.set();
        EXPECT_EQ(t.version(), before);
        s.change();
        // Only a rise is required; by how much the counter grows for one change is left open.
        EXPECT_GT(t.version(), before);
    }
}

TEST(TransformVersionTest, ANewParentCountsEvenWhenTheLocalValuesStay) {
    GameObject a("A");
    GameObject b("B");
    GameObject& child = a.createChild("Child");
    const std::uint64_t before = child.transform().version();
    // Passing false keeps the local values instead of the world pose, so no local value changes
    // here. The counter still has to rise, because the world pose now depends on another parent
    // and a cache could otherwise keep results based on the old one.
    child.transform().setParent(&b.transform(), false);
    EXPECT_GT(child.transform().version(), before);
}

} // namespace
