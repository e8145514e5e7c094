#pragma once
// Actions and multicast events.

#include <functional>
#include <vector>

namespace platform {

/// A callable without arguments; may be empty.
using Action = std::function<void()>;

/// One action that runs a, then b. Either may be empty.
[[nodiscard]] Action chain(Action a, Action b);

/// A list of actions run in the order they were added.
class Event {
public:
    /// Adds an action at the end of the list; empty actions are ignored.
    void addListener(Action action);
    /// Removes every action.
    void removeAllListeners();
    /// Runs every action. Actions added while it runs wait for the next invoke.
    void invoke() const;
    /// Number of actions in the list.
    [[nodiscard]] std::size_t listenerCount() const { return actions_.size(); }

private:
    std::vector<Action> actions_;
};

} // namespace platform
