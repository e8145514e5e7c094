#pragma once
// The waypoint walk the train and its camera rig share. The route is [P0, E1, E2, E3, ...]:
// the walker goes P0, E1, E2; at E2 the two entries behind it go and the index becomes 0,
// which is E2 itself; and so on at every second piece end.

#include "platform/math/Math.h"

#include <vector>

class Waypoints {
public:
    /// The walker has reached route[index]: moves the index on. True when the two entries
    /// behind it were removed (the two pieces behind may go with them).
    static bool passBehind(std::vector<platform::Vec3>& route, int& index) {
        if (index == 0 || index % 2 == 1) {
            index += 1;
            return false;
        }
        route.erase(route.begin() + (index - 1));
        route.erase(route.begin() + (index - 2));
        index = 0;
        return true;
    }
};
