/*
 * Keeps a scene's objects and decides when their components wake. While the builder runs,
 * adoptRoot stores new roots and queues their components; finishLoading then marks the scene
 * loaded and goes through that queue. From then on, adopted roots are activated on arrival.
 * Lookups walk the roots depth first, and the destructor tears the roots down before freeing them.
 */
#include "platform/core/Scene.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace platform {

namespace {

GameObject* search(const GameObject& o, std::string_view path, bool activeOnly) {
    // An inactive object hides its whole subtree, so the descent stops here.
    if (activeOnly && !o.activeSelf()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (o.name == first) {
        if (slash == std::string_view::npos) return const_cast<GameObject*>(&o);
        // For "A/B/C", an object named A looks up "B/C" below itself; if that yields nothing
        // usable, its children are tried with the whole path.
        GameObject* hit = o.find(path.substr(slash + 1));
        if (hit && (!activeOnly || hit->activeInHierarchy())) return hit;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* hit = search(*o.child(i), path, activeOnly)) return hit;
    return nullptr;
}

GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view path,
                   bool activeOnly) {
    for (const auto& o : objects)
        if (GameObject* hit = search(*o, path, activeOnly)) return hit;
    return nullptr;
}

} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // No root is freed here until the loop has torn them all down, so teardown code can still
    // reach the other roots.
    for (auto& root : roots_)
        root->teardown();
    roots_.clear();
    templates_.clear();
}

GameObject& Scene::createObject(std::string objectName, GameObject* parent) {
    if (parent) return parent->createChild(std::move(objectName));
    auto object = std::make_unique<GameObject>(std::move(objectName));
    // The move below hands over the pointer only; the object stays where it is and the reference
    // remains valid.
    GameObject& ref = *object;
    adoptRoot(std::move(object), roots_.size());
    return ref;
}

GameObject& Scene::createTemplate(std::string templateName) {
    templates_.push_back(std::make_unique<GameObject>(std::move(templateName)));
    return *templates_.back();
}

GameObject* Scene::find(std::string_view path) const { return findIn(roots_, path, false); }

GameObject* Scene::findActive(std::string_view path) const { return findIn(roots_, path, true); }

void Scene::adoptRoot(std::unique_ptr<GameObject> object, std::size_t index) {
    GameObject& o = *object;
    o.parent_ = nullptr;
    GameObject::treeChanged();
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    if (o.scene_ != this) {
        const bool wasElsewhere = o.scene_ != nullptr;
        o.setSceneRecursive(this);
        // Objects that come from another scene are not queued, only new ones.
        if (!loaded_ && !wasElsewhere) {
            for (Component* c : o.getComponentsInChildren<Component>(true))
                addedWhileBuilding_.emplace_back(c);
        }
    }
    if (loaded_) o.propagateActivation();
}

std::unique_ptr<GameObject> Scene::detachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &object; });
    // Not a root of this scene: nothing changes, and setParent gives up when it gets the null.
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    GameObject::treeChanged();
    return owned;
}

void Scene::finishLoading() {
    // Set before anything wakes, so a root adopted from a hook is activated by adoptRoot instead
    // of being queued.
    loaded_ = true;
    // Index loop: Awake may add components, which then wake at once (the scene is loaded now).
    std::vector<Ref<Component>> pending = std::move(addedWhileBuilding_);
    addedWhileBuilding_.clear();
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.get();
        // A component woken earlier in this loop may have destroyed this one; its Ref then reads
        // null.
        if (!c) continue;
        c->gameObject().refreshComponent(*c);
    }
}

} // namespace platform
