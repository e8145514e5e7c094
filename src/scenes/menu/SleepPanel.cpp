#include "scenes/menu/SleepPanel.h"

#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rooms/SleepPanelScript.h"
#include "scenes/UiFactory.h"
#include "scenes/menu/NightShade.h"

using platform::GameObject;
using platform::Vec2;

namespace {

// The switch shows what a press brings: the morning in the dark room, the night in the lit one.
constexpr const char* kLightOn = "Images/UI/light_on.png";
constexpr const char* kLightOff = "Images/UI/light_off.png";

} // namespace

SleepPanelScript& SleepPanel::build(platform::Scene& scene, GameObject& panel) {
    SleepPanelScript& sleep = panel.addComponent<SleepPanelScript>();
    sleep.lightOn = UiFactory::picture(kLightOn);
    sleep.lightOff = UiFactory::picture(kLightOff);
    // Low in the middle, between the room arrows, where a thumb finds it.
    sleep.SleepButton = &UiFactory::button(scene, panel, "SleepButton", UiFactory::kBottom,
                                           Vec2(0.0f, 170.0f), Vec2(230.0f, 230.0f), kLightOff);
    sleep.Lights = scene.find("Bedroom/Lights");
    sleep.RoomLights = scene.find("Bedroom/RoomLights");
    sleep.NightSky = scene.find("Bedroom/NightSky");
    // Without a night sky there is nothing to carry the shade, so the scene's lights are left out
    // of it.
    if (sleep.NightSky) {
        // The whole room goes dark with the night outside, not only the lamps.
        auto& shade = sleep.NightSky->addComponent<NightShade>();
        // A name that is not found, or an object without a Light, is skipped.
        for (const char* name : {"Light", "Fill Light"})
            if (GameObject* o = scene.find(name))
                if (auto* light = o->getComponent<platform::Light>()) shade.lights.emplace_back(light);
    }
    return sleep;
}
