/*
 * Swaps the active scene on request. loadScene only notes a name; processPendingLoad later tells
 * the engine modules, destroys the old scene, runs the builder on a fresh one and finishes its
 * loading, which wakes the components. The persistent scene sits beside the active one and is left
 * alone by loads. The static functions reach the instance through the current engine.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/storage/SyncCheckpoint.h"

#include <cstdio>

namespace platform {

namespace {
SceneManager& self() { return Engine::current().scenes(); }
} // namespace

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // No builder runs for this scene, so the flag is set by hand; roots adopted here are activated
    // at once.
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::registerScene(const std::string& name, Builder builder) {
    self().builders_[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) { return self().builders_.contains(name); }

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : self().builders_)
        names.push_back(entry.first);
    return names;
}

// A second request made before the first is carried out replaces it.
void SceneManager::loadScene(const std::string& name) { self().pending_ = name; }

Scene* SceneManager::activeScene() { return Engine::exists() ? self().active_.get() : nullptr; }

Scene& SceneManager::persistentScene() { return *self().persistent_; }

GameObject* SceneManager::find(std::string_view path, bool activeOnly) {
    if (!Engine::exists()) return nullptr;
    SceneManager& s = self();
    for (Scene* scene : {s.active_.get(), s.persistent_.get()}) {
        if (!scene) continue;
        if (GameObject* hit = activeOnly ? scene->findActive(path) : scene->find(path)) return hit;
    }
    return nullptr;
}

bool SceneManager::processPendingLoad() {
    if (!pending_) return true;
    std::string name = std::move(*pending_);
    // Cleared before the load starts, so a loadScene call made by the builder or by a waking
    // component is kept for the next pass.
    pending_.reset();
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        std::fprintf(stderr, "scene \"%s\" does not exist; staying in the current scene\n", name.c_str());
        return false;
    }
    // A scene change is a moment the player may stop playing: the last save goes to the disk.
    SyncCheckpoint::requestNow();
    if (active_) {
        Scene& leaving = *active_;
        // Modules are told while the scene's objects still exist.
        Engine::current().forEachModule([&leaving](EngineModule& m) { m.sceneUnloading(leaving); });
        active_.reset();
    }
    // Made active before the builder runs, so activeScene and find already answer with the new
    // scene from inside it.
    active_ = std::make_unique<Scene>(name);
    // Copied: a builder may register scenes itself.
    Builder builder = it->second;
    builder(*active_);
    active_->finishLoading();
    return true;
}

void SceneManager::unloadAll() {
    if (Engine::exists() && active_) {
        Scene& leaving = *active_;
        Engine::current().forEachModule([&leaving](EngineModule& m) { m.sceneUnloading(leaving); });
    }
    active_.reset();
    if (Engine::exists() && persistent_) {
        Scene& leaving = *persistent_;
        Engine::current().forEachModule([&leaving](EngineModule& m) { m.sceneUnloading(leaving); });
    }
    if (persistent_) {
        persistent_.reset();
        // An empty scene takes its place, because persistent() dereferences the pointer.
        persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
        persistent_->loaded_ = true;
    }
}

} // namespace platform
