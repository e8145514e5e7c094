/*
 * Attaches a shortcut to a widget and returns it, so `when` can be set.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/core/GameObject.h"

namespace platform {

KeyShortcut& KeyShortcut::add(GameObject& widget, std::vector<std::string> keyNames) {
    return widget.addComponent<KeyShortcut>(std::move(keyNames));
}

} // namespace platform
