#pragma once
// Marks a track piece (no behaviour): child 0 is its end point, child 1 its body.

#include "platform/core/Component.h"

class TrackScript : public platform::Component {};
