// `--record` in a real window, with a player made of SDL events, then `--script --seed` headless:
// the replay ends with the same record, time stamps included.
#include "app/GameApp.h"
#include "app/Options.h"
#include "app/SessionRecorder.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHost.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/input/Screen.h"
#include "platform/storage/Storage.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace {

using testsupport::readText;

// A real window whose player is a plan of SDL events, pushed at the start of their frames.
class PlayedWindow : public platform::FrameHost {
public:
    PlayedWindow(std::unique_ptr<platform::DesktopWindow> window, std::map<long, std::vector<SDL_Event>> plan)
        : window_(std::move(window)), plan_(std::move(plan)) {}
    // Pushes the events planned for this frame before the window reads its queue, so they are
    // handled in the same frame. Frames count from 0, and SDL copies each event on pushing.
    float nextFrame() override {
        if (auto at = plan_.find(frame_); at != plan_.end())
            for (SDL_Event& e : at->second)
                SDL_PushEvent(&e);
        ++frame_;
        return window_->nextFrame();
    }
    // The remaining calls go straight to the real window, so recording sees the same host as in
    // normal play.
    bool closeRequested() const override { return window_->closeRequested(); }
    bool screenshot(const std::string& file, std::string& error) override {
        return window_->screenshot(file, error);
    }
    void traceInput(platform::InputTrace* trace) override { window_->traceInput(trace); }
    void useFixedStep() override { window_->useFixedStep(); }

private:
    std::unique_ptr<platform::DesktopWindow> window_;
    std::map<long, std::vector<SDL_Event>> plan_;
    long frame_ = 0;
};

// A small window in a corner of the display, away from the windows of the tests that read pixels.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
// 1080 / 270 = 4, and 480 * 4 = 1920, so one factor serves both axes. Keep the proportions if the
// size changes.
constexpr float kScale = 1080.0f / kWidth;

// Window points (origin top left) of a reference-resolution point.
SDL_Event mouse(Uint32 type, float refX, float refY) {
    // Turns y over, because reference points count from the bottom: (332, 1792) becomes (83, 32)
    // in the window. Use coordinates that are multiples of 4; others are cut to whole pixels and
    // would not come back as the same numbers in the script.
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(refX / kScale);
    const int y = static_cast<int>((1920.0f - refY) / kScale);
    // SDL_Event is a union, so only the member that belongs to the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Sets the key code only; scan code and modifiers stay zero.
SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

class RecordReplayTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // The data directory is static; it is reset before the temporary folder it may point into is
    // removed.
    void TearDown() override { platform::Storage::setDataDirectory({}); }

    // Runs the game in a window played by `plan`, recording into `script`; false without a display.
    bool record(const std::filesystem::path& data, const std::filesystem::path& script,
                std::map<long, std::vector<SDL_Event>> plan) {
        Options options;
        options.dataDir = data.string();
        options.seed = 77;
        options.record = script.string();
        // Tells a missing display apart from a run that failed: only the first returns false and
        // lets the test skip.
        bool opened = false;
        const int code = GameApp::run(options, [&](platform::Engine& engine, std::string& error) {
            platform::DesktopWindowSettings settings;
            settings.installAudio = false;
            settings.width = kWidth;
            settings.height = kHeight;
            settings.x = 1000;
            settings.y = 0;
            std::unique_ptr<platform::DesktopWindow> window =
                platform::DesktopWindow::openWith(engine, error, settings);
            opened = window != nullptr;
            return opened ? std::make_unique<PlayedWindow>(std::move(window), std::move(plan)) : nullptr;
        });
        // Without a window the exit code says nothing about the recording, so it is not checked.
        if (!opened) return false;
        EXPECT_EQ(code, 0);
        return true;
    }
    // Uses the seed of record(), 77; with another one the random choices of the two runs could
    // differ. A null host factory is enough, as the run is headless.
    static int replay(const std::filesystem::path& data, const std::filesystem::path& script) {
        Options options;
        options.headless = true;
        options.dataDir = data.string();
        options.seed = 77;
        options.script = script.string();
        testing::internal::CaptureStdout();
        const int code = GameApp::run(options, nullptr);
        (void)testing::internal::GetCapturedStdout();
        return code;
    }
};

