#pragma once
// Short forms of UiFactory for tests that build their own widget trees: everything centred on
// its parent, sizes and positions in reference pixels.

#include "scenes/UiFactory.h"

#include "platform/ui/Ui.h"

#include <string>

namespace testsupport {

class Widgets {
public:
    static platform::GameObject& canvas(platform::Scene& s, const std::string& name = "Canvas",
                                        int sortingOrder = 0) {
        return UiFactory::canvas(s, name, sortingOrder).gameObject();
    }
    /// A bare rect, no graphic.
    static platform::GameObject& rect(platform::Scene& s, platform::GameObject& parent,
                                      const std::string& name, platform::Vec2 position, platform::Vec2 size) {
        return UiFactory::rect(s, parent, name, UiFactory::kCentre, position, size).gameObject();
    }
    /// A rect with a flat image, so it catches the pointer.
    static platform::GameObject& widget(platform::Scene& s, platform::GameObject& parent,
                                        const std::string& name, platform::Vec2 position,
                                        platform::Vec2 size) {
        return image(s, parent, name, position, size).gameObject();
    }
    static platform::Image& image(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                                  platform::Vec2 position, platform::Vec2 size,
                                  platform::Color color = platform::Color(1.0f)) {
        return UiFactory::image(s, parent, name, UiFactory::kCentre, position, size, "", color);
    }
    static platform::Button& button(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                                    platform::Vec2 position,
                                    platform::Vec2 size = platform::Vec2(200.0f, 100.0f)) {
        return UiFactory::button(s, parent, name, UiFactory::kCentre, position, size, "");
    }
};

} // namespace testsupport
