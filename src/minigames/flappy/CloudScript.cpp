/*
 * Moves the cloud a frame-rate independent step and then checks its distance, destroying it beyond
 * the limit.
 */
#include "minigames/flappy/CloudScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void CloudScript::Update() {
    platform::Transform& t = transform();
    t.translate(t.forward() * (kSpeed * platform::Time::deltaTime()));
    const platform::GameObject* parent = gameObject().parent();
    // A cloud without a parent is measured from the world origin.
    const platform::Vec3 origin = parent ? parent->transform().position() : platform::Vec3(0.0f);
    if (glm::length(t.position() - origin) > maxDistance) platform::destroy(gameObject());
}
