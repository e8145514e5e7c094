#include "platform/web/WebPlatform.h"

#include "platform/services/AnalyticsClient.h"
#include "platform/services/Permissions.h"
#include "platform/storage/SyncCheckpoint.h"

#include <emscripten.h>

namespace platform {

namespace {

// The page's side of these lives in WebStartup.js; the bodies stay one call each, as clang-format
// reads them as C++ (it splits ===, for one).
EM_JS(void, pawhouse_sync_saves, (), { Module["pawhouseSyncSaves"](); });
EM_JS(int, pawhouse_microphone_granted, (), { return Module["pawhouseMicrophoneGranted"](); });
EM_JS(void, pawhouse_ask_microphone, (), { Module["pawhouseAskMicrophone"](); });
EM_JS(void, pawhouse_stopped, (int code), { Module["pawhouseStopped"](code); });

} // namespace

void WebPlatform::install() {
    // The copy finishes in the background; a failure is reported on the console by the page.
    SyncCheckpoint::runFromMainLoop([](const std::filesystem::path&, std::string*) {
        pawhouse_sync_saves();
        return true;
    });
    AnalyticsClient::runChecksInline(true);
    Permissions::installPrompt({[](std::string_view permission) {
                                    return permission != Permissions::kRecordAudio ||
                                           pawhouse_microphone_granted();
                                },
                                [](std::string_view permission) {
                                    if (permission == Permissions::kRecordAudio) pawhouse_ask_microphone();
                                }});
}

void WebPlatform::reportStopped(int exitCode) { pawhouse_stopped(exitCode); }

} // namespace platform
