#pragma once
// A key that presses the widget it sits on, through the same press and click as the pointer (so a
// disabled button stays disabled): Escape on a panel's close button, the arrows on room buttons.
// Only a widget the pointer could reach takes its key; when several could, the topmost one does.

#include "platform/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class KeyShortcut : public Component {
public:
    /// Key names (see KeyNames); any of them presses the widget.
    std::vector<std::string> keys;
    /// When set, the shortcut only answers while it returns true.
    std::function<bool()> when;

    KeyShortcut() = default;
    explicit KeyShortcut(std::vector<std::string> keyNames) : keys(std::move(keyNames)) {}

    /// Adds a shortcut with these keys to a widget.
    static KeyShortcut& add(GameObject& widget, std::vector<std::string> keyNames);

    /// One of the keys, and `when` allows it.
    [[nodiscard]] bool answers(std::string_view key) const {
        for (const std::string& k : keys)
            if (k == key) return !when || when();
        return false;
    }
};

} // namespace platform
