/*
 * Connects a component to its owner and to the engine. Changes of the enabled flag go to the
 * owning GameObject, which decides which hooks run, while routines are shared between the
 * component's own list and the scheduler.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

// The copy has no owner, and clone_ stays null until cloneTree fills it in.
Component::Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject::treeChanged();
    if (gameObject_) gameObject_->refreshComponent(*this);
}

// Reports the last notification, so it is already true inside OnEnable and already false inside
// OnDisable.
bool Component::isActiveAndEnabled() const { return enabledNotified_; }

void Component::startRoutine(Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !Engine::exists()) {
        // Nothing may run on an inactive object; the frame is freed at once.
        handle.destroy();
        return;
    }
    auto state = std::make_shared<RoutineState>(handle, this);
    routines_.push_back(state);
    Engine::current().scheduler().watch(state);
    // The local pointer keeps the state alive if the routine calls stopAllRoutines during this
    // first run.
    state->resume();
    if (state->done()) routineFinished(state.get());
}

void Component::stopAllRoutines() {
    // Freed after the swap, so a routine that stops routines from inside itself is not
    // destroyed while it runs.
    std::vector<std::shared_ptr<RoutineState>> stopped;
    stopped.swap(routines_);
}

std::size_t Component::runningRoutineCount() const { return routines_.size(); }

void Component::invokeLater(float seconds, Action action) {
    if (!Engine::exists() || !action) return;
    // The due time is absolute: 2.5 seconds requested at 10.0 is due at 12.5.
    Engine::current().scheduler().callLater(lifeToken(), Time::timeAsDouble() + seconds, std::move(action));
}

void Component::routineFinished(const RoutineState* state) {
    std::erase_if(routines_, [state](const std::shared_ptr<RoutineState>& r) { return r.get() == state; });
}

bool Component::sendPointerDown() {
    // Still false after the call means that an override ran and did not call the base.
    pointerDownIgnored_ = false;
    OnPointerDown();
    return !pointerDownIgnored_;
}

std::unique_ptr<Component> Component::clone() const { return clone_ ? clone_(*this) : nullptr; }

} // namespace platform