TEST_F(RecordReplayTest, ARecordedWindowSessionReplaysHeadlessToTheSameRecord) {
    // Past the loading screen: into the kitchen by its need bar, feed with F, the guide button and
    // Escape, the sound off with M, and a drag on the way out; then the window closes.
    std::map<long, std::vector<SDL_Event>> plan;
    // Press and release lie two frames apart, so the button is seen as held in between.
    plan[300] = {mouse(SDL_MOUSEBUTTONDOWN, 332.0f, 1792.0f)};
    plan[302] = {mouse(SDL_MOUSEBUTTONUP, 332.0f, 1792.0f)};
    plan[320] = {key(SDL_KEYDOWN, SDLK_f)};
    plan[324] = {key(SDL_KEYUP, SDLK_f)};
    plan[340] = {key(SDL_KEYDOWN, SDLK_TAB), key(SDL_KEYUP, SDLK_TAB)};
    plan[345] = {key(SDL_KEYDOWN, SDLK_m)};
    plan[346] = {key(SDL_KEYUP, SDLK_m)};
    // The drag spreads over several frames, giving the recorder separate moves to write down.
    plan[360] = {mouse(SDL_MOUSEBUTTONDOWN, 540.0f, 900.0f)};
    plan[361] = {mouse(SDL_MOUSEMOTION, 600.0f, 952.0f)};
    plan[362] = {mouse(SDL_MOUSEMOTION, 700.0f, 1000.0f)};
    plan[364] = {mouse(SDL_MOUSEBUTTONUP, 700.0f, 1000.0f)};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Ends the session the way a user closing the window does, which also has to appear in the
    // script.
    plan[400] = {quit};

    const std::filesystem::path script = dir.path() / "session.txt";
    if (!record(dir.path() / "played", script, plan)) GTEST_SKIP() << "no display";
    const std::string text = readText(script);
    // Samples of each kind of entry. Pointer positions are in reference units, so 332 / 4 = 83
    // window points must come back as 332.00.
    for (const char* line : {"0 wallclock ", "0 ads player", " press 332.00 1792.00", " key f down",
                             " key tab down", " key m up", " move 700.00 1000.00", " release", " quit"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_NE(text.find("--seed 77"), std::string::npos) << "the header names the seed";
    EXPECT_FALSE(std::filesystem::exists(SessionRecorder::savePathFor(script)))
        << "a session that began without a save keeps none";

    const std::string played = readText(dir.path() / "played" / "User.json");
    // Proves that the input changed the save. Without these two checks, a pair of sessions that
    // ignored all input would match as well.
    ASSERT_NE(played.find("\"isMusicOn\": false"), std::string::npos) << "M was heard:\n" << played;
    ASSERT_NE(played.find("\"EatingProgress\": 0.2"), std::string::npos) << "F fed the worm:\n" << played;

    // The replay writes to a folder of its own that starts empty, just as the recorded session
    // did.
    ASSERT_EQ(replay(dir.path() / "replayed", script), 0);
    // Compares the full text, so a single differing time stamp fails the test.
    EXPECT_EQ(readText(dir.path() / "replayed" / "User.json"), played);
}

TEST_F(RecordReplayTest, ASessionThatBeganFromASaveKeepsItForTheReplay) {
    const std::filesystem::path played = dir.path() / "played";
    std::filesystem::create_directories(played);
    {
        // A first headless session leaves a save behind, giving the recording something to start
        // from.
        Options options;
        options.headless = true;
        options.dataDir = played.string();
        options.frames = 400;
        options.seed = 5;
        ASSERT_EQ(GameApp::run(options, nullptr), 0);
    }
    std::map<long, std::vector<SDL_Event>> plan;
    // Press and release arrive in the same frame here.
    plan[300] = {key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYUP, SDLK_RIGHT)};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    plan[330] = {quit};
    const std::filesystem::path script = dir.path() / "session.txt";
    if (!record(played, script, plan)) GTEST_SKIP() << "no display";
    // The recorder keeps the save as it was at the start. The one in `played` has moved on by now
    // and would be the wrong starting point.
    ASSERT_TRUE(std::filesystem::exists(SessionRecorder::savePathFor(script)));
    // The script itself names the import that has to come before its replay.
    EXPECT_NE(readText(script).find("--import " + SessionRecorder::savePathFor(script).string()),
              std::string::npos);

    // Restores the kept save into a fresh folder in a run of its own, and only then replays on top
    // of it.
    const std::filesystem::path again = dir.path() / "again";
    Options import;
    import.dataDir = again.string();
    import.importFile = SessionRecorder::savePathFor(script).string();
    testing::internal::CaptureStderr();
    ASSERT_EQ(GameApp::run(import, nullptr), 0);
    (void)testing::internal::GetCapturedStderr();
    ASSERT_EQ(replay(again, script), 0);
    EXPECT_EQ(readText(again / "User.json"), readText(played / "User.json"));
}

} // namespace
