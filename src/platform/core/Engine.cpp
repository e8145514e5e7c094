/*
 * Drives the frame loop and defers starting and destroying to fixed points in it. Requests for
 * either only join queues of Refs, so hooks may make them while the object trees are being walked;
 * runStarts() and flushDestroyed() work the queues off later. A component takes part in updates
 * once it is both enabled and started, and a scene load is processed after the pending destroys.
 */
#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

namespace platform {

Engine::Engine() {
    assert(current_ == nullptr && "one engine at a time");
    current_ = this;
}

Engine::~Engine() {
    // Unloading runs OnDestroy hooks, which may still call current(), so current_ is cleared last.
    scenes_.unloadAll();
    pendingStart_.clear();
    current_ = nullptr;
}

Engine& Engine::current() {
    assert(current_ && "no engine");
    return *current_;
}

EngineModule& Engine::addModule(std::unique_ptr<EngineModule> module) {
    modules_.push_back(std::move(module));
    return *modules_.back();
}

void Engine::forEachModule(const std::function<void(EngineModule&)>& stage) {
    // By index: a stage may add the first component of a new module, which grows the list.
    for (std::size_t i = 0; i < modules_.size(); ++i)
        stage(*modules_[i]);
}

void Engine::step(float dt) {
    forEachModule([](EngineModule& m) { m.pollEvents(); });
    input_.beginFrame();
    time_.advance(dt);
    forEachModule([this](EngineModule& m) { m.physics(time_.delta); });
    runStarts();
    forEachModule([](EngineModule& m) { m.beforeUpdate(); });
    runUpdates(false);
    scheduler_.run(time_.now);
    forEachModule([this](EngineModule& m) { m.animate(time_.delta); });
    runUpdates(true);
    flushDestroyed();
    // Read before the load is processed, so the extra pass below needs both a waiting load and a
    // true result.
    const bool loading = scenes_.hasPendingLoad();
    if (scenes_.processPendingLoad() && loading) {
        // A new scene's first frame is drawn (and inspected) only once its components have
        // set it up, not as the builder left it.
        runStarts();
    }
    forEachModule([](EngineModule& m) { m.render(); });
}

// Start is not run here; the new scene's components get it in the next step().
bool Engine::loadSceneNow(const std::string& name) {
    SceneManager::loadScene(name);
    flushDestroyed();
    return scenes_.processPendingLoad();
}

void Engine::requestStart(Component& component) { pendingStart_.emplace_back(&component); }

void Engine::requestDestroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

// No pending flag here: a component requested twice is queued twice, and flushDestroyed() skips a
// Ref that no longer resolves.
void Engine::requestDestroy(Component& component) { destroyComponents_.emplace_back(&component); }

void Engine::flushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taking the list out lets hooks queue more without disturbing this loop; components they
        // add wait for the next round.
        std::vector<Ref<Component>> components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            c->stopAllRoutines();
            c->endLife();
            GameObject::treeChanged();
            // Erasing frees the component, so c must not be used afterwards.
            std::erase_if(owner.components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<Ref<GameObject>> objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<GameObject>& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            o->teardown();
            if (GameObject* parent = o->parent()) {
                parent->detachChild(*o).reset();
            } else if (Scene* scene = o->scene()) {
                scene->detachRoot(*o).reset();
            }
        }
    }
}

void Engine::runStarts() {
    // Components that wake during a Start get theirs in the same pass.
    std::vector<Ref<Component>> waiting;
    // Start may append to the queue, so the size is read anew each time and entries are reached by
    // index. With A disabled and B's Start queueing an enabled C, B and C start now and A stays
    // queued.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_) continue;
        if (!c->enabledNotified_) {
            waiting.push_back(pendingStart_[i]);
            continue;
        }
        // Set before the call, so a second entry for the same component is skipped.
        c->started_ = true;
        c->Start();
    }
    pendingStart_ = std::move(waiting);
}

void Engine::runUpdates(bool late) {
    Scene* active = scenes_.active();
    for (Scene* scene : {active, &scenes_.persistent()}) {
        if (!scene) continue;
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            updateTree(*scene->roots_[i], late);
    }
}

void Engine::updateTree(GameObject& object, bool late) {
    if (!object.activeSelf_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        // A component that wakes during Update has had no Start yet, so its first Update comes
        // next frame.
        if (!c->enabledNotified_ || !c->started_) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        updateTree(*object.children_[i], late);
}

} // namespace platform
