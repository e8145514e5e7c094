#pragma once
// Keyframed values over time: positions and scales blend linearly, rotations by slerp.

#include "platform/math/Math.h"

#include <algorithm>
#include <vector>

namespace platform {

/// How a key blends toward the next one.
enum class KeyInterpolation {
    Linear,    ///< straight blend
    Step,      ///< holds this key's value until the next key
    EaseInOut, ///< slow start and slow end (smoothstep)
};

/// One key: a value at a time, and how it blends into the following key.
template <class T> struct Keyframe {
    float time = 0.0f;
    T value{};
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

/// Blends two key values by u in 0..1 (linear for vectors, shorter-arc slerp for rotations).
[[nodiscard]] Vec3 blendKeys(const Vec3& a, const Vec3& b, float u);
[[nodiscard]] Quat blendKeys(const Quat& a, const Quat& b, float u);
/// The eased fraction for a key's interpolation mode.
[[nodiscard]] float easeKey(KeyInterpolation mode, float u);

/// Keys kept in time order; before the first key it reads the first value, after the last the last.
template <class T> class AnimationCurve {
public:
    /// Adds a key; a key at the same time as an earlier one goes after it (a jump).
    void addKey(float time, const T& value, KeyInterpolation mode = KeyInterpolation::Linear) {
        auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const Keyframe<T>& k) { return t < k.time; });
        keys_.insert(at, Keyframe<T>{time, value, mode});
    }

    /// True when the curve has no key and so writes nothing.
    [[nodiscard]] bool empty() const { return keys_.empty(); }
    /// The keys in time order.
    [[nodiscard]] const std::vector<Keyframe<T>>& keys() const { return keys_; }

    /// The value at a time; the curve must not be empty.
    [[nodiscard]] T sample(float time) const {
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
        const Keyframe<T>& b = *next;
        const Keyframe<T>& a = *(next - 1);
        const float u = (time - a.time) / (b.time - a.time);
        return blendKeys(a.value, b.value, easeKey(a.interpolation, u));
    }

private:
    std::vector<Keyframe<T>> keys_;
};

} // namespace platform
