#include "platform/services/AnalyticsClient.h"

#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/storage/Storage.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEventFile = "analytics.jsonl";
// The recent events are only read by the headless dump; a desktop run that never collects
// them keeps at most this many.
constexpr std::size_t kRecentLimit = 4096;

// The worker object itself is touched by the main thread only; the worker learns nothing of it
// but the lock, so a callback that waits for its own check never reads a thread being assigned.
struct AnalyticsState {
    std::mutex mutex;
    std::condition_variable finished;
    std::thread worker;
    std::thread::id workerId;
    bool running = false;
    bool inlineChecks = false;
    std::vector<std::string> recent;
    bool reportedFailure = false;

    ~AnalyticsState() { join(); }

    void join() {
        std::unique_lock lock(mutex);
        // The callback itself may wait for the check; it must not wait for its own thread.
        if (running && workerId == std::this_thread::get_id()) return;
        finished.wait(lock, [this] { return !running; });
        lock.unlock();
        if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
    }
};

AnalyticsState& analyticsState() {
    static AnalyticsState instance;
    return instance;
}

AnalyticsClient::DependencyStatus statusForErrno(int error) {
    return (error == ENOENT || error == ENOTDIR) ? AnalyticsClient::DependencyStatus::UnavailableMissing
                                                 : AnalyticsClient::DependencyStatus::UnavailableOther;
}

AnalyticsClient::DependencyStatus runCheck(const fs::path& directory) {
    std::error_code error;
    if (!Storage::createPrivateFolder(directory, error)) return statusForErrno(error.value());
    const int fd = Storage::openToAppend(directory / kEventFile);
    if (fd < 0) return statusForErrno(errno);
    ::close(fd);
    return AnalyticsClient::DependencyStatus::Available;
}

void write(std::string_view name, const nlohmann::ordered_json* params) {
    AnalyticsState& s = analyticsState();
    {
        std::lock_guard lock(s.mutex);
        if (s.recent.size() >= kRecentLimit)
            s.recent.erase(s.recent.begin(), s.recent.begin() + kRecentLimit / 2);
        s.recent.emplace_back(name);
    }

    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    line["time"] = StampText::formatIso(Clock::localNow());
    if (params != nullptr) line["params"] = *params;
    // Replacing bad UTF-8 keeps a broken name from throwing out of the game.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string error;
    const bool stored = Storage::appendLine(Storage::dataDirectory() / kEventFile, text, &error);
    std::lock_guard lock(s.mutex);
    if (stored) {
        s.reportedFailure = false;
    } else if (!s.reportedFailure) {
        // One line per run of failures, not one per event.
        std::fprintf(stderr, "pawhouse: analytics event not stored: %s\n", error.c_str());
        s.reportedFailure = true;
    }
}

} // namespace

std::string_view AnalyticsClient::toString(DependencyStatus status) {
    switch (status) {
    case AnalyticsClient::DependencyStatus::Available:
        return "Available";
    case AnalyticsClient::DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case AnalyticsClient::DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "Unknown";
}

void AnalyticsClient::checkDependenciesAsync(std::function<void(DependencyStatus)> done) {
    AnalyticsState& s = analyticsState();
    s.join();
    // The directory is resolved here: Storage is main-thread state, the worker gets a copy.
    fs::path directory = Storage::dataDirectory();
    if (s.inlineChecks) {
        const DependencyStatus status = runCheck(directory);
        if (done) done(status);
        return;
    }
    {
        std::lock_guard lock(s.mutex);
        s.running = true;
    }
    s.worker = std::thread([&s, directory = std::move(directory), done = std::move(done)] {
        {
            std::lock_guard lock(s.mutex);
            s.workerId = std::this_thread::get_id();
        }
        const DependencyStatus status = runCheck(directory);
        if (done) done(status);
        std::lock_guard lock(s.mutex);
        s.running = false;
        s.workerId = {};
        s.finished.notify_all();
    });
}

void AnalyticsClient::runChecksInline(bool inlineChecks) {
    AnalyticsState& s = analyticsState();
    s.join();
    s.inlineChecks = inlineChecks;
}

void AnalyticsClient::waitForStartupCheck() { analyticsState().join(); }

void AnalyticsClient::shutdown() { analyticsState().join(); }

void AnalyticsClient::logEvent(std::string_view name) { write(name, nullptr); }

void AnalyticsClient::logEvent(std::string_view name, const std::vector<Parameter>& params) {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const Parameter& param : params)
        std::visit([&](const auto& value) { members[param.name] = value; }, param.value);
    write(name, &members);
}

std::vector<std::string> AnalyticsClient::takeRecentEvents() {
    AnalyticsState& s = analyticsState();
    std::vector<std::string> events;
    std::lock_guard lock(s.mutex);
    events.swap(s.recent);
    return events;
}

void AnalyticsClient::reset() {
    AnalyticsState& s = analyticsState();
    s.join();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
    s.reportedFailure = false;
}

} // namespace platform
