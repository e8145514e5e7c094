#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

namespace platform {

void BrowserLoop::run(Frame frame, Done done) {
    frame_ = std::move(frame);
    done_ = std::move(done);
    // 0: at the display's refresh; false: return now instead of unwinding main's stack.
    emscripten_set_main_loop(&BrowserLoop::tick, 0, false);
}

void BrowserLoop::halt() {
    emscripten_cancel_main_loop();
    frame_ = nullptr;
    done_ = nullptr;
}

void BrowserLoop::tick() {
    if (frame_ && frame_()) return;
    emscripten_cancel_main_loop();
    frame_ = nullptr;
    if (Done done = std::move(done_)) done();
}

} // namespace platform
