#pragma once
// Shows part of the window's back buffer (GLX_MESA_copy_sub_buffer) instead of swapping: the
// back buffer then keeps the last frame for certain, so a frame need only draw and send what
// changed (KeptFrame). Only for software renderers: a GPU draws a whole frame faster than it
// tracks parts of one, and a copy is not paced by the display.

#include "platform/desktop/ScreenReach.h"

#include <memory>

namespace platform {

class SubBufferPresenter {
public:
    /// For the window whose GL context is current; nullptr when its windowing system cannot
    /// show part of a frame (not GLX, or without the extension; always in the browser).
    [[nodiscard]] static std::unique_ptr<SubBufferPresenter> create();
    virtual ~SubBufferPresenter() = default;

    /// Shows `area` of the back buffer (rows bottom first) in the window.
    virtual void show(const ScreenReach::Area& area) = 0;
};

} // namespace platform
