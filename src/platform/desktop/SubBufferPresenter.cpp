#include "platform/desktop/SubBufferPresenter.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <epoxy/glx.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::create() { return nullptr; }

#else

namespace {

class GlxSubBufferPresenter : public SubBufferPresenter {
public:
    GlxSubBufferPresenter(Display* display, GLXDrawable drawable) : display_(display), drawable_(drawable) {}
    void show(const ScreenReach::Area& area) override {
        if (area.empty()) return;
        glXCopySubBufferMESA(display_, drawable_, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    }

private:
    Display* display_;
    GLXDrawable drawable_;
};

} // namespace

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::create() {
    // SDL may have made the context through EGL, without loading libGL at all: libepoxy would
    // then stop the program looking for it.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return nullptr;
    dlclose(library); // SDL still holds it
    if (!glXGetCurrentContext()) return nullptr;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return std::make_unique<GlxSubBufferPresenter>(display, drawable);
}

#endif

} // namespace platform
