/*
 * Feeds StillnessTracker one frame at a time and checks when a mesh counts as still. A frame is
 * beginFrame with the view, note with the mesh's address and look, then endFrame; the tracker
 * carries its count over from one call of seen to the next. A look is still from its 31st frame in
 * a row: the first sight plus 30 frames that match it. A changed look, a changed view or a frame
 * without note puts the count back to the start.
 */
#include "platform/desktop/StillnessTracker.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Mat4;
using platform::StillnessTracker;

const int kSource = 0; // any address names a renderer

StillnessTracker::Look boxLook() {
    StillnessTracker::Look look;
    look.meshVersion = 7;
    look.model = Mat4(2.0f);
    return look;
}

// Frames of one look seen from one view; whether the last one counted as still.
bool seen(StillnessTracker& tracker, int frames, const StillnessTracker::Look& look,
          const Mat4& view = Mat4(1.0f)) {
    bool still = false;
    for (int i = 0; i < frames; ++i) {
        tracker.beginFrame(view);
        // The address stays the same between calls, so a changed look reads as this mesh altered
        // and not as a second mesh.
        still = tracker.note(&kSource, look);
        tracker.endFrame();
    }
    return still;
}

TEST(StillnessTrackerTest, ALookHeldHalfASecondIsStill) {
    StillnessTracker tracker;
    EXPECT_FALSE(seen(tracker, 30, boxLook())) << "the first sight is not a frame of standing still";
    EXPECT_TRUE(seen(tracker, 1, boxLook()));
    EXPECT_TRUE(seen(tracker, 100, boxLook()));
}

TEST(StillnessTrackerTest, AnyChangeStartsTheWaitAgain) {
    struct Case {
        const char* name;
        std::function<void(StillnessTracker::Look&)> change;
    };
    const Case cases[] = {
        {"moved", [](StillnessTracker::Look& l) { l.model[3].x += 0.01f; }},
        {"other geometry", [](StillnessTracker::Look& l) { l.meshVersion = 8; }},
        {"recoloured", [](StillnessTracker::Look& l) { l.color.g = 0.5f; }},
        {"a picture",
         [](StillnessTracker::Look& l) { l.texture = platform::Texture::filled(1, 1, {}, "t"); }},
        {"unlit", [](StillnessTracker::Look& l) { l.unlit = true; }},
        {"mirrored", [](StillnessTracker::Look& l) { l.mirrored = true; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StillnessTracker tracker;
        ASSERT_TRUE(seen(tracker, 40, boxLook()));
        StillnessTracker::Look changed = boxLook();
        k.change(changed);
        // The changed frame is itself a first sight: 1 + 29 frames are too few, and the next one
        // settles it.
        EXPECT_FALSE(seen(tracker, 1, changed));
        EXPECT_FALSE(seen(tracker, 29, changed));
        EXPECT_TRUE(seen(tracker, 1, changed));
    }
}

TEST(StillnessTrackerTest, AMovingViewOrAFrameUnseenStartsTheWaitAgain) {
    StillnessTracker tracker;
    ASSERT_TRUE(seen(tracker, 40, boxLook()));
    EXPECT_FALSE(seen(tracker, 1, boxLook(), Mat4(3.0f))) << "the camera moved";
    EXPECT_FALSE(seen(tracker, 29, boxLook(), Mat4(3.0f)));
    EXPECT_TRUE(seen(tracker, 1, boxLook(), Mat4(3.0f)));

    // With no note between the two calls, the 31 frames held at this view no longer count.
    tracker.beginFrame(Mat4(3.0f)); // a frame where the mesh was hidden
    tracker.endFrame();
    EXPECT_FALSE(seen(tracker, 30, boxLook(), Mat4(3.0f)));
    EXPECT_TRUE(seen(tracker, 1, boxLook(), Mat4(3.0f)));
}

} // namespace
