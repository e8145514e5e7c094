#pragma once

#include "AssetJobs.h"

#include <string>

namespace assetgen {

// The application configuration asset "App": the store identifier of the game.
class AppConfigWriter {
public:
    // The identifier the store knows the game by.
    static constexpr const char* kIdentifier = "com.pawhouse.game";
    // The asset as pretty-printed JSON text.
    [[nodiscard]] static std::string text();
    // The job that writes it as App.json.
    [[nodiscard]] static AssetJob job();
};

} // namespace assetgen
