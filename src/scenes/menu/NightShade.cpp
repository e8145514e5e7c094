/*
 * Enabling saves the lights' intensities and the ambient colour before dimming them, and disabling
 * writes them back; dark_ makes a repeated call do nothing, so that dimmed values are never saved
 * as the day's.
 */
#include "scenes/menu/NightShade.h"

#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

void NightShade::OnEnable() {
    if (dark_) return;
    dark_ = true;
    dayIntensity_.clear();
    for (const platform::Ref<platform::Light>& light : lights) {
        // An empty ref stores 0 to keep dayIntensity_[i] paired with lights[i].
        dayIntensity_.push_back(light ? light->intensity : 0.0f);
        if (light) light->intensity *= keep;
    }
    dayAmbient_ = platform::RenderSettings::ambientLight();
    platform::RenderSettings::setAmbientLight(nightAmbient);
}

void NightShade::OnDisable() {
    if (!dark_) return;
    dark_ = false;
    for (std::size_t i = 0; i < lights.size() && i < dayIntensity_.size(); ++i)
        if (lights[i]) lights[i]->intensity = dayIntensity_[i];
    platform::RenderSettings::setAmbientLight(dayAmbient_);
}
