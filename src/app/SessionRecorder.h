#pragma once
// `pawhouse --record FILE`: what the player does in the window, written as a script that a
// headless run plays again to the same record. The script starts with the wall clock's moment and
// `ads player` (ads wait for their close, as in the window), then holds every press, move of the
// held pointer, release and key, each at its frame; whenever the real clock has run a second or
// more ahead of the frames (a stall, a sleeping machine) a `clock` line moves the wall clock on,
// here and in the replay. While recording, frames last 1/60 s of game time. The seed goes in the
// header, and the save the session began from, if any, is kept beside the script.

#include "platform/clock/DateTime.h"
#include "platform/input/InputTrace.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class SessionRecorder : public platform::InputTrace {
public:
    /// Creates the file (private to the player; never through a link) and writes the header,
    /// keeping the save the session begins from beside it; installs the frame-driven wall clock.
    /// nullptr with the reason in `error` when the file cannot be written.
    [[nodiscard]] static std::unique_ptr<SessionRecorder> start(const std::filesystem::path& file,
                                                                unsigned seed, std::string& error);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// What the window hears from now on belongs to the frame after `framesDone` frames.
    void beginFrame(long framesDone);
    /// Ends the script with a `quit` after `framesDone` frames.
    void finish(long framesDone);

    void pointerPressed(platform::Vec2 screen) override;
    void pointerMoved(platform::Vec2 screen) override;
    void pointerReleased(std::optional<platform::Vec2> screen) override;
    void keyChanged(std::string_view key, bool down) override;

    /// The file of the save kept beside a script.
    [[nodiscard]] static std::filesystem::path savePathFor(const std::filesystem::path& script);

private:
    SessionRecorder(int fd, std::filesystem::path file);
    void write(const std::string& command);
    void flushMove();

    int fd_;
    std::filesystem::path file_;
    long frame_ = 0;
    bool failed_ = false;
    std::optional<platform::Vec2> pendingMove_;
    std::chrono::steady_clock::time_point realStart_;
    double clockMoved_ = 0.0; // seconds the `clock` lines moved the wall clock
};
