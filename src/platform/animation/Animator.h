#pragma once
// The animation state machine of a model: named states, each a clip, played by name.
//
// Playback advances in the engine's animation stage (after routines, before LateUpdate):
// the tracks are written into the targets' local transforms and every event whose moment
// the playback passed in that frame is sent, in time order.
//
// Event handlers are plain callables registered by name on the animator. A component that
// registers one passes itself as the owner: the handler is then skipped (and forgotten) once
// that component is gone, so a handler never outlives what it captured, and registering the
// same name again from the same owner replaces the earlier handler (safe to do in OnEnable).
// Several handlers may share a name; they run in the order registered. An event whose name
// has no handler is ignored.

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AnimationSystem;

class Animator : public Component {
public:
    /// A handler that reads the event's text argument.
    using TextHandler = std::function<void(const std::string& argument)>;
    /// A handler that ignores the text argument.
    using PlainHandler = std::function<void()>;

    Animator() = default;
    /// Copies the states, the default state and the speed; playback and handlers start afresh.
    Animator(const Animator& other);

    /// Playback rate: 1 is normal, 0 pauses; a negative rate counts as 0.
    float speed = 1.0f;

    // --- states -------------------------------------------------------------------------
    /// Adds a state (or replaces the clip of an existing one; a running playback keeps its clip).
    void addState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    void addState(const std::string& name, AnimationClip clip);
    [[nodiscard]] bool hasState(const std::string& name) const { return states_.contains(name); }
    /// The state played when the animator is first enabled with nothing playing.
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    [[nodiscard]] const std::string& defaultState() const { return defaultState_; }

    // --- playback -----------------------------------------------------------------------
    /// Plays a state: the one already playing goes on; any other (or a finished one) starts
    /// from its beginning. An unknown name leaves everything as it is, with a message.
    void play(const std::string& name);
    /// The state last played; "" before the first.
    [[nodiscard]] const std::string& currentStateName() const { return state_; }
    /// Its clip; nullptr before the first play.
    [[nodiscard]] const AnimationClip* currentClip() const { return clip_.get(); }
    /// Seconds into the current pass of the clip.
    [[nodiscard]] float currentTime() const { return time_; }
    /// currentTime as a fraction of the clip's length (0..1).
    [[nodiscard]] float normalizedTime() const;
    /// True while a state runs; false before the first play and once a non-looping clip ended.
    [[nodiscard]] bool isPlaying() const { return playing_; }
    /// Advances by dt seconds (times speed), poses the targets and sends the events passed.
    /// The engine calls it in the animation stage; tests may call it directly.
    void update(float dt);

    // --- events -------------------------------------------------------------------------
    /// Registers a handler that lives as long as the animator (it must capture a Ref or
    /// plain values only, never a raw pointer to a component).
    void registerHandler(const std::string& name, TextHandler handler);
    void registerHandler(const std::string& name, PlainHandler handler);
    /// Registers a handler bound to `owner`'s life; replaces an earlier one of the same owner and name.
    void registerHandler(const std::string& name, const Component& owner, TextHandler handler);
    void registerHandler(const std::string& name, const Component& owner, PlainHandler handler);
    /// Forgets every handler of `owner`.
    void unregisterHandlers(const Component& owner);
    /// Forgets every handler of that name.
    void unregisterHandler(const std::string& name);
    /// True when a live handler of that name exists.
    [[nodiscard]] bool hasHandler(const std::string& name) const;
    /// Calls the handlers of `name` now, as an event of a clip would.
    void sendEvent(const std::string& name, const std::string& argument = {});

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct HandlerEntry {
        std::string name;
        bool owned = false;
        const Component* ownerKey = nullptr;
        Ref<const Component> owner;
        TextHandler call;
        [[nodiscard]] bool live() const { return !owned || owner; }
    };

    void addHandler(HandlerEntry entry);
    void pruneHandlers();
    // Moves the playback on by `step` seconds and collects the events passed.
    void advance(const AnimationClip& clip, float step, std::vector<const AnimationEvent*>& fired);
    void applyPose(const AnimationClip& clip);
    GameObject* target(const AnimationClip& clip, std::size_t track);
    void leaveSystem();

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states_;
    std::string defaultState_;

    std::string state_;
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<GameObject>> targets_; // per track of clip_, resolved at play
    float time_ = 0.0f;
    bool playing_ = false;
    bool fresh_ = false;      // nothing of this playback has advanced yet: events at 0 are due
    unsigned playSerial_ = 0; // grows with every play that starts a state

    std::vector<HandlerEntry> handlers_;
    Ref<AnimationSystem> system_;
};

} // namespace platform
