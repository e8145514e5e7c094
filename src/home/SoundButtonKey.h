#pragma once
// The M key: the same sound switch as the home screen's speaker, in every scene. It sits on the
// sound registry's object, which lives for the whole process.

#include "platform/core/Component.h"

class SoundButtonKey : public platform::Component {
public:
    void Update() override;
};
