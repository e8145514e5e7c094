#pragma once
// Flies the home camera between its place and the view of the mini-game chooser, and shows
// or hides the chooser panel on the way.

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class MenuCameraScript : public platform::Component {
public:
    platform::Vec3 cameraOriginalPosition{0.0f, 3.3f, -13.5f};
    platform::Vec3 cameraTargetPosition{-2.6f, 4.4f, 3.3f};
    float cameraSpeed = 45.0f;

    void Update() override;
};
