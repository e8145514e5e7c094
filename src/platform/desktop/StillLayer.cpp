/*
 * Keeps an image of the still part of a view and copies it into a target framebuffer. aimAt comes
 * first: it picks a depth format equal to the target's, without which the layer serves nothing.
 * The caller then asks holds, holdsPartOf or changedArea whether the image is still good, calls
 * beginDrawing and draws when it is not, and calls copy. The first copy that carries depth doubles
 * as a test, and a target that fails it is remembered and turned down from then on.
 */
#include "platform/desktop/StillLayer.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

StillLayer::~StillLayer() { release(); }

// The target, its depth format and the refused list survive, so beginDrawing can make new images
// for the same target. The next copy must prove itself again.
void StillLayer::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    setting_ = Setting{};
    copyChecked_ = false;
    entries_.clear();
    filled_ = false;
}

// Equal counts make the one-way test in holdsPartOf a test for the same set, given that a source
// appears once in each list.
bool StillLayer::holds(const Setting& setting, const std::vector<Entry>& entries) const {
    return entries.size() == entries_.size() && holdsPartOf(setting, entries);
}

bool StillLayer::holdsPartOf(const Setting& setting, const std::vector<Entry>& still) const {
    if (!filled_ || !(setting == setting_) || entries_.size() > still.size()) return false;
    std::unordered_map<const void*, const StillnessTracker::Look*> now;
    now.reserve(still.size());
    for (const Entry& e : still)
        now.emplace(e.source, &e.look);
    for (const Entry& e : entries_) {
        const auto it = now.find(e.source);
        if (it == now.end() || !(*it->second == e.look)) return false;
    }
    return true;
}

// Looks both ways: a mesh that moved adds its old area, where it must vanish, and its new one,
// where it must appear. One that left adds only the old, one that came only the new.
std::optional<ScreenReach::Area> StillLayer::changedArea(const Setting& setting,
                                                         const std::vector<Entry>& still) const {
    if (!filled_ || !(setting == setting_)) return std::nullopt;
    auto lookUp = [](const std::vector<Entry>& entries) {
        std::unordered_map<const void*, const Entry*> at;
        at.reserve(entries.size());
        for (const Entry& e : entries)
            at.emplace(e.source, &e);
        return at;
    };
    const auto held = lookUp(entries_);
    const auto wanted = lookUp(still);
    ScreenReach::Area area;
    auto differ = [](const Entry& e, const std::unordered_map<const void*, const Entry*>& other) {
        const auto it = other.find(e.source);
        return it == other.end() || !(it->second->look == e.look);
    };
    for (const Entry& e : entries_)
        if (differ(e, wanted)) area = area.joined(e.area);
    for (const Entry& e : still)
        if (differ(e, held)) area = area.joined(e.area);
    return area;
}

