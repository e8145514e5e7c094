/*
 * Plays one clip at a time and turns elapsed time into poses and event calls. play picks the clip
 * and rewinds it; each update then moves the time on, writes the pose and only then sends the
 * collected events, so handlers see the new pose. Enabling joins the animation stage, and
 * disabling or destroying leaves it.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {
// A looping clip far shorter than a frame would otherwise replay its events without end.
constexpr int kMaxPassesPerFrame = 64;
} // namespace

// The current state and the cached targets are left out, so the copy finds targets under its own
// object and OnEnable can start its default state.
Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), states_(other.states_), defaultState_(other.defaultState_) {}

void Animator::addState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        std::fprintf(stderr, "animator: state \"%s\" has no clip and was left out\n", name.c_str());
        return;
    }
    states_[name] = std::move(clip);
}

void Animator::addState(const std::string& name, AnimationClip clip) {
    addState(name, std::make_shared<const AnimationClip>(std::move(clip)));
}

float Animator::normalizedTime() const {
    if (!clip_) return 0.0f;
    // Without a length there is nothing to divide by: 0 while still playing, 1 once over.
    if (clip_->length() <= 0.0f) return playing_ ? 0.0f : 1.0f;
    return clamp01(time_ / clip_->length());
}

void Animator::play(const std::string& name) {
    auto it = states_.find(name);
    if (it == states_.end()) {
        std::fprintf(stderr, "animator on \"%s\": no state named \"%s\"\n", gameObject().name.c_str(),
                     name.c_str());
        return;
    }
    // A finished clip has playing_ false, so playing its name again restarts it.
    if (playing_ && state_ == name) return;
    state_ = name;
    clip_ = it->second;
    time_ = 0.0f;
    playing_ = true;
    fresh_ = true;
    ++playSerial_;
    // Sized to the new clip's tracks; a track that finds no object stays empty and is tried again
    // at each pose.
    targets_.assign(clip_->tracks().size(), Ref<GameObject>());
    for (std::size_t i = 0; i < targets_.size(); ++i)
        (void)target(*clip_, i);
}

void Animator::update(float dt) {
    if (!playing_ || !clip_) return;
    // Held here so that a handler that plays another state cannot free the events being sent.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    float step = dt * speed;
    // The negated test also catches NaN. A step of 0 still poses the targets, and on a fresh
    // playback still sends the events at 0.
    if (!(step > 0.0f) || !std::isfinite(step)) step = 0.0f;

    std::vector<const AnimationEvent*> fired;
    advance(*clip, step, fired);
    applyPose(*clip);
    if (fired.empty()) return;

    const unsigned serial = playSerial_;
    // update may be called directly on an animator that is not enabled; only a change from live to
    // not live ends the events.
    const bool wasLive = isActiveAndEnabled();
    // A handler may destroy this animator, so self is tested before any member is read again.
    const Ref<Animator> self(this);
    for (const AnimationEvent* event : fired) {
        sendEvent(event->handler, event->argument);
        // A handler that started another state, or stopped this animator, ends this frame's events.
        if (!self || playSerial_ != serial || (wasLive && !isActiveAndEnabled())) return;
    }
}

void Animator::advance(const AnimationClip& clip, float step, std::vector<const AnimationEvent*>& fired) {
    const float length = clip.length();
    // Collects the events in (from, to], or [from, to] at the start of a pass.
    auto collect = [&](float from, float to, bool fromIncluded) {
        for (const AnimationEvent& e : clip.events()) {
            const float t = clip.firingTime(e);
            if ((fromIncluded ? t >= from : t > from) && t <= to) fired.push_back(&e);
        }
    };
    // Only the first advance after play includes its starting moment; later ones leave it out,
    // since an event exactly at time_ was already sent.
    bool fromIncluded = fresh_;
    fresh_ = false;
    float from = time_;
    float to = time_ + step;

    // Over at once: events at 0 are sent, and update still applies the pose afterwards.
    if (length <= 0.0f) {
        if (fromIncluded) collect(0.0f, 0.0f, true);
        time_ = 0.0f;
        playing_ = false;
        return;
    }
    if (!clip.isLooping()) {
        if (to >= length) {
            to = length;
            playing_ = false;
        }
        collect(from, to, fromIncluded);
        time_ = to;
        return;
    }
    // With length 1, time_ 0.9 and step 1.3, to is 2.2: the loop collects (0.9, 1] and [0, 1], the
    // call below it collects [0, 0.2], and time_ ends at about 0.2.
    for (int pass = 0; to >= length; ++pass) {
        collect(from, length, fromIncluded);
        to -= length;
        from = 0.0f;
        fromIncluded = true;
        if (pass + 1 == kMaxPassesPerFrame) {
            // The passes left over are skipped without their events; only the position within the
            // clip is kept.
            to = std::fmod(to, length);
            break;
        }
    }
    collect(from, to, fromIncluded);
    time_ = to;
}

void Animator::applyPose(const AnimationClip& clip) {
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (GameObject* object = target(clip, i)) tracks[i].apply(object->transform(), time_);
}

GameObject* Animator::target(const AnimationClip& clip, std::size_t track) {
    if (track >= targets_.size()) return nullptr;
    if (GameObject* cached = targets_[track].get()) return cached;
    // Not found yet, or gone since: look again, so that a replacement of the same path is used.
    const std::string& path = clip.tracks()[track].path;
    // An empty path means the animator's own object.
    GameObject* found = path.empty() ? &gameObject() : gameObject().find(path);
    targets_[track] = found;
    return found;
}

// --- events ---------------------------------------------------------------------------------

void Animator::registerHandler(const std::string& name, TextHandler handler) {
    if (!handler) return;
    // Without an owner the entry stays live until unregisterHandler removes it, and registering
    // the name again adds a second entry.
    addHandler(HandlerEntry{name, false, nullptr, {}, std::move(handler)});
}

void Animator::registerHandler(const std::string& name, PlainHandler handler) {
    // Tested before wrapping, because the lambda makes a non-empty TextHandler even around an
    // empty h.
    if (!handler) return;
    registerHandler(name, TextHandler([h = std::move(handler)](const std::string&) { h(); }));
}

void Animator::registerHandler(const std::string& name, const Component& owner, TextHandler handler) {
    if (!handler) return;
    addHandler(HandlerEntry{name, true, &owner, Ref<const Component>(&owner), std::move(handler)});
}

void Animator::registerHandler(const std::string& name, const Component& owner, PlainHandler handler) {
    if (!handler) return;
    registerHandler(name, owner, TextHandler([h = std::move(handler)](const std::string&) { h(); }));
}

void Animator::addHandler(HandlerEntry entry) {
    // Dead entries go first: a new component may sit at the address of a gone one, and its handler
    // would then land in an entry whose owner is dead and never run.
    pruneHandlers();
    if (entry.owned) {
        for (HandlerEntry& h : handlers_) {
            if (h.owned && h.ownerKey == entry.ownerKey && h.name == entry.name) {
                // Replaced in place, so the handler keeps its turn in the calling order.
                h.call = std::move(entry.call);
                return;
            }
        }
    }
    handlers_.push_back(std::move(entry));
}

void Animator::pruneHandlers() {
    std::erase_if(handlers_, [](const HandlerEntry& h) { return !h.live(); });
}

void Animator::unregisterHandlers(const Component& owner) {
    std::erase_if(handlers_,
                  [&](const HandlerEntry& h) { return !h.live() || (h.owned && h.ownerKey == &owner); });
}

void Animator::unregisterHandler(const std::string& name) {
    std::erase_if(handlers_, [&](const HandlerEntry& h) { return !h.live() || h.name == name; });
}

bool Animator::hasHandler(const std::string& name) const {
    for (const HandlerEntry& h : handlers_)
        if (h.name == name && h.live()) return true;
    return false;
}

void Animator::sendEvent(const std::string& name, const std::string& argument) {
    // A snapshot: handlers may register or unregister handlers while they run.
    std::vector<HandlerEntry> due;
    for (const HandlerEntry& h : handlers_)
        if (h.name == name && h.live()) due.push_back(h);
    // Tested again, as an earlier handler may have destroyed this one's owner. A handler
    // unregistered meanwhile still gets this call from its copy.
    for (const HandlerEntry& h : due)
        if (h.live()) h.call(argument);
}

// --- the animation stage ------------------------------------------------------------------

void Animator::OnEnable() {
    if (Engine::exists()) {
        AnimationSystem& system = AnimationSystem::of(Engine::current());
        system.add(*this);
        system_ = &system;
    }
    // Disabling keeps state_ and time_, so enabling again goes on from there and does not restart
    // the default state.
    if (state_.empty() && !defaultState_.empty()) play(defaultState_);
}

void Animator::OnDisable() { leaveSystem(); }

void Animator::OnDestroy() { leaveSystem(); }

void Animator::leaveSystem() {
    if (AnimationSystem* system = system_.get()) system->remove(*this);
    // After the reset, a second call, such as OnDestroy following OnDisable, does nothing.
    system_.reset();
}

} // namespace platform
