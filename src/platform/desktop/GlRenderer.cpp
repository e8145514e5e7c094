/*
 * Draws one engine frame along one of two routes chosen in render(): straight into the window's
 * framebuffer, or into an offscreen target that is resolved and then copied over. Both routes meet
 * in drawPasses(), which gathers the overlay triangles first, settles which area has to be
 * redrawn, draws the backdrop or the world there, and flushes the overlay on top. hasFrame_ links
 * the routes to screenshots: drawFrame() sets it, a frame drawn directly into the window clears
 * it, and saveFrame() draws again when it is not set. After detach() a null gl_ makes the drawing
 * calls return early.
 */
#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/PngWriter.h"
#include "platform/desktop/RenderTarget.h"
#include "platform/desktop/SubBufferPresenter.h"
#include "platform/desktop/WindowViewport.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <iostream>
#include <string_view>

namespace platform {

namespace {

// Searches for the names as substrings, because drivers add details such as CPU features around
// them. The match is case-sensitive, and a null string, as when no context is current, counts as
// hardware.
bool isSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    const std::string_view n(name);
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "SWR", "Software"})
        if (n.find(soft) != std::string_view::npos) return true;
    return false;
}

} // namespace

GlRenderer::GlRenderer(SDL_Window* window, void* context, int samples)
    : window_(window), context_(context), samples_(std::max(1, samples)) {}

std::unique_ptr<GlRenderer> GlRenderer::create(Engine& engine, SDL_Window* window, void* context, int samples,
                                               std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window, context, samples));
    renderer->gl_ = GlResources::create(error);
    if (!renderer->gl_) return nullptr;
    // Starts at 1 so that a failed query, which leaves it untouched, simply turns smoothing off.
    // With 8 samples asked for and a driver limit of 4, the clamp gives 4.
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    renderer->samples_ = std::clamp(renderer->samples_, 1, std::max(1, static_cast<int>(maxSamples)));
    // A software rasteriser pays for every sample: smooth edges would cost the frame rate.
    if (isSoftwareRenderer()) {
        // One sample is also what windowTakesFrames() demands, so the presenter's partial frames
        // depend on this line.
        renderer->samples_ = 1;
        renderer->presenter_ = SubBufferPresenter::create();
    }
    renderer->target_ = std::make_unique<RenderTarget>();
    renderer->world_ = std::make_unique<WorldPass>(*renderer->gl_);
    renderer->ui_ = std::make_unique<UiPass>(*renderer->gl_);
    renderer->ads_ = std::make_unique<AdOverlayPass>(*renderer->gl_, engine);
    return renderer;
}

GlRenderer::~GlRenderer() {
    // The engine went first: the window and its context still exist.
    detach();
}

void GlRenderer::detach() {
    // Makes a second call harmless: the destructor calls detach() again after the window may
    // already have done so.
    if (!gl_) return;
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // The passes were built on *gl_, so they go before it, and all of it while the context is
    // current.
    ads_.reset();
    ui_.reset();
    world_.reset();
    target_.reset();
    gl_.reset();
    window_ = nullptr;
    context_ = nullptr;
}

bool GlRenderer::drawFrame() {
    if (!gl_) return false;
    const int width = Screen::width();
    const int height = Screen::height();
    if (!target_->bind(width, height, samples_)) {
        if (samples_ > 1) {
            std::cerr << "pawhouse: the driver has no " << samples_
                      << "x multisampled target; edges stay sharp\n";
            // Lowered for good, so later frames ask for the plain target at once and the message
            // appears a single time.
            samples_ = 1;
        }
        if (!target_->bind(width, height, samples_)) {
            if (!reportedGlError_) std::cerr << "pawhouse: the driver cannot make the offscreen frame\n";
            reportedGlError_ = true;
            return false;
        }
    }
    // A whole, offscreen frame also makes drawPasses() forget the kept one, so the next partial
    // frame in the window starts from a full redraw.
    drawPasses(width, height, false);
    target_->resolve();
    hasFrame_ = true;
    return true;
}

