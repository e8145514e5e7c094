#pragma once
// Where a component sits inside an object's subtree, by child indices, so that a copied widget
// (instantiate) can point at the matching component of its own copy instead of the original's.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <vector>

namespace platform {

/// Child indices from `root` down to `target`; false when `target` is not `root` or below it.
[[nodiscard]] bool childPath(const GameObject& root, const GameObject& target,
                             std::vector<std::size_t>& path);
/// The object at those child indices below `root`; nullptr when the tree differs.
[[nodiscard]] GameObject* followChildPath(GameObject& root, const std::vector<std::size_t>& path);

template <class T> class SubtreeLink {
public:
    /// How a copy of `owner` finds the counterpart of `target`. Keeps a pending link when the
    /// target is unset (a copy of a copy that has not resolved yet); empty when the target lies
    /// outside the subtree, so the copy shares it.
    [[nodiscard]] static SubtreeLink forCopy(const GameObject& owner, const Ref<T>& target,
                                             const SubtreeLink& pending) {
        T* t = target.get();
        if (!t) return pending;
        SubtreeLink link;
        if (!childPath(owner, t->gameObject(), link.path_)) return {};
        const std::vector<T*> same = t->gameObject().template getComponents<T>();
        for (std::size_t i = 0; i < same.size(); ++i)
            if (same[i] == t) link.index_ = i;
        link.valid_ = true;
        return link;
    }

    /// True when there is something to resolve.
    [[nodiscard]] bool pending() const { return valid_; }

    /// The counterpart below `owner`; nullptr when the copy's tree differs.
    [[nodiscard]] T* resolve(GameObject& owner) const {
        GameObject* o = valid_ ? followChildPath(owner, path_) : nullptr;
        if (!o) return nullptr;
        const std::vector<T*> same = o->getComponents<T>();
        return index_ < same.size() ? same[index_] : nullptr;
    }

private:
    std::vector<std::size_t> path_;
    std::size_t index_ = 0;
    bool valid_ = false;
};

} // namespace platform
