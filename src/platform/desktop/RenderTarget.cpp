/*
 * Draws each frame into offscreen renderbuffers and copies it from there to the window or into
 * memory. The caller goes through bind(), its own drawing, resolve(), and then present() or
 * read(). With more than one sample there are two framebuffers, and the last two steps take the
 * single-sampled one, so they show a new frame only once resolve() has run. With one sample they
 * take the drawn buffer directly. Creating, using and destroying the buffers all need the GL
 * context to be current.
 */
#include "platform/desktop/RenderTarget.h"

#include <algorithm>
#include <cstring>

namespace platform {

RenderTarget::~RenderTarget() { releaseAll(); }

void RenderTarget::release(Buffers& b) {
    if (b.framebuffer) glDeleteFramebuffers(1, &b.framebuffer);
    if (b.color) glDeleteRenderbuffers(1, &b.color);
    if (b.depth) glDeleteRenderbuffers(1, &b.depth);
    // Zeroed names make a second release do nothing and tell bind() that there is no buffer to
    // reuse.
    b = Buffers{};
}

void RenderTarget::releaseAll() {
    release(drawn_);
    release(resolved_);
    width_ = height_ = 0;
}

// Leaves the new framebuffer bound. On failure the objects made so far stay in b, and the caller
// has to release them.
bool RenderTarget::make(Buffers& b, int width, int height, int samples, bool withDepth) {
    // Colour and depth go through the same helper because a framebuffer is complete only when its
    // attachments agree on the sample count.
    auto storage = [&](GLenum format) {
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    };
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    storage(GL_RGBA8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    if (withDepth) {
        glGenRenderbuffers(1, &b.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
        storage(GL_DEPTH24_STENCIL8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool RenderTarget::bind(int width, int height, int samples) {
    // Zero or less counts as one sample, so asking for 0 after 1 keeps the existing buffers.
    samples = std::max(1, samples);
    if (drawn_.framebuffer && width == width_ && height == height_ && samples == samples_) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer);
        return true;
    }
    releaseAll();
    bool ok = make(drawn_, width, height, samples, true);
    // The second framebuffer needs no depth, since resolve() copies colour only.
    if (ok && samples > 1) ok = make(resolved_, width, height, 1, false);
    if (!ok) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        releaseAll();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer);
    return true;
}

void RenderTarget::resolve() {
    if (!resolved_.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    // GL does not allow a blit from a multisampled buffer to scale, so both rectangles match here
    // and present() does any resizing.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::present(int windowWidth, int windowHeight) const {
    present(windowWidth, windowHeight, 0, 0, windowWidth, windowHeight);
}

void RenderTarget::present(int windowWidth, int windowHeight, int x, int y, int width, int height) const {
    const GLuint source = resolved_.framebuffer ? resolved_.framebuffer : drawn_.framebuffer;
    if (!source) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (x != 0 || y != 0 || width != windowWidth || height != windowHeight) {
        // The scissor test would limit the clear to its own rectangle. It stays off, and the
        // viewport stays at the window's size, after this call.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const bool sameSize = width == width_ && height == height_;
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> RenderTarget::read() const {
    const GLuint source = resolved_.framebuffer ? resolved_.framebuffer : drawn_.framebuffer;
    if (!source) return {};
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // Rows are packed without padding, as bottomUp is sized for. With an alignment of 8, a row 3
    // pixels wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL gives the bottom row first: with a height of 3, row 0 of the result comes from row 2 of
    // what was read.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(y) * rowBytes],
                    &bottomUp[static_cast<std::size_t>(height_ - 1 - y) * rowBytes], rowBytes);
    for (std::size_t i = 3; i < topDown.size(); i += 4)
        topDown[i] = 255;
    return topDown;
}

} // namespace platform
