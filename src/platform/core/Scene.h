#pragma once
// A scene: the root objects it owns, the templates its builder made, and whether it is loaded.

#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Tears every object down (OnDisable, OnDestroy) before freeing it.
    ~Scene();

    [[nodiscard]] const std::string& name() const { return name_; }
    /// True once the builder has run and the objects have woken.
    [[nodiscard]] bool isLoaded() const { return loaded_; }

    /// Creates an object at the end of the roots, or as the last child of `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// Creates a template owned by this scene: outside the hierarchy, no hook runs on it.
    GameObject& createTemplate(std::string name);

    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// The first object (depth first) of that name or "Parent/Child" path, active or not.
    [[nodiscard]] GameObject* find(std::string_view path) const;
    /// The same, among objects active in the hierarchy only.
    [[nodiscard]] GameObject* findActive(std::string_view path) const;

    // --- tree surgery (instantiate, setParent, dontDestroyOnLoad) --------------------
    /// Takes ownership of a root at `index`; it wakes if the scene is loaded.
    void adoptRoot(std::unique_ptr<GameObject> object, std::size_t index);
    /// Gives up ownership of a root; nullptr if it is not one.
    [[nodiscard]] std::unique_ptr<GameObject> detachRoot(GameObject& object);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    // Marks the scene loaded and wakes what the builder made, in creation order.
    void finishLoading();

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<Ref<Component>> addedWhileBuilding_;
};

} // namespace platform
