#pragma once
// The base of every behaviour: lifecycle hooks, the enabled flag, waiting routines and
// delayed calls.

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace platform {

class GameObject;
class Transform;
class Collider;

class Component : public Trackable {
public:
    Component() = default;
    /// Copies the settings (the enabled flag) but none of the run-time state.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // --- lifecycle hooks, overridden as needed -------------------------------------
    /// The first time the object is active in a loaded scene.
    virtual void Awake() {}
    /// Whenever the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    /// Every frame while enabled and active.
    virtual void Update() {}
    /// Every frame after animation.
    virtual void LateUpdate() {}
    /// Whenever the component stops being enabled on an active object.
    virtual void OnDisable() {}
    /// Before the component goes away.
    virtual void OnDestroy() {}
    /// A trigger pair involving this object started to overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// A particle hit this object (or this particle system hit `other`).
    virtual void OnParticleCollision(GameObject& /*other*/) {}
    /// The pointer went down on this widget. Overriding it makes the object a press handler.
    virtual void OnPointerDown() { pointerDownIgnored_ = true; }

    // --- object access -------------------------------------------------------------
    /// The object this component is attached to.
    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    /// The transform of that object.
    [[nodiscard]] Transform& transform() const;
    /// The first component of type T on the same object.
    template <class T> [[nodiscard]] T* getComponent() const;

    /// The enabled flag; a disabled component gets no Update.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object active in its hierarchy, in a loaded scene.
    [[nodiscard]] bool isActiveAndEnabled() const;

    // --- waiting routines and delayed calls ------------------------------------------
    /// Starts a routine: it runs at once until its first wait. It ends with this component,
    /// and when the object is deactivated.
    void startRoutine(Routine routine);
    /// Ends every routine of this component.
    void stopAllRoutines();
    /// Number of routines still waiting.
    [[nodiscard]] std::size_t runningRoutineCount() const;
    /// Runs `action` after `seconds` of game time, unless this component is gone by then.
    void invokeLater(float seconds, Action action);

    /// Runs OnPointerDown; false when the component keeps the default one (not a press handler).
    [[nodiscard]] bool sendPointerDown();

    /// A deep copy made through the concrete type's copy constructor.
    [[nodiscard]] std::unique_ptr<Component> clone() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class Scheduler;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    void routineFinished(const RoutineState* state);

    GameObject* gameObject_ = nullptr;
    CloneFn clone_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false; // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool pointerDownIgnored_ = false; // set by the default OnPointerDown
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace platform

#include "platform/core/GameObject.h"

namespace platform {
template <class T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
} // namespace platform
