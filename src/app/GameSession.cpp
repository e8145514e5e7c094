/*
 * Carries one run of the game from its options to its exit code. start() goes through a fixed
 * chain of steps, each of which can stop the run with a code. frame() then runs the script's due
 * commands, checks whether the run is over and advances the engine by one step, with frames_ as
 * the shared count for script, recorder and frame limit. finish() takes everything down in a set
 * order. The host supplies the frame time, so windowed and headless runs share the same frame
 * code.
 */
#include "app/GameSession.h"

#include "ads/MediationAds.h"
#include "app/SaveExport.h"
#include "app/SaveImport.h"
#include "app/StartupCheck.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavFileCapture.h"
#include "platform/clock/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameHost.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/storage/Storage.h"
#include "platform/storage/SyncCheckpoint.h"
#include "scenes/SceneCatalog.h"

#include <iostream>
#include <random>

namespace {

// Headless frames: a fixed 1/60 s, as fast as the machine allows.
class HeadlessHost : public platform::FrameHost {
public:
    float nextFrame() override { return platform::Engine::kHeadlessDeltaTime; }
    bool closeRequested() const override { return false; }
    bool screenshot(const std::string&, std::string& error) override {
        error = "'shot' needs the window (run without --headless)";
        return false;
    }
};

} // namespace

GameSession::GameSession(const Options& options) : options_(options) {}

// Covers a session dropped without finish(), such as one whose start-up stopped halfway. The host
// goes first because it may still hold the raw recorder pointer from startRecorder, and the
// members are destroyed only after this body.
GameSession::~GameSession() {
    if (finished_) return;
    host_.reset();
    if (ownMicrophone_) platform::Microphone::installBackend(nullptr);
}

std::unique_ptr<GameSession> GameSession::start(const Options& options,
                                                const GameApp::WindowFactory& openWindow,
                                                const GameApp::FatalMessage& showFatal, int& exitCode) {
    // Owned from the first line, so an early stop destroys the session and undoes the steps
    // already taken through the destructor.
    std::unique_ptr<GameSession> session(new GameSession(options));
    GameSession& s = *session;
    // In this order: the data folder before anything can save, the script and the microphone
    // file before a window opens (a bad file costs nothing but its message), the first scene last.
    std::optional<int> stop = s.useDataFolder(showFatal);
    for (Step step : {&GameSession::runFileCommand, &GameSession::createEngine, &GameSession::loadScript,
                      &GameSession::loadMicrophone}) {
        // Tests whether a code is present, not its value: a step that returns 0 also stops the
        // run, and the steps after it are skipped.
        if (!stop) stop = (s.*step)();
    }
    if (!stop) stop = s.openHost(openWindow);
    for (Step step :
         {&GameSession::startRecorder, &GameSession::connectScript, &GameSession::loadFirstScene}) {
        if (!stop) stop = (s.*step)();
    }
    exitCode = stop.value_or(0);
    if (stop) return nullptr;
    return session;
}

std::optional<int> GameSession::useDataFolder(const GameApp::FatalMessage& showFatal) {
    // Has to come before the check below, so that the check and all later saving use the chosen
    // folder.
    if (options_.dataDir) platform::Storage::setDataDirectory(*options_.dataDir);
    // A game that cannot save, or would save over another's, says so before the player makes progress.
    if (std::optional<std::string> problem = StartupCheck::run(folderLock_)) {
        std::cerr << "pawhouse: " << *problem << "\n";
        if (!options_.headless && showFatal) showFatal(*problem);
        return 2;
    }
    // The seed is kept even when it was drawn at random, because startRecorder hands it to the
    // recording.
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    platform::Random::seed(seed_);
    return std::nullopt;
}

std::optional<int> GameSession::runFileCommand() {
    // The command's result becomes the exit code, and no engine or window is ever created. If both
    // options are set, the export runs and the import does not.
    if (options_.exportFile) return SaveExport::run(*options_.exportFile, std::cerr);
    if (options_.importFile) return SaveImport::run(*options_.importFile, std::cerr);
    return std::nullopt;
}

std::optional<int> GameSession::createEngine() {
    // The engine must exist before registerScenes(), which registers with the current engine.
    engine_ = std::make_unique<platform::Engine>();
    GameApp::registerScenes();
    MediationAds::install();
    return std::nullopt;
}

std::optional<int> GameSession::loadScript() {
    if (!options_.script) return std::nullopt;
    std::string error;
    script_ = ScriptRunner::load(*options_.script, error);
    if (script_) return std::nullopt;
    std::cerr << "pawhouse: " << error << "\n";
    return 2;
}

