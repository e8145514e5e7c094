/*
 * Supplies the blends and the easing that the curve template applies between two neighbouring
 * keys.
 */
#include "platform/animation/AnimationCurve.h"

namespace platform {

Vec3 blendKeys(const Vec3& a, const Vec3& b, float u) { return lerp(a, b, u); }

Quat blendKeys(const Quat& a, const Quat& b, float u) { return slerp(a, b, u); }

float easeKey(KeyInterpolation mode, float u) {
    u = clamp01(u);
    switch (mode) {
    case KeyInterpolation::Step:
        return 0.0f;
    case KeyInterpolation::EaseInOut:
        // u = 0.25 gives 0.0625 * 2.5 = 0.15625, behind the linear blend.
        return u * u * (3.0f - 2.0f * u);
    case KeyInterpolation::Linear:
        break;
    }
    return u;
}

} // namespace platform
