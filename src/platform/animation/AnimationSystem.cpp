/*
 * Keeps the list of animators that advance each frame. Entries are Refs, so an animator that is
 * gone reads as null, and such blanks are erased only when no walk over the list is under way.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <memory>

namespace platform {

AnimationSystem& AnimationSystem::of(Engine& engine) {
    if (auto* existing = engine.module<AnimationSystem>()) return *existing;
    return static_cast<AnimationSystem&>(engine.addModule(std::make_unique<AnimationSystem>()));
}

void AnimationSystem::add(Animator& animator) {
    for (const Ref<Animator>& a : animators_)
        if (a.get() == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimationSystem::remove(const Animator& animator) {
    for (Ref<Animator>& a : animators_)
        if (a.get() == &animator) a.reset();
    // Erasing during animate's walk would shift later entries under its index and leave its count
    // past the end.
    if (!animating_) std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

std::vector<Animator*> AnimationSystem::animators() const {
    std::vector<Animator*> out;
    for (const Ref<Animator>& a : animators_)
        if (Animator* animator = a.get()) out.push_back(animator);
    return out;
}

void AnimationSystem::animate(float dt) {
    animating_ = true;
    // Animators added by an event handler wait for the next frame.
    const std::size_t count = animators_.size();
    // Walked by index, because an add from an event handler may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (animator && animator->isActiveAndEnabled()) animator->update(dt);
    }
    animating_ = false;
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

} // namespace platform
