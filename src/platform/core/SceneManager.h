#pragma once
// Scenes by name: builders, the active scene, the persistent scene, and deferred loads.

#include "platform/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SceneManager {
public:
    /// Makes the objects of a scene and sets their fields.
    using Builder = std::function<void(Scene&)>;

    /// Registers a scene builder under a name (replacing any earlier one).
    static void registerScene(const std::string& name, Builder builder);
    /// True when a builder of that name exists.
    [[nodiscard]] static bool hasScene(const std::string& name);
    /// The names of the registered scenes, in name order.
    [[nodiscard]] static std::vector<std::string> sceneNames();
    /// Requests a load; it takes effect at the end of the frame.
    static void loadScene(const std::string& name);
    /// The scene that was loaded last; nullptr before the first load.
    [[nodiscard]] static Scene* activeScene();
    /// The scene of objects kept across loads; always loaded.
    [[nodiscard]] static Scene& persistentScene();
    /// The first object of that name or path in the active scene, then the persistent one.
    [[nodiscard]] static GameObject* find(std::string_view path, bool activeOnly = false);

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Carries out a requested load (engine only, at the end of a frame). False if the name is unknown.
    bool processPendingLoad();
    [[nodiscard]] bool hasPendingLoad() const { return pending_.has_value(); }
    /// Unloads everything (engine shutdown).
    void unloadAll();

    Scene* active() const { return active_.get(); }
    Scene& persistent() const { return *persistent_; }

private:
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::optional<std::string> pending_;
};

} // namespace platform
