/*
 * Keeps the object tree and brings component hooks in line with it. Attaching a component,
 * changing activity or placing a tree in a loaded scene leads to refreshComponent, which compares
 * the wanted state with the last notified one and runs Awake, OnEnable or OnDisable. Copies are
 * built outside any scene and wake only when placed. Destroys are queued with the engine, which
 * calls teardown before it frees anything. Parents own their children, while parent_ and scene_
 * are plain back pointers that must be updated with every move.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// A scene that is still building is not loaded, so hooks on its objects wait.
bool isLive(const GameObject& object) { return object.scene() && object.scene()->isLoaded(); }

// Splits "A/B/C" into its first segment and the rest.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    auto slash = path.find('/');
    // "A" gives "A" and an empty rest; "A/B/C" gives "A" and "B/C". An empty rest tells find that
    // it has reached the last segment.
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, so every handle into the tree reads null before any memory goes.
    endLife();
    for (auto& c : components_)
        c->stopAllRoutines();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    treeChanged();
    // Under an inactive ancestor only the flag changes. It takes effect when that ancestor is
    // activated and propagateActivation descends into children whose own flag is set.
    if (parent_ && !parent_->activeInHierarchy()) return;
    propagateActivation();
}

// Only the object passed to destroy carries the flag, so descendants learn of it by walking up.
bool GameObject::isDestroyPending() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyPending_) return true;
    return false;
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::createChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject& ref = *child;
    addChildOwned(std::move(child), children_.size());
    return ref;
}

GameObject* GameObject::find(std::string_view path) const {
    auto [first, rest] = splitPath(path);
    for (const auto& c : children_) {
        if (c->name != first) continue;
        if (rest.empty()) return c.get();
        // Sibling names may repeat. With two children named "A" of which only the second has a
        // "B", "A/B" fails in the first and is found in the second.
        if (GameObject* hit = c->find(rest)) return hit;
    }
    return nullptr;
}

GameObject* GameObject::findDeep(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) return c.get();
        if (GameObject* hit = c->findDeep(childName)) return hit;
    }
    return nullptr;
}

void GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    treeChanged();
    // On a template the component is only stored; it wakes once the tree is placed in a scene.
    if (!scene_) return;
    if (!scene_->isLoaded()) {
        scene_->addedWhileBuilding_.emplace_back(&c);
        return;
    }
    refreshComponent(c);
}

void GameObject::setSceneRecursive(Scene* scene) {
    // Each node stores its own scene pointer, so a move has to rewrite the whole subtree.
    scene_ = scene;
    for (auto& child : children_)
        child->setSceneRecursive(scene);
}

void GameObject::addChildOwned(std::unique_ptr<GameObject> child, std::size_t index) {
    GameObject& c = *child;
    c.parent_ = this;
    treeChanged();
    // An index past the end appends: 7 with three children becomes 3.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (c.scene_ != scene_) {
        Scene* building = scene_ && !scene_->isLoaded() ? scene_ : nullptr;
        c.setSceneRecursive(scene_);
        // Components of a template placed into a scene that is still building wake with the scene.
        if (building) {
            for (Component* comp : c.getComponentsInChildren<Component>(true))
                building->addedWhileBuilding_.emplace_back(comp);
        }
    }
    // Runs even when the new parent is inactive: refreshComponent then finds the object inactive
    // in its hierarchy and sends OnDisable to components that were enabled elsewhere.
    if (isLive(c)) c.propagateActivation();
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    // No hook runs here, and scene_ keeps its old value. addChildOwned compares that value with
    // its own scene to tell a move within one scene from a move into another.
    owned->parent_ = nullptr;
    treeChanged();
    return owned;
}

void GameObject::refreshComponent(Component& c) {
    if (!c.isAlive()) return;
    // The component's own enabled flag is not asked here, so a disabled component on an active
    // object still gets Awake. Its Start request then waits in the engine until it is enabled.
    if (isLive(*this) && activeInHierarchy() && !destroyPending_ && !c.awoken_) {
        // Set before the call, so that an Awake which changes activity and comes back here does
        // not run twice.
        c.awoken_ = true;
        c.Awake();
        if (Engine::exists()) Engine::current().requestStart(c);
    }
    // Awake may have changed the object's state; read it again.
    const bool active = activeInHierarchy();
    const bool shouldEnable = isLive(*this) && active && !destroyPending_ && c.enabled_ && c.isAlive();
    if (shouldEnable != c.enabledNotified_) treeChanged();
    if (shouldEnable && !c.enabledNotified_) {
        // The flag changes before the hook for the same reason: a nested refresh must see the
        // transition as already made.
        c.enabledNotified_ = true;
        c.OnEnable();
    } else if (!shouldEnable && c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
    // Disabling just the component leaves its routines running; deactivating the object or an
    // ancestor ends them.
    if (!active) c.stopAllRoutines();
}

void GameObject::propagateActivation() {
    // Hooks may add components or children, which would invalidate iterators, so both loops go by
    // index and read the size afresh.
    for (std::size_t i = 0; i < components_.size(); ++i)
        refreshComponent(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // Inactive children are skipped in both directions: they must stay asleep on activation,
        // and were already told when they were deactivated.
        if (child->activeSelf_) child->propagateActivation();
    }
}

void GameObject::teardown() {
    // Keeps hooks from running twice on a subtree that has already been torn down.
    if (!isAlive()) return;
    treeChanged();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->isAlive()) continue;
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
        c->stopAllRoutines();
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->teardown();
    // Lives end only after the children's teardown, so handles to this object and its components
    // still work inside the children's OnDestroy.
    for (auto& c : components_)
        c->endLife();
    endLife();
}

std::unique_ptr<GameObject> GameObject::cloneTree() const {
    auto copy = std::make_unique<GameObject>(name);
    copy->tag = tag;
    copy->layer = layer;
    // Written directly instead of through setActive, as no hook may run on the copy. A pending
    // destroy is not carried over, so a copy of a doomed object survives it.
    copy->activeSelf_ = activeSelf_;
    copy->transform_.setLocalPosition(transform_.localPosition());
    copy->transform_.setLocalRotation(transform_.localRotation());
    copy->transform_.setLocalScale(transform_.localScale());
    for (const auto& c : components_) {
        if (!c->isAlive()) continue;
        std::unique_ptr<Component> cc = c->clone();
        if (!cc) {
            std::fprintf(stderr, "instantiate: a component of \"%s\" cannot be copied and was left out\n",
                         name.c_str());
            continue;
        }
        // The copy constructor leaves this null; without it the copy could not be cloned in turn.
        cc->clone_ = c->clone_;
        cc->gameObject_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : children_) {
        auto cc = child->cloneTree();
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

namespace {

// Puts a fresh copy under its parent, or at the end of the active scene's roots; it wakes there.
GameObject& place(std::unique_ptr<GameObject> copy, GameObject* parent) {
    GameObject& ref = *copy;
    if (parent) {
        parent->addChildOwned(std::move(copy), parent->childCount());
    } else {
        Scene* scene = SceneManager::activeScene();
        // With no active scene the copy goes to the persistent one, so it still has an owner and
        // wakes.
        if (!scene) scene = &SceneManager::persistentScene();
        scene->adoptRoot(std::move(copy), scene->roots().size());
    }
    return ref;
}

} // namespace

GameObject& instantiate(const GameObject& original, GameObject* parent) {
    return place(original.cloneTree(), parent);
}

GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent) {
    // Posed before it wakes, so Awake already sees the final pose.
    std::unique_ptr<GameObject> copy = original.cloneTree();
    Transform* parentTransform = parent ? &parent->transform() : nullptr;
    Mat4 parentInverse = parentTransform ? parentTransform->worldToLocal() : Mat4(1.0f);
    // Turns the world position into the parent's space. Under an unrotated, unscaled parent at
    // (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0). Local scale stays that of the
    // original.
    copy->transform().setLocalPosition(Vec3(parentInverse * Vec4(position, 1.0f)));
    Quat parentRotation = parentTransform ? parentTransform->rotation() : Quat(1, 0, 0, 0);
    // Removes the parent's turn first: if the parent and the wanted rotation are both 90 degrees
    // about the same axis, the local rotation is the identity.
    copy->transform().setLocalRotation(glm::inverse(parentRotation) * rotation);
    return place(std::move(copy), parent);
}

void destroy(GameObject& object) {
    // A template belongs to whoever holds its pointer, not to a scene, so it is not queued.
    if (object.isTemplate() || !Engine::exists()) return;
    Engine::current().requestDestroy(object);
}

void destroy(Component& component) {
    if (!Engine::exists()) return;
    Engine::current().requestDestroy(component);
}

void dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    // Scenes own only roots, so passing a child moves the whole tree it belongs to.
    while (root->parent())
        root = root->parent();
    Scene* from = root->scene();
    Scene& persistent = SceneManager::persistentScene();
    // Templates and trees that are already persistent stay where they are.
    if (!from || from == &persistent) return;
    std::unique_ptr<GameObject> owned = from->detachRoot(*root);
    if (owned) persistent.adoptRoot(std::move(owned), persistent.roots().size());
}

} // namespace platform
