#include "app/WebSaveCarry.h"

#include "app/SaveExport.h"
#include "app/SaveImport.h"
#include "platform/storage/ReadFailure.h"
#include "platform/storage/Storage.h"
#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <filesystem>
#include <optional>

namespace {

// The page's side lives in WebStartup.js; one call each, as in WebPlatform.cpp.
EM_JS(void, pawhouse_carry_file, (const char* data, int size),
      { Module["pawhouseCarryFile"](HEAPU8.slice(data, data + size)); });
EM_JS(void, pawhouse_carry_said, (const char* line), { Module["pawhouseCarrySaid"](UTF8ToString(line)); });

} // namespace

bool WebSaveCarry::exportToPage() {
    std::string error;
    const std::optional<std::string> text = SaveExport::exportText(error);
    if (!text) {
        say("Nothing saved: " + error + ".");
        return false;
    }
    pawhouse_carry_file(text->data(), static_cast<int>(text->size()));
    say("Saved the game to pawhouse-save.json.");
    return true;
}

bool WebSaveCarry::importUpload() {
    platform::ReadFailure failure;
    const std::optional<std::string> text =
        platform::Storage::readFile(kUploadFile, failure, platform::Storage::kRecordLimit);
    std::error_code ec;
    std::filesystem::remove(kUploadFile, ec);
    std::string error;
    // The copy's own path means nothing to the player: the reason speaks of the file picked.
    if (!text) {
        error = "the file is " + failure.reason;
    } else if (SaveImport::importText(*text, error)) {
        platform::BrowserLoop::halt();
        say("Loaded the save; the game starts again with it.");
        return true;
    }
    say("Nothing loaded: " + error + ".");
    return false;
}

std::size_t WebSaveCarry::uploadLimit() { return platform::Storage::kRecordLimit; }

void WebSaveCarry::say(const std::string& line) { pawhouse_carry_said(line.c_str()); }

// The page's entries: 1 when done, 0 when not (it has been told why).
extern "C" {
EMSCRIPTEN_KEEPALIVE int pawhouse_export_save() { return WebSaveCarry::exportToPage() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int pawhouse_import_save() { return WebSaveCarry::importUpload() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int pawhouse_upload_limit() { return static_cast<int>(WebSaveCarry::uploadLimit()); }
}
