#include "app/GameSession.h"

#include "ads/MediationAds.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavFileCapture.h"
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

GameSession::~GameSession() {
    if (finished_) return;
    host_.reset();
    if (ownMicrophone_) platform::Microphone::installBackend(nullptr);
}

std::unique_ptr<GameSession> GameSession::start(const Options& options,
                                                const GameApp::WindowFactory& openWindow, int& exitCode) {
    std::unique_ptr<GameSession> session(new GameSession(options));
    GameSession& s = *session;
    // In this order: the data folder before anything can save, the script and the microphone
    // file before a window opens (a bad file costs nothing but its message), the first scene last.
    for (auto step : {&GameSession::useDataFolder, &GameSession::createEngine, &GameSession::loadScript,
                      &GameSession::loadMicrophone}) {
        if ((exitCode = (s.*step)()) != 0) return nullptr;
    }
    if ((exitCode = s.openHost(openWindow)) != 0) return nullptr;
    for (auto step : {&GameSession::connectScript, &GameSession::loadFirstScene}) {
        if ((exitCode = (s.*step)()) != 0) return nullptr;
    }
    return session;
}

int GameSession::useDataFolder() {
    if (options_.dataDir) platform::Storage::setDataDirectory(*options_.dataDir);
    // A game that cannot save must say so before the player makes progress, not lose it quietly.
    if (std::optional<std::string> problem =
            platform::Storage::checkWritableDirectory(platform::Storage::dataDirectory())) {
        std::cerr << "pawhouse: " << *problem << "\n";
        return 2;
    }
    platform::Random::seed(options_.seed ? *options_.seed : std::random_device{}());
    return 0;
}

int GameSession::createEngine() {
    engine_ = std::make_unique<platform::Engine>();
    GameApp::registerScenes();
    MediationAds::install();
    return 0;
}

int GameSession::loadScript() {
    if (!options_.script) return 0;
    std::string error;
    script_ = ScriptRunner::load(*options_.script, error);
    if (script_) return 0;
    std::cerr << "pawhouse: " << error << "\n";
    return 2;
}

int GameSession::loadMicrophone() {
    if (options_.mic) {
        std::string error;
        microphone_ = platform::WavFileCapture::load(*options_.mic, error);
        if (!microphone_) {
            std::cerr << "pawhouse: " << error << "\n";
            return 2;
        }
    } else if (options_.headless) {
        microphone_ = platform::WavFileCapture::silent();
    }
    return 0;
}

int GameSession::openHost(const GameApp::WindowFactory& openWindow) {
    if (options_.headless) {
        host_ = std::make_unique<HeadlessHost>();
    } else {
        std::string error;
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
    return 0;
}

int GameSession::connectScript() {
    if (!script_) return 0;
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
    return 0;
}

int GameSession::loadFirstScene() {
    engine_->loadSceneNow(SceneCatalog::kFirstScene);
    return 0;
}

bool GameSession::frame() {
    if (over_ || !runScript() || runIsOver()) {
        over_ = true;
        return false;
    }
    engine_->step(host_->nextFrame());
    ++frames_;
    return true;
}

bool GameSession::runScript() {
    if (!script_) return true;
    std::string error;
    if (!script_->runDue(frames_, std::cout, error)) {
        std::cerr << "pawhouse: " << error << "\n";
        exitCode_ = 2;
        return false;
    }
    // Headless runs with a script end after its last command unless a frame count is given.
    const bool stopAfterScript = options_.headless && !options_.frames;
    return !script_->quitRequested() && !(stopAfterScript && script_->finished());
}

bool GameSession::runIsOver() const {
    if (options_.frames && frames_ >= *options_.frames) return true;
    return host_->closeRequested() || engine_->quitRequested();
}

int GameSession::finish() {
    if (finished_) return exitCode_;
    finished_ = true;
    host_.reset();
    if (ownMicrophone_) platform::Microphone::installBackend(nullptr);
    engine_.reset();
    platform::AnalyticsClient::shutdown();
    platform::SyncCheckpoint::flush();
    return exitCode_;
}
