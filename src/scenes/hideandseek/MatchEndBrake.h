#pragma once
// Scene dressing: once the match is over, the body it sits on stands still (nothing sets its
// velocity any more, and it would glide on for ever).

#include "platform/core/Component.h"

class MatchEndBrake : public platform::Component {
public:
    void Update() override;
};