std::optional<int> GameSession::loadMicrophone() {
    if (options_.mic) {
        std::string error;
        microphone_ = platform::WavFileCapture::load(*options_.mic, error);
        if (!microphone_) {
            std::cerr << "pawhouse: " << error << "\n";
            return 2;
        }
    } else if (options_.headless) {
        // A headless run without a file gets a silent capture. A windowed run without one leaves
        // microphone_ empty and keeps the backend it has.
        microphone_ = platform::WavFileCapture::silent();
    }
    return std::nullopt;
}

std::optional<int> GameSession::openHost(const GameApp::WindowFactory& openWindow) {
    if (options_.headless) {
        host_ = std::make_unique<HeadlessHost>();
    } else {
        std::string error;
        // An empty openWindow counts as a failure too; it leaves the error text empty, so the
        // general message is printed. The exit code is 1 here, against 2 for bad input files.
        host_ = openWindow ? openWindow(*engine_, error) : nullptr;
        if (!host_) {
            std::cerr << "pawhouse: " << (error.empty() ? "no window could be opened" : error)
                      << "; use --headless or run with a display\n";
            return 1;
        }
    }
    // After the window, which brings the desktop's own capture devices.
    ownMicrophone_ = microphone_ != nullptr;
    if (ownMicrophone_) platform::Microphone::installBackend(std::move(microphone_));
    if (options_.fps) host_->showFrameRate();
    return std::nullopt;
}

std::optional<int> GameSession::startRecorder() {
    if (!options_.record) return std::nullopt;
    std::string error;
    recorder_ = SessionRecorder::start(*options_.record, seed_, error);
    if (!recorder_) {
        std::cerr << "pawhouse: " << error << "\n";
        return 2;
    }
    // The host gets a plain pointer, so the recorder must outlive it or be detached first, as
    // finish() does.
    host_->traceInput(recorder_.get());
    host_->useFixedStep();
    return std::nullopt;
}

std::optional<int> GameSession::connectScript() {
    if (!script_) return std::nullopt;
    // Capturing this is sound because script_ is a member and the session can't be copied; host_
    // is looked up at each call.
    script_->screenshot = [this](const std::string& file, std::string& error) {
        return host_->screenshot(file, error);
    };
    if (!options_.headless) {
        // A scripted finger meets a full-screen ad the way the mouse does.
        script_->pressAbove = [this](platform::Vec2 point) {
            platform::HouseAdNetwork* ads = engine_->module<platform::HouseAdNetwork>();
            return ads != nullptr && ads->pressAt(point);
        };
    }
    return std::nullopt;
}

std::optional<int> GameSession::loadFirstScene() {
    // The script's setup runs before the scene loads, so the scene already starts under its
    // effects.
    if (script_) script_->runSetup();
    engine_->loadSceneNow(SceneCatalog::kFirstScene);
    return std::nullopt;
}

bool GameSession::frame() {
    // The order matters: the script runs first, so its commands due at this frame count run even
    // when the limit ends the run right after. over_ makes the end final, and later calls don't
    // run the script again.
    if (over_ || !runScript() || runIsOver()) {
        over_ = true;
        return false;
    }
    // Gets the number of the frame about to run, counted from 0, before the engine step.
    if (recorder_) recorder_->beginFrame(frames_);
    engine_->step(host_->nextFrame());
    ++frames_;
    return true;
}

bool GameSession::runScript() {
    if (!script_) return true;
    std::string error;
    if (!script_->runDue(frames_, std::cout, error)) {
        std::cerr << "pawhouse: " << error << "\n";
        // Kept in the session, since frame() can only say that the run is over; finish() returns
        // the code later.
        exitCode_ = 2;
        return false;
    }
    // Headless runs with a script end after its last command unless a frame count is given.
    const bool stopAfterScript = options_.headless && !options_.frames;
    // A quit request ends the run in either mode. With a frame count, or with a window, a finished
    // script lets the game carry on.
    return !script_->quitRequested() && !(stopAfterScript && script_->finished());
}

bool GameSession::runIsOver() const {
    // Checked before the step, so a limit of 3 runs frames 0, 1 and 2 and stops at frames_ == 3,
    // while a limit of 0 runs none.
    if (options_.frames && frames_ >= *options_.frames) return true;
    return host_->closeRequested() || engine_->quitRequested();
}

int GameSession::finish() {
    // A second call only returns the code again, and finished_ also tells the destructor that the
    // teardown is done.
    if (finished_) return exitCode_;
    finished_ = true;
    if (recorder_) {
        recorder_->finish(frames_);
        // Detached while the host still exists, so no input reaches a recording that is already
        // finished.
        host_->traceInput(nullptr);
    }
    host_.reset();
    if (ownMicrophone_) platform::Microphone::installBackend(nullptr);
    if (script_ && script_->ownsClock()) platform::Clock::useSystemClock();
    // The engine goes before the analytics shutdown and the flush, so anything its teardown still
    // sends or saves comes ahead of both.
    engine_.reset();
    platform::AnalyticsClient::shutdown();
    platform::SyncCheckpoint::flush();
    return exitCode_;
}
