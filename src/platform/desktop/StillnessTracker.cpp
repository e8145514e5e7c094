/*
 * Counts, for each source, the frames in a row with an equal look under an equal view, and reports
 * it still once the count reaches kStillFrames.
 */
#include "platform/desktop/StillnessTracker.h"

namespace platform {

void StillnessTracker::beginFrame(const Mat4& view) {
    ++frame_;
    viewHeld_ = view == view_;
    view_ = view;
}

bool StillnessTracker::note(const void* source, const Look& look) {
    auto [it, added] = tracks_.try_emplace(source);
    Track& track = it->second;
    if (added || !viewHeld_ || track.lastSeen + 1 != frame_ || !(track.look == look)) {
        track.look = look;
        track.sameFrames = 0;
    } else if (track.sameFrames < kStillFrames) {
        // The first sighting counts 0, so 30 more equal frames are needed: true comes on the 31st.
        ++track.sameFrames;
    }
    track.lastSeen = frame_;
    return track.sameFrames >= kStillFrames;
}

void StillnessTracker::endFrame() {
    std::erase_if(tracks_, [&](const auto& entry) { return entry.second.lastSeen != frame_; });
}

} // namespace platform