ScreenReach::Area GlRenderer::drawPasses(int width, int height, bool partial) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    SpriteBatch& overlay = *gl_->overlay;
    // One unit is one pixel with the origin at the bottom left, as in glScissor, so the area's
    // corners can be used directly for dropOutside() below.
    overlay.begin(glm::ortho(0.0f, w, 0.0f, h));
    // A picture over the whole frame hides the world: it is not drawn at all.
    const bool backdrop = ui_->gather(width, height);
    ads_->gather(width, height);
    KeptFrame::World world;
    if (backdrop) {
        world_->skip();
        // On the first backdrop frame the window still shows the world, so everything counts as
        // changed even if the backdrop itself did not.
        world.whole = ui_->stats().backdropRedrawn || !backdropBefore_;
    } else {
        world = world_->prepare(width, height);
        // The reverse case: after a backdrop frame the window holds none of the world, so
        // redrawing just its moving things would leave the picture behind.
        world.whole = world.whole || backdropBefore_;
    }
    backdropBefore_ = backdrop;
    const ScreenReach::Area whole{0, 0, width, height};
    ScreenReach::Area area = whole;
    if (partial)
        area = kept_.change(
            width, height, world,
            {overlay.vertices(), overlay.ranges(), overlay.viewProjection(), gl_->freshTextures()});
    else
        kept_.forget();
    if (backdrop)
        ui_->drawBackdrop(width, height, area);
    else
        world_->draw(width, height, area);

    glViewport(0, 0, width, height);
    KeptFrame::limitTo(area, width, height);
    if (!(area == whole))
        overlay.dropOutside(Vec2(static_cast<float>(area.x0), static_cast<float>(area.y0)),
                            Vec2(static_cast<float>(area.x1), static_cast<float>(area.y1)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: alpha 0.5 over 1 gives 0.5 +
    // 1 × 0.5 = 1, while GL_SRC_ALPHA for both would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay.flush();
    // The scissor also limits clears and framebuffer copies, so it must not outlive this frame's
    // drawing.
    glDisable(GL_SCISSOR_TEST);
    // Has to follow the flush, since the caches may let go of textures and meshes here.
    gl_->endFrame();
    stats_.world = world_->stats();
    stats_.ui = ui_->stats();
    stats_.adOverlay = ads_->drewOverlay();
    stats_.adBanner = ads_->drewBanner();
    stats_.meshUploads = gl_->meshes.uploadCount();
    stats_.redrawnPixels = area.pixels();
    // glGetError() runs each frame, even once an error was reported, so old flags do not pile up.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR && !reportedGlError_) {
        std::cerr << "pawhouse: OpenGL reported error 0x" << std::hex << e << std::dec << " while drawing\n";
        reportedGlError_ = true;
    }
    return area;
}

bool GlRenderer::windowTakesFrames(int width, int height) {
    // Without smoothing the frame can go straight into the window, saving a copy of every
    // pixel; the window must then have the depth the offscreen frame has.
    if (samples_ != 1 || width != Screen::width() || height != Screen::height()) return false;
    // Asked once and remembered. A failed query is stored as 0, which keeps frames on the
    // offscreen route from then on.
    if (windowDepthBits_ < 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint bits = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &bits);
        windowDepthBits_ = glGetError() == GL_NO_ERROR ? bits : 0;
    }
    return windowDepthBits_ >= 24;
}

void GlRenderer::render() {
    if (!shown_ || !gl_) return;
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    const WindowViewport area = WindowViewport::fit(w, h);
    if (area.fills(w, h) && windowTakesFrames(w, h)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const bool partial = presenter_ && partialFrames_;
        const ScreenReach::Area drawn = drawPasses(w, h, partial);
        hasFrame_ = false; // a screenshot draws the frame again, offscreen
        if (partial) {
            // Never swapped, the back buffer keeps the frame for the next one to build on.
            presenter_->show(drawn);
            lastSwapEnd_ = SDL_GetPerformanceCounter();
            ++framesShown_;
            return;
        }
    } else {
        // Without a frame there is no swap and framesShown_ does not advance.
        if (!drawFrame()) return;
        target_->present(w, h, area.x, area.y, area.width, area.height);
    }
    SDL_GL_SwapWindow(window_);
    lastSwapEnd_ = SDL_GetPerformanceCounter();
    ++framesShown_;
}

std::vector<std::uint8_t> GlRenderer::readFrame(int& width, int& height) const {
    width = height = 0;
    if (!gl_ || !hasFrame_) return {};
    width = target_->width();
    height = target_->height();
    return target_->read();
}

bool GlRenderer::saveFrame(const std::string& file, std::string& error) {
    if (!attached()) {
        error = "there is no renderer to take the picture from";
        return false;
    }
    if (!hasFrame() && !drawFrame()) {
        error = "no frame could be drawn";
        return false;
    }
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> pixels = readFrame(width, height);
    return PngWriter::write(file, width, height, pixels, error);
}

} // namespace platform
