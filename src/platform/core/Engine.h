#pragma once
// The frame loop: one step runs input, time, physics, Start, widget pointer events, Update,
// routines, animation, LateUpdate, the end of frame (destroys, then a scene load and the new
// scene's Start) and rendering, in that order.

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Component;
class GameObject;

class Engine {
public:
    /// The fixed frame duration of headless runs.
    static constexpr float kHeadlessDeltaTime = 1.0f / 60.0f;

    /// Creates an engine and makes it the current one.
    Engine();
    /// Unloads every scene (running OnDestroy) and stops being current.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that static facades (Time, Input, SceneManager...) talk to.
    [[nodiscard]] static Engine& current();
    [[nodiscard]] static bool exists() { return current_ != nullptr; }

    /// Runs one frame of dt seconds.
    void step(float dt = kHeadlessDeltaTime);
    /// Loads a scene at once, outside a frame (start-up and tests).
    bool loadSceneNow(const std::string& name);
    /// Asks the run loop to stop after this frame.
    void quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    /// Adds a subsystem; the engine calls it at its stages every frame.
    EngineModule& addModule(std::unique_ptr<EngineModule> module);
    /// The first module of type M, or nullptr.
    template <class M> [[nodiscard]] M* module() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }

    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }

    // --- used by objects and components -----------------------------------------------
    void requestStart(Component& component);
    void requestDestroy(GameObject& object);
    void requestDestroy(Component& component);
    /// Destroys what was requested this frame (also run at the end of every step).
    void flushDestroyed();
    /// Runs one stage of every module, in the order they were added.
    void forEachModule(const std::function<void(EngineModule&)>& stage);

private:
    friend class SceneManager;
    void runStarts();
    void runUpdates(bool late);
    static void updateTree(GameObject& object, bool late);

    static inline Engine* current_ = nullptr;

    Time time_;
    Input input_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool quitRequested_ = false;
    // Declared last so scenes are torn down while everything above still exists.
    SceneManager scenes_;
};

} // namespace platform
