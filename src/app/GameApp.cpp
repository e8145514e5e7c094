#include "app/GameApp.h"

#include "ads/MediationAds.h"
#include "app/SaveExport.h"
#include "app/SaveImport.h"
#include "app/ScriptRunner.h"
#include "app/SessionRecorder.h"
#include "app/StartupCheck.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavFileCapture.h"
#include "platform/clock/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameHost.h"
#include "platform/random/Random.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/storage/DataFolderLock.h"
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

void GameApp::registerScenes() { SceneCatalog::registerAll(); }

int GameApp::run(const Options& options, const WindowFactory& openWindow, const FatalMessage& showFatal) {
    if (options.dataDir) platform::Storage::setDataDirectory(*options.dataDir);
    // A game that cannot save, or would save over another's, says so before the player makes progress.
    platform::DataFolderLock folderLock;
    if (std::optional<std::string> problem = StartupCheck::run(folderLock)) {
        std::cerr << "pawhouse: " << *problem << "\n";
        if (!options.headless && showFatal) showFatal(*problem);
        return 2;
    }
    if (options.exportFile) return SaveExport::run(*options.exportFile, std::cerr);
    if (options.importFile) return SaveImport::run(*options.importFile, std::cerr);
    const unsigned seed = options.seed ? *options.seed : std::random_device{}();
    platform::Random::seed(seed);

    int exitCode = 0;
    {
        platform::Engine engine;
        registerScenes();
        MediationAds::install();

        std::optional<ScriptRunner> script;
        if (options.script) {
            std::string error;
            script = ScriptRunner::load(*options.script, error);
            if (!script) {
                std::cerr << "pawhouse: " << error << "\n";
                return 2;
            }
        }

        // Read before a window opens, so a bad file costs nothing but its message.
        std::unique_ptr<platform::CaptureBackend> microphone;
        if (options.mic) {
            std::string error;
            microphone = platform::WavFileCapture::load(*options.mic, error);
            if (!microphone) {
                std::cerr << "pawhouse: " << error << "\n";
                return 2;
            }
        } else if (options.headless) {
            microphone = platform::WavFileCapture::silent();
        }

        std::unique_ptr<platform::FrameHost> host;
        if (options.headless) {
            host = std::make_unique<HeadlessHost>();
        } else {
            std::string error;
            host = openWindow ? openWindow(engine, error) : nullptr;
            if (!host) {
                std::cerr << "pawhouse: " << (error.empty() ? "no window could be opened" : error)
                          << "; use --headless or run with a display\n";
                return 1;
            }
        }
        // After the window, which brings the desktop's own capture devices.
        const bool ownMicrophone = microphone != nullptr;
        if (ownMicrophone) platform::Microphone::installBackend(std::move(microphone));
        if (options.fps) host->showFrameRate();
        std::unique_ptr<SessionRecorder> recorder;
        if (options.record) {
            std::string error;
            recorder = SessionRecorder::start(*options.record, seed, error);
            if (!recorder) {
                std::cerr << "pawhouse: " << error << "\n";
                return 2;
            }
            host->traceInput(recorder.get());
            host->useFixedStep();
        }
        if (script) {
            script->screenshot = [&host](const std::string& file, std::string& error) {
                return host->screenshot(file, error);
            };
            if (!options.headless) {
                // A scripted finger meets a full-screen ad the way the mouse does.
                script->pressAbove = [&engine](platform::Vec2 point) {
                    platform::HouseAdNetwork* ads = engine.module<platform::HouseAdNetwork>();
                    return ads != nullptr && ads->pressAt(point);
                };
            }
        }

        if (script) script->runSetup();
        engine.loadSceneNow(SceneCatalog::kFirstScene);
        long frames = 0;
        // Headless runs with a script end after its last command unless a frame count is given.
        const bool stopAfterScript = options.headless && script && !options.frames;
        while (true) {
            if (script) {
                std::string error;
                if (!script->runDue(frames, std::cout, error)) {
                    std::cerr << "pawhouse: " << error << "\n";
                    exitCode = 2;
                    break;
                }
                if (script->quitRequested()) break;
                if (stopAfterScript && script->finished()) break;
            }
            if (options.frames && frames >= *options.frames) break;
            if (host->closeRequested() || engine.quitRequested()) break;
            if (recorder) recorder->beginFrame(frames);
            engine.step(host->nextFrame());
            ++frames;
        }
        if (recorder) {
            recorder->finish(frames);
            host->traceInput(nullptr);
        }
        host.reset();
        if (ownMicrophone) platform::Microphone::installBackend(nullptr);
        if (script && script->ownsClock()) platform::Clock::useSystemClock();
    }
    platform::AnalyticsClient::shutdown();
    platform::SyncCheckpoint::flush();
    return exitCode;
}
