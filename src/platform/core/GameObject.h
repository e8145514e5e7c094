#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform, components and children.

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Component;
class Scene;

class GameObject : public Trackable {
public:
    /// A free-standing object: a template (no scene), until placed in one.
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    // --- activity ------------------------------------------------------------------
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    /// False if this object or any ancestor is inactive.
    [[nodiscard]] bool activeInHierarchy() const;
    /// Activates or deactivates; components get OnEnable / OnDisable (and Awake the first time).
    void setActive(bool active);

    /// The scene the object lives in; nullptr for templates.
    [[nodiscard]] Scene* scene() const { return scene_; }
    /// True for an object outside every scene: no hook ever runs on it.
    [[nodiscard]] bool isTemplate() const { return scene_ == nullptr; }
    /// True once destroy() was called on it or an ancestor.
    [[nodiscard]] bool isDestroyPending() const;

    // --- hierarchy -----------------------------------------------------------------
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject* child(std::size_t index) const;
    /// Creates a child at the end of the children.
    GameObject& createChild(std::string childName);
    /// A descendant by name or "A/B" path (active or not); nullptr when absent.
    [[nodiscard]] GameObject* find(std::string_view path) const;
    /// The first descendant (depth first, this object excluded) with that name.
    [[nodiscard]] GameObject* findDeep(std::string_view childName) const;

    // --- components ----------------------------------------------------------------
    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> [[nodiscard]] T* getComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> getComponents() const;
    /// On this object or a descendant; inactive descendants only when asked.
    template <class T> [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// A deep copy of this tree outside every scene (names, settings and components copied).
    [[nodiscard]] std::unique_ptr<GameObject> cloneTree() const;

    // --- tree surgery (instantiate, setParent) ------------------------------------------
    /// Takes ownership of a child at `index`; it wakes if this object is live.
    void addChildOwned(std::unique_ptr<GameObject> child, std::size_t index);
    /// Gives up ownership of a child; nullptr if it is not one.
    [[nodiscard]] std::unique_ptr<GameObject> detachChild(GameObject& child);

    /// Counts every change to the shape of any object tree (children, components, activity,
    /// enabled flags), so that caches built over a tree know when to look again.
    [[nodiscard]] static std::uint64_t treeVersion() { return treeVersion_; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Component;

    void attachComponent(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene* scene);
    // Brings the components of this subtree in line with activeInHierarchy after a change.
    void propagateActivation();
    // The same for one component: Awake the first time it is live, then OnEnable / OnDisable.
    void refreshComponent(Component& c);
    // Tear-down: OnDisable/OnDestroy for the whole subtree, then every handle reads null.
    void teardown();
    static void treeChanged() { ++treeVersion_; }

    static inline std::uint64_t treeVersion_ = 0;
    Transform transform_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

/// Deep-copies a tree under `parent` (nullptr: a root of the active scene); the copy is live at once.
GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
/// The same, placed at a world position and rotation.
GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);
/// Destroys an object and its children at the end of the frame.
void destroy(GameObject& object);
/// Removes a component at the end of the frame.
void destroy(Component& component);
/// Keeps a root object alive across scene loads.
void dontDestroyOnLoad(GameObject& object);

} // namespace platform

#include "platform/core/Component.h"

namespace platform {

template <class T, class... Args> T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
        component->clone_ = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    attachComponent(std::move(component));
    return ref;
}

template <class T> T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf()) return out;
    for (T* t : getComponents<T>())
        out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

/// Activates or deactivates an optional object (a scene field left unset is skipped).
inline void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

/// The same for the object of an optional transform.
inline void setActive(Transform* transform, bool active) {
    if (transform) transform->gameObject().setActive(active);
}

/// The same for the object of an optional component (a label, a button, a view cone).
template <class C>
requires std::is_base_of_v<Component, C>
void setActive(C* component, bool active) {
    if (component) component->gameObject().setActive(active);
}

} // namespace platform
