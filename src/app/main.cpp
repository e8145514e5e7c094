#include "platform/core/Engine.h"

int main() {
    platform::Engine engine;
    engine.step();
    return 0;
}
