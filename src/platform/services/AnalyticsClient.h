#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The analytics client: after an asynchronous start-up check, every event is appended as one
// JSON line to analytics.jsonl in the data directory. Events are also kept in memory until
// takeRecentEvents() collects them. Everything but the check's worker runs on the main thread.
class AnalyticsClient {
public:
    // The outcome of the start-up check.
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
    // The status's name, e.g. "UnavailableMissing".
    static std::string_view toString(DependencyStatus status);

    // One named, typed parameter of an event.
    struct Parameter {
        std::string name;
        std::variant<std::string, double, std::int64_t> value;
    };

    // Checks on a worker thread that the data directory can be created and analytics.jsonl
    // opened for append, then calls done on that thread. A check still running is waited for first.
    static void checkDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Where no thread can run (the browser): the check and its callback run on the calling
    // thread before checkDependenciesAsync returns. False goes back to the worker.
    static void runChecksInline(bool inlineChecks);
    // Waits until the start-up check (and its callback) has finished; returns at once when none runs.
    static void waitForStartupCheck();
    // Waits for the check; call before the process ends (it also runs at static destruction).
    static void shutdown();

    // Logs an event without parameters.
    static void logEvent(std::string_view name);
    // Logs an event with parameters, written in the given order.
    static void logEvent(std::string_view name, const std::vector<Parameter>& params);
    // The names of the events logged since the previous call, oldest first.
    static std::vector<std::string> takeRecentEvents();

    // Waits for the check and forgets the recent events (for tests).
    static void reset();
};

} // namespace platform
