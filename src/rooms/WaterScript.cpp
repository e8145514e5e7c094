/*
 * Registers the first water jet as the shared instance.
 */
#include "rooms/WaterScript.h"

void WaterScript::Start() {
    if (!Instance) Instance = this;
}
