#pragma once
// An animation clip: a length, a loop flag, keyframed transform tracks on child paths, and
// named events at times. A value type; animators share finished clips through shared_ptr.

#include "platform/animation/AnimationCurve.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Transform;

/// The keyed local pose of one object, addressed by its path below the animator's object
/// ("" is the animator's own object, "Body/Arm_L" a descendant). Empty curves write nothing.
struct TransformTrack {
    std::string path;
    AnimationCurve<Vec3> position;
    AnimationCurve<Quat> rotation;
    AnimationCurve<Vec3> scale;

    /// Writes the keyed local values at `time` into `target`.
    void apply(Transform& target, float time) const;
};

/// A named call at a moment of the clip, with an optional text argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string handler;
    std::string argument;
};

class AnimationClip {
public:
    AnimationClip() = default;
    /// A clip of `length` seconds (negative counts as 0), looping or not.
    explicit AnimationClip(std::string name, float length = 1.0f, bool loop = false);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Length in seconds; a clip of length 0 plays as a single moment that never loops.
    [[nodiscard]] float length() const { return length_; }
    void setLength(float seconds);
    [[nodiscard]] bool isLooping() const { return loop_; }
    void setLooping(bool loop) { loop_ = loop; }

    // --- building (each returns the clip, so calls chain) -------------------------------
    /// Adds a local position key on the object at `path`.
    AnimationClip& addPositionKey(std::string_view path, float time, const Vec3& position,
                                  KeyInterpolation mode = KeyInterpolation::Linear);
    /// Adds a local rotation key as Euler degrees (z, then x, then y); neighbouring keys blend
    /// along the shorter arc, so a turn of 180 degrees or more needs keys in between.
    AnimationClip& addRotationKey(std::string_view path, float time, const Vec3& eulerDegrees,
                                  KeyInterpolation mode = KeyInterpolation::Linear);
    /// Adds a local rotation key as a quaternion.
    AnimationClip& addRotationKey(std::string_view path, float time, const Quat& rotation,
                                  KeyInterpolation mode = KeyInterpolation::Linear);
    /// Adds a local scale key.
    AnimationClip& addScaleKey(std::string_view path, float time, const Vec3& scale,
                               KeyInterpolation mode = KeyInterpolation::Linear);
    /// Adds an event; events at the same time fire in the order added. A time outside
    /// 0..length fires at the nearer end.
    AnimationClip& addEvent(float time, std::string handler, std::string argument = {});

    // --- reading --------------------------------------------------------------------------
    /// The tracks, one per path, in the order their paths were first keyed.
    [[nodiscard]] const std::vector<TransformTrack>& tracks() const { return tracks_; }
    /// The track of a path, or nullptr.
    [[nodiscard]] const TransformTrack* track(std::string_view path) const;
    /// The events in time order.
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return events_; }
    /// The moment at which an event fires: its time brought into 0..length.
    [[nodiscard]] float firingTime(const AnimationEvent& event) const;

private:
    TransformTrack* trackFor(std::string_view path);
    // False (with a message) for a key or event time that is not a finite number.
    bool acceptTime(float time, const char* what) const;

    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<TransformTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace platform
