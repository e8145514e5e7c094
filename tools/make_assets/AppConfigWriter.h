#pragma once

#include "AssetJobs.h"

#include <string>

namespace assetgen {

// The application configuration asset "App": the store identifier of the game and the host of
// the store whose details page the game opens when the in-app review cannot be shown.
class AppConfigWriter {
public:
    // The identifier the store knows the game by.
    static constexpr const char* kIdentifier = "com.pawhouse.game";
    // The store's host name; the game adds the details page's path and the identifier.
    static constexpr const char* kStoreHost = "play.google.com";
    // The asset as pretty-printed JSON text.
    [[nodiscard]] static std::string text();
    // The job that writes it as App.json.
    [[nodiscard]] static AssetJob job();
};

} // namespace assetgen
