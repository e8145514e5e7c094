/*
 * Records an object's place below a root as child indices and follows such a list down another
 * tree.
 */
#include "platform/ui/SubtreeLink.h"

#include <algorithm>

namespace platform {

bool childPath(const GameObject& root, const GameObject& target, std::vector<std::size_t>& path) {
    path.clear();
    for (const GameObject* o = &target; o; o = o->parent()) {
        if (o == &root) {
            std::reverse(path.begin(), path.end());
            return true;
        }
        if (!o->parent()) break;
        // Indices are gathered from the target upwards, hence the reversal at the root. A target
        // equal to the root gives true with an empty path.
        path.push_back(o->transform().siblingIndex());
    }
    path.clear();
    return false;
}

GameObject* followChildPath(GameObject& root, const std::vector<std::size_t>& path) {
    GameObject* o = &root;
    for (std::size_t index : path) {
        o = o->child(index);
        if (!o) return nullptr;
    }
    return o;
}

} // namespace platform
