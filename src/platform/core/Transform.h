#pragma once
// Position, rotation and scale of an object relative to its parent, and the hierarchy view.

#include "platform/math/Math.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The object this transform belongs to.
    [[nodiscard]] GameObject& gameObject() const { return *owner_; }

    // --- local values --------------------------------------------------------------
    [[nodiscard]] const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        touch();
    }
    [[nodiscard]] const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        const Quat n = glm::normalize(q);
        if (n == localRotation_) return;
        localRotation_ = n;
        touch();
    }
    [[nodiscard]] const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        touch();
    }
    /// Local Euler angles in degrees.
    [[nodiscard]] Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        const Quat q = eulerToQuat(degrees);
        if (q == localRotation_) return;
        localRotation_ = q;
        touch();
    }

    // --- world values --------------------------------------------------------------
    [[nodiscard]] Vec3 position() const;
    void setPosition(const Vec3& world);
    [[nodiscard]] Quat rotation() const;
    void setRotation(const Quat& world);
    [[nodiscard]] Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }
    /// The scale along each axis as seen from the world (ignores shear).
    [[nodiscard]] Vec3 lossyScale() const;
    [[nodiscard]] Vec3 forward() const { return forwardOf(rotation()); }
    [[nodiscard]] Vec3 up() const { return upOf(rotation()); }
    [[nodiscard]] Vec3 right() const { return rightOf(rotation()); }

    /// Local-to-world matrix.
    [[nodiscard]] Mat4 localToWorld() const;
    [[nodiscard]] Mat4 worldToLocal() const;
    [[nodiscard]] Vec3 transformPoint(const Vec3& local) const;
    [[nodiscard]] Vec3 inverseTransformPoint(const Vec3& world) const;
    [[nodiscard]] Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }

    /// Moves by a world offset.
    void translate(const Vec3& worldOffset) { setPosition(position() + worldOffset); }
    /// Turns by Euler degrees about the local axes.
    void rotate(const Vec3& degrees) {
        localRotation_ = glm::normalize(localRotation_ * eulerToQuat(degrees));
        touch();
    }
    /// Turns so that forward points at a world point.
    void lookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));

    // --- hierarchy -----------------------------------------------------------------
    [[nodiscard]] Transform* parent() const;
    /// Moves under a new parent (nullptr: a root of the same scene), keeping the world pose by default.
    void setParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t childCount() const;
    /// Child i in order; nullptr when out of range.
    [[nodiscard]] Transform* getChild(std::size_t index) const;
    /// A descendant by name or by a "Child/Grandchild" path; nullptr when absent.
    [[nodiscard]] Transform* find(std::string_view path) const;
    /// Index among the parent's children (or the scene's roots).
    [[nodiscard]] std::size_t siblingIndex() const;

    // --- change tracking (lets physics skip work when nothing moved) -------------------
    /// The value of changeCount() at this transform's last change (local values or parent).
    [[nodiscard]] std::uint64_t version() const { return version_; }
    /// Counts every change of any transform.
    [[nodiscard]] static std::uint64_t changeCount() { return changeCount_; }

private:
    void touch() { version_ = ++changeCount_; }

    static inline std::uint64_t changeCount_ = 0;
    GameObject* owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    std::uint64_t version_ = 0;
};

} // namespace platform
