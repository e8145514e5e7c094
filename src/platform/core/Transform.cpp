/*
 * Derives world poses from local values and moves objects within the hierarchy. Only local values
 * are stored: world getters climb the parent chain on each call, and world setters convert into
 * the parent's space and go through the local setters, which record the change. setParent passes
 * ownership from the old holder to the new one, then works out new local values if the world pose
 * is to stay. The tree itself is held by GameObject and Scene.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
    // Applied right to left: a point is scaled, then rotated, then moved. With scale 2, no
    // rotation and position (5, 0, 0), the local point (1, 0, 0) becomes (7, 0, 0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
    Transform* p = parent();
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return p ? Vec3(p->localToWorld() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
    Transform* p = parent();
    setLocalPosition(p ? Vec3(p->worldToLocal() * Vec4(world, 1.0f)) : world);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const Quat& world) {
    Transform* p = parent();
    // Since world = parent * local, the local rotation is inverse(parent) * world.
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& up) {
    Vec3 direction = worldPoint - position();
    // A point at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < kEpsilon) return;
    setRotation(lookRotation(direction, up));
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *owner_;
    GameObject* oldParent = self.parent();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (oldParent == target) return;
    // The walk starts at the target itself, so an object cannot become its own parent either.
    for (GameObject* a = target; a; a = a->parent())
        if (a == &self) return;           // would make a cycle
    if (!target && !self.scene()) return; // a template part cannot become a root of no scene
    // Read before detaching, while the old parent chain still applies.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (oldParent) {
        owned = oldParent->detachChild(self);
    } else if (self.scene()) {
        owned = self.scene()->detachRoot(self);
    }
    if (!owned) return;
    const bool wasActive = self.activeInHierarchy();
    if (target) {
        target->addChildOwned(std::move(owned), target->childCount());
    } else {
        Scene* scene = self.scene();
        scene->adoptRoot(std::move(owned), scene->roots().size());
    }
    if (worldPositionStays) {
        // The object already hangs under its new parent here, so the setters convert into that
        // parent's space.
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 parentScale = target ? target->transform().lossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 6 under -2 gives 6 / 2 * -1 = -3,
        // and -2 * -3 is 6 again. The floor of 1e-6 avoids a division by zero; a parent axis of 0
        // has sign 0, so the local scale becomes 0 there.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
    }
    touch(); // a new parent moves the object in the world even when its local values stay
    if (wasActive != self.activeInHierarchy()) self.propagateActivation();
}

std::size_t Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::getChild(std::size_t index) const {
    GameObject* c = owner_->child(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    GameObject* o = owner_->find(path);
    return o ? &o->transform() : nullptr;
}

std::size_t Transform::siblingIndex() const {
    GameObject* p = owner_->parent();
    if (p) {
        for (std::size_t i = 0; i < p->childCount(); ++i)
            if (p->child(i) == owner_) return i;
    } else if (Scene* s = owner_->scene()) {
        for (std::size_t i = 0; i < s->roots().size(); ++i)
            if (s->roots()[i].get() == owner_) return i;
    }
    // An object with neither parent nor scene, such as the top of a template, also gets 0.
    return 0;
}

} // namespace platform
