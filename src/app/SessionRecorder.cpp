/*
 * Writes a live session as a script of "<frame> <verb> [args]" lines that can be replayed. `start`
 * opens the file, keeps a copy of the save if it can, writes the header and only then installs the
 * game clock. From then on `beginFrame` sets the frame number that later input lines carry, and
 * `finish` adds the closing `quit`. Pointer moves wait in `pendingMove_` and are written by the
 * next event or frame, so each handler flushes before it writes its own line. The first failed
 * write sets `failed_`, which silences all later ones.
 */
#include "app/SessionRecorder.h"

#include "app/GameTimeClock.h"
#include "app/SaveExport.h"
#include "platform/clock/Clock.h"
#include "platform/clock/StampText.h"
#include "platform/clock/SystemClock.h"
#include "platform/core/NumberText.h"
#include "platform/input/Screen.h"
#include "platform/storage/Storage.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The real clock may run this far ahead of the frames before the wall clock is moved on.
constexpr double kLargestLag = 1.0;

std::string number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

// Reference-resolution pixels of a screen point, as scripts write them.
std::string referencePoint(platform::Vec2 screen) {
    // A 540x960 screen gives 270,480 as "540.00 960.00". The lower bound of 1 avoids a division by
    // zero while the screen has no size.
    const float x = screen.x * 1080.0f / static_cast<float>(std::max(1, platform::Screen::width()));
    const float y = screen.y * 1920.0f / static_cast<float>(std::max(1, platform::Screen::height()));
    return number(x) + " " + number(y);
}

// The moment now, to the millisecond, so that its text names it exactly.
platform::ZonedTime nowToTheMillisecond() {
    const platform::ZonedTime now = platform::SystemClock().now();
    const std::int64_t micros = now.local().microsecondsSinceEpoch();
    return {platform::DateTime::fromMicrosecondsSinceEpoch(micros - micros % 1000), now.utcOffset()};
}

} // namespace

// The suffix is added to the whole name, extension included: "run.txt" becomes
// "run.txt.save.json".
std::filesystem::path SessionRecorder::savePathFor(const std::filesystem::path& script) {
    return std::filesystem::path(script.string() + ".save.json");
}

std::unique_ptr<SessionRecorder> SessionRecorder::start(const std::filesystem::path& file, unsigned seed,
                                                        std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write the recording " + file.string() + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    // The recorder owns `fd` from here, so every later return closes it through the destructor.
    std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(fd, file));
    const platform::ZonedTime start = nowToTheMillisecond();
    std::string exportProblem;
    // The save is exported before any frame is recorded, so the copy holds the state the script
    // starts from.
    const std::optional<std::string> save = SaveExport::exportText(exportProblem);
    std::string kept;
    if (save && platform::Storage::writeFileAtomic(savePathFor(file), *save, &exportProblem))
        kept = savePathFor(file).string();

    recorder->write("# A Pawhouse session recorded " + platform::StampText::formatIso(start) +
                    ". Play it again with");
    if (!kept.empty())
        recorder->write("#   pawhouse --data-dir DIR --import " + kept + "   (the save it began from), then");
    recorder->write("#   pawhouse --headless --data-dir DIR --seed " + std::to_string(seed) + " --script " +
                    file.string());
    if (kept.empty()) recorder->write("# in a new data folder DIR (the session began without a save).");
    recorder->write("0 wallclock " + platform::StampText::formatIso(start));
    recorder->write("0 ads player");
    // One check covers the whole header, since a failure in any earlier line stays set. The game
    // clock is not installed yet at this point.
    if (recorder->failed_) {
        error = "cannot write the recording " + file.string();
        return nullptr;
    }
    GameTimeClock::install(start);
    return recorder;
}

SessionRecorder::SessionRecorder(int fd, std::filesystem::path file)
    : fd_(fd), file_(std::move(file)), realStart_(std::chrono::steady_clock::now()) {}

SessionRecorder::~SessionRecorder() {
    ::close(fd_);
    platform::Clock::useSystemClock();
}

// One call may take only part of the line, so the loop goes on from the first unwritten byte and
// retries when a signal interrupts it.
void SessionRecorder::write(const std::string& command) {
    if (failed_) return;
    std::string line = command;
    line += '\n';
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::fprintf(stderr, "pawhouse: the recording %s stops here (%s)\n", file_.c_str(),
                         std::strerror(errno));
            failed_ = true;
            return;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Writes under `frame_`, the frame in which the move was heard, so it must run before `frame_`
// changes.
void SessionRecorder::flushMove() {
    if (!pendingMove_) return;
    write(std::to_string(frame_) + " move " + referencePoint(*pendingMove_));
    pendingMove_.reset();
}

void SessionRecorder::beginFrame(long framesDone) {
    flushMove();
    frame_ = framesDone;
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    // After 600 frames (10 s) and 12.5 real seconds with nothing moved yet, the lag is 2.5: the
    // line reads "clock 2.500" and the next lag starts near zero. Frames that run ahead of real
    // time give a negative lag and write nothing.
    const double lag = real - static_cast<double>(framesDone) / 60.0 - clockMoved_;
    if (lag < kLargestLag) return;
    // The same text, read back the way the replay reads it, moves the clock here too.
    char text[32];
    // Rounding down to the millisecond keeps the clock from being moved past the real time.
    std::snprintf(text, sizeof text, "%.3f", std::floor(lag * 1000.0) / 1000.0);
    double read = 0.0;
    platform::readDouble(text, text + std::strlen(text), read);
    const auto seconds = static_cast<float>(read);
    write(std::to_string(frame_) + " clock " + text);
    platform::Clock::moveForward(platform::TimeSpan::fromSeconds(seconds));
    // Adds the float that was really applied, not `lag`, so that rounding errors do not build up.
    clockMoved_ += static_cast<double>(seconds);
}

void SessionRecorder::finish(long framesDone) {
    flushMove();
    write(std::to_string(framesDone) + " quit");
}

void SessionRecorder::pointerPressed(platform::Vec2 screen) {
    flushMove();
    write(std::to_string(frame_) + " press " + referencePoint(screen));
}

// A later move in the same frame replaces the earlier one; only the last position before a flush
// is written.
void SessionRecorder::pointerMoved(platform::Vec2 screen) { pendingMove_ = screen; }

void SessionRecorder::pointerReleased(std::optional<platform::Vec2> screen) {
    // A known release point replaces the waiting move and is written as a `move` just before the
    // `release`, which has no position of its own. Without one, the last waiting move stands.
    if (screen) pendingMove_ = screen;
    flushMove();
    write(std::to_string(frame_) + " release");
}

void SessionRecorder::keyChanged(std::string_view key, bool down) {
    flushMove();
    write(std::to_string(frame_) + " key " + std::string(key) + (down ? " down" : " up"));
}
