#pragma once
// The page's "Save to file" and "Load from file": the browser's --export and --import. The page
// calls the C functions of WebSaveCarry.cpp; the bytes come and go through the page's own hands
// (pawhouse_carry_file) and the uploaded file's copy in the browser's memory (kUploadFile).

#include <string>

class WebSaveCarry {
public:
    /// Where the page (WebStartup.js) puts an uploaded file for the import; never in the saves' folder.
    static constexpr const char* kUploadFile = "/tmp/pawhouse-upload.json";

    /// Hands the current save to the page for a download; false (the page told why) when there is none.
    static bool exportToPage();
    /// Imports the uploaded file; on success the frames stop so that the game cannot save its
    /// old record over the new one before the page reloads. The page is told the outcome in one line.
    static bool importUpload();
    /// The largest file an import takes: the page reads no more of a file than one byte beyond it.
    [[nodiscard]] static std::size_t uploadLimit();

private:
    static void say(const std::string& line);
};
