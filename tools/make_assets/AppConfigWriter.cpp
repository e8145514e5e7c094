/*
 * Produces App.json, with the application identifier and store host that AppInfo reads back, as
 * indented JSON text wrapped in a job for the asset generator.
 */
#include "AppConfigWriter.h"

#include <nlohmann/json.hpp>

namespace assetgen {

std::string AppConfigWriter::text() {
    nlohmann::ordered_json config;
    config["identifier"] = kIdentifier;
    config["storeHost"] = kStoreHost;
    return config.dump(2) + "\n";
}

AssetJob AppConfigWriter::job() {
    return {"App.json", [] {
                const std::string json = text();
                return std::vector<std::uint8_t>(json.begin(), json.end());
            }};
}

} // namespace assetgen
