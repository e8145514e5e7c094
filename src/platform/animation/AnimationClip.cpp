/*
 * Builds and reads keyframed clips. The add methods check the time first, then find or create the
 * track for the path and hand the key to its curve; events go into one list kept sorted by time.
 * For playback, a track samples its curves into a transform, and event times are fitted to the
 * clip length only when asked for.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

// A curve without keys is skipped, so a track that keys only rotation leaves the target's position
// and scale as they were.
void TransformTrack::apply(Transform& target, float time) const {
    if (!position.empty()) target.setLocalPosition(position.sample(time));
    if (!rotation.empty()) target.setLocalRotation(rotation.sample(time));
    if (!scale.empty()) target.setLocalScale(scale.sample(time));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), loop_(loop) {
    // Goes through the setter so a bad length is caught here too; name_ is already set for its
    // message.
    setLength(length);
}

void AnimationClip::setLength(float seconds) {
    // The finite test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        std::fprintf(stderr, "animation clip \"%s\": length %g is not usable, 0 is used\n", name_.c_str(),
                     static_cast<double>(seconds));
        seconds = 0.0f;
    }
    length_ = seconds;
}

AnimationClip& AnimationClip::addPositionKey(std::string_view path, float time, const Vec3& position,
                                             KeyInterpolation mode) {
    // The time is checked before trackFor, so a rejected key does not leave an empty track behind.
    if (acceptTime(time, "position key")) trackFor(path)->position.addKey(time, position, mode);
    return *this;
}

AnimationClip& AnimationClip::addRotationKey(std::string_view path, float time, const Vec3& eulerDegrees,
                                             KeyInterpolation mode) {
    return addRotationKey(path, time, eulerToQuat(eulerDegrees), mode);
}

// The rotation is normalized before it is stored, so callers may pass a quaternion that is not of
// unit length.
AnimationClip& AnimationClip::addRotationKey(std::string_view path, float time, const Quat& rotation,
                                             KeyInterpolation mode) {
    if (acceptTime(time, "rotation key"))
        trackFor(path)->rotation.addKey(time, glm::normalize(rotation), mode);
    return *this;
}

AnimationClip& AnimationClip::addScaleKey(std::string_view path, float time, const Vec3& scale,
                                          KeyInterpolation mode) {
    if (acceptTime(time, "scale key")) trackFor(path)->scale.addKey(time, scale, mode);
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string handler, std::string argument) {
    if (!acceptTime(time, "event")) return *this;
    // upper_bound finds the place after equal times: adding 1.0 to events at 0.5, 1.0 and 1.5
    // inserts it at index 2, behind the earlier 1.0.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(handler), std::move(argument)});
    return *this;
}

const TransformTrack* AnimationClip::track(std::string_view path) const {
    for (const TransformTrack& t : tracks_)
        if (t.path == path) return &t;
    return nullptr;
}

float AnimationClip::firingTime(const AnimationEvent& event) const {
    // Stored times stay unclamped, so a later setLength still counts: an event at 3 fires at 2 in
    // a clip of length 2, and at 3 once the length is 5.
    return std::clamp(event.time, 0.0f, length_);
}

// The pointer is good only until another track is added, since the vector may move its elements;
// callers use it at once.
TransformTrack* AnimationClip::trackFor(std::string_view path) {
    for (TransformTrack& t : tracks_)
        if (t.path == path) return &t;
    tracks_.push_back(TransformTrack{std::string(path), {}, {}, {}});
    return &tracks_.back();
}

bool AnimationClip::acceptTime(float time, const char* what) const {
    if (std::isfinite(time)) return true;
    std::fprintf(stderr, "animation clip \"%s\": %s at a time that is not a number was left out\n",
                 name_.c_str(), what);
    return false;
}

} // namespace platform