// Leaves `framebuffer` bound. Framebuffer 0 names its buffers GL_DEPTH and GL_STENCIL, others use
// the attachment points.
GLenum StillLayer::depthFormatOf(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool window = framebuffer == 0;
    // Asking the size of an absent attachment is a GL error, so its type is asked first. An error
    // gives 0, which for the depth size ends as no usable format.
    auto query = [](GLenum attachment, GLenum what) {
        GLint type = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        GLint value = 0;
        if (type != GL_NONE) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &value);
        return glGetError() == GL_NO_ERROR ? value : 0;
    };
    const GLint depth = query(window ? GL_DEPTH : GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const GLint stencil =
        query(window ? GL_STENCIL : GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    const GLint type =
        query(window ? GL_DEPTH : GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE);
    if (depth == 24) return stencil == 8 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    if (depth == 32 && stencil == 0) return type == GL_FLOAT ? GL_DEPTH_COMPONENT32F : gl::kDepth32Fixed;
    if (depth == 16 && stencil == 0) return GL_DEPTH_COMPONENT16;
    return 0; // a layout the copy could not match
}

bool StillLayer::aimAt(GLuint target) {
    if (aimed_ && target == target_) return depthFormat_ != 0;
    // An older error still queued would be taken by depthFormatOf for its own.
    while (glGetError() != GL_NO_ERROR) {
    }
    release();
    aimed_ = true;
    target_ = target;
    depthFormat_ =
        std::find(refused_.begin(), refused_.end(), target) == refused_.end() ? depthFormatOf(target) : 0;
    copyChecked_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    return depthFormat_ != 0;
}

bool StillLayer::beginDrawing(const Setting& setting, std::vector<Entry> entries) {
    if (!aimed_ || !depthFormat_) return false;
    // A new setting of the same size draws into the images already there; only a new size makes
    // them again.
    if (!framebuffer_ || setting.width != setting_.width || setting.height != setting_.height) {
        release();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        // In the window's own pixel layout, so that the copy is a plain copy of memory.
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, gl::kWindowColor.internalFormat, setting.width, setting.height, 0,
                     gl::kWindowColor.format, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, setting.width, setting.height);
        // The packed format must go to the combined attachment point to serve as stencil too.
        const GLenum attachment =
            depthFormat_ == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Deleting the bound framebuffer falls back to the window, so the target is bound
            // again for the caller.
            release();
            glBindFramebuffer(GL_FRAMEBUFFER, target_);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    setting_ = setting;
    entries_ = std::move(entries);
    // From here the layer counts as holding `entries`, before a pixel is drawn: the caller must
    // draw them before the next copy.
    filled_ = true;
    age_ = 0;
    return true;
}

bool StillLayer::copy(const ScreenReach::Area& colorArea, const ScreenReach::Area& depthArea) {
    if (!filled_) return false;
    // The check at the end must see only errors of this copy.
    if (!copyChecked_)
        while (glGetError() != GL_NO_ERROR) {
        }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
    const GLint w = setting_.width;
    const GLint h = setting_.height;
    // Depth and stencil together are one plain copy on Mesa; depth alone is taken apart.
    const GLbitfield depthBits = depthFormat_ == GL_DEPTH24_STENCIL8
                                     ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT
                                     : GL_DEPTH_BUFFER_BIT;
    auto blit = [&](const ScreenReach::Area& a, GLbitfield what) {
        // Target row y lies at h − y in an upside-down layer. With h = 100, an area from 10 to 30
        // reads rows 70 to 90, and the swapped target rows turn it over.
        if (upsideDown())
            glBlitFramebuffer(a.x0, h - a.y1, a.x1, h - a.y0, a.x0, a.y1, a.x1, a.y0, what, GL_NEAREST);
        else
            glBlitFramebuffer(a.x0, a.y0, a.x1, a.y1, a.x0, a.y0, a.x1, a.y1, what, GL_NEAREST);
    };
    const ScreenReach::Area whole{0, 0, w, h};
    // The depth formats must agree exactly; the first copy of depth into a target, whole, tells
    // whether they do.
    const bool checking = !copyChecked_;
    const ScreenReach::Area area = checking ? whole : depthArea.overlap(whole);
    const ScreenReach::Area colour = colorArea.overlap(whole);
    // The scissor would turn a blit into drawing; the areas say where it goes.
    glDisable(GL_SCISSOR_TEST);
    // A sky alone leaves the depth as a clear would, and clearing it is cheaper than copying it.
    // Otherwise only the depth where something is drawn after the copy is ever read.
    if (entries_.empty() || area.empty()) {
        if (!colour.empty()) blit(colour, GL_COLOR_BUFFER_BIT);
    } else if (area == colour) {
        // Equal areas let colour and depth go in one blit.
        blit(colour, GL_COLOR_BUFFER_BIT | depthBits);
    } else {
        if (!colour.empty()) blit(colour, GL_COLOR_BUFFER_BIT);
        blit(area, depthBits);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    if (entries_.empty()) {
        // glClear obeys the depth mask, so with writing off it would leave the old depth.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (checking) {
        if (glGetError() != GL_NO_ERROR) {
            // The target is refused by its id for as long as the layer lives. The format is zeroed
            // by hand, as release keeps it, so aimAt and beginDrawing now say no.
            refused_.push_back(target_);
            release();
            depthFormat_ = 0;
            return false;
        }
        // Without meshes no depth was copied, so nothing is proven and the test waits for a later
        // copy.
        copyChecked_ = !entries_.empty();
    }
    return true;
}

} // namespace platform
