/*
 * Works out a print's opacity from the time since it last moved and writes it into the material's
 * alpha. A move restarts the fade-in. A copied print also fades out once it has lain still for
 * kStay, then destroys its own object.
 */
#include "scenes/hideandseek/FootPrintFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

// Clearing walking_ is what lets the copy expire; a default-built print never does.
FootPrintFade::FootPrintFade(const FootPrintFade& other)
    : Component(other), color(other.color), age_(other.age_), opacity_(other.opacity_), walking_(false),
      lastPosition_(other.lastPosition_) {}

void FootPrintFade::Start() {
    lastPosition_ = transform().position();
    apply();
}

void FootPrintFade::Update() {
    const platform::Vec3 p = transform().position();
    if (p != lastPosition_) {
        // Moved on: a fresh print at the new place.
        lastPosition_ = p;
        age_ = 0.0f;
    }
    age_ += platform::Time::deltaTime();
    float o = std::min(1.0f, age_ / kFadeIn);
    if (!walking_ && age_ > kStay) {
        // At age 6.5 this gives 0.5; at 7 it reaches 0 and the print goes.
        o = std::max(0.0f, 1.0f - (age_ - kStay) / kFadeOut);
        if (o <= 0.0f) {
            platform::destroy(gameObject());
            return;
        }
    }
    if (o != opacity_) {
        opacity_ = o;
        apply();
    }
}

void FootPrintFade::apply() {
    if (auto* renderer = getComponent<platform::MeshRenderer>())
        if (const auto& material = renderer->material())
            material->color = platform::Color(color.r, color.g, color.b, color.a * opacity_);
}
