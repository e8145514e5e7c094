/*
 * Writes the bar's fill as a percentage each frame and loads the home scene when told to.
 */
#include "home/LoadingScript.h"

#include "platform/core/SceneManager.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string LoadingScript::textFor(float fill) {
    // A fill of 0.125 gives 12.5 and reads 12%, while 0.375 gives 37.5 and reads 38%.
    const auto percent = static_cast<long>(platform::roundToEven(static_cast<double>(fill * 100.0f)));
    return "Loading: " + std::to_string(percent) + "%";
}

void LoadingScript::LateUpdate() {
    if (FullImage && LoadingText) LoadingText->text = textFor(FullImage->fillAmount());
}

void LoadingScript::LoadScence() { platform::SceneManager::loadScene("Menu"); }
