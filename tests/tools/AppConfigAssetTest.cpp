/*
 * Checks the App.json among the built assets, both as plain JSON and through the game's own
 * AppInfo. A small package name check is first tried on known good and bad names, then applied to
 * the stored identifier. The tests that go through AppInfo point Resources at the built assets,
 * reload, read one value, then reset the root and reload again before they judge the result.
 */
#include "platform/services/AppInfo.h"
#include "platform/storage/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

const std::filesystem::path kAppConfig = std::filesystem::path(PAWHOUSE_BUILD_ASSETS) / "App.json";

// Plain ASCII ranges, so the answer does not depend on the locale as std::isalpha does.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Two or more dot-separated segments, each a letter followed by letters, digits or '_', as
// stores require of a package name.
bool isPackageName(const std::string& name) {
    int segments = 0;
    std::size_t start = 0;
    for (;;) {
        // Without a further dot find() gives npos, which min() cuts to the string's length, so the
        // last segment ends there.
        const std::size_t end = std::min(name.find('.', start), name.size());
        // The empty-segment test must come first: for "com." the last start equals the length, and
        // there is no character to look at.
        if (end == start || !isLetter(name[start])) return false;
        for (std::size_t i = start + 1; i < end; ++i)
            if (!isLetter(name[i]) && !(name[i] >= '0' && name[i] <= '9') && name[i] != '_') return false;
        ++segments;
        // "a.b" gets here with two segments and passes, while "game" has one and fails.
        if (end == name.size()) return segments >= 2;
        start = end + 1;
    }
}

TEST(AppConfigAsset, PackageNameCheckTellsNamesApart) {
    for (const char* good : {"com.pawhouse.game", "a.b", "org.x_1.Y2"})
        EXPECT_TRUE(isPackageName(good)) << good;
    // These cover an empty name, a single segment, an empty segment at the end, start and middle,
    // a leading digit, and two forbidden characters.
    for (const char* bad : {"", "game", "com.", ".com", "com..x", "com.1x", "com.pa-w", "com.pa w"})
        EXPECT_FALSE(isPackageName(bad)) << bad;
}

TEST(AppConfigAsset, NamesTheStoreIdentifierAsAPackageName) {
    std::ifstream in(kAppConfig);
    ASSERT_TRUE(in.good()) << "missing " << kAppConfig;
    const nlohmann::ordered_json config =
        nlohmann::ordered_json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(config.is_object()) << "App.json does not parse";
    ASSERT_TRUE(config.contains("identifier") && config["identifier"].is_string());
    EXPECT_TRUE(isPackageName(config["identifier"].get<std::string>())) << config["identifier"];
}

TEST(AppConfigAsset, IsWhatTheGameReadsItsIdentifierFrom) {
    std::ifstream in(kAppConfig);
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(config.is_object() && config.contains("identifier"));
    platform::Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
    platform::AppInfo::reloadIdentifier();
    // Only the identifier lookup is captured, so the empty log expected below speaks for that call
    // alone.
    testing::internal::CaptureStderr();
    const std::string identifier = platform::AppInfo::identifier();
    const std::string log = testing::internal::GetCapturedStderr();
    platform::Resources::setRoot({});
    platform::AppInfo::reloadIdentifier();
    EXPECT_EQ(identifier, config["identifier"].get<std::string>());
    EXPECT_TRUE(log.empty()) << log;
}

TEST(AppConfigAsset, NamesAStoreHostTheGameBuildsTheDetailsPageOn) {
    std::ifstream in(kAppConfig);
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(config.is_object() && config.contains("storeHost") && config["storeHost"].is_string());
    platform::Resources::setRoot(PAWHOUSE_BUILD_ASSETS);
    platform::AppInfo::reloadIdentifier();
    const std::optional<std::string> page = platform::AppInfo::storePageUrl();
    // Reset before the assertion on page, which would otherwise leave the test with the root still
    // changed.
    platform::Resources::setRoot({});
    platform::AppInfo::reloadIdentifier();
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, "https://" + config["storeHost"].get<std::string>() +
                         "/store/apps/details?id=" + config["identifier"].get<std::string>());
}

} // namespace
