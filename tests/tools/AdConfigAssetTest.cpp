/*
 * Checks the AdConfig.json among the built assets: the ad delay and key, the ad unit identifiers
 * with the order of their members, and the numbers for the house ad network. Each test parses the
 * file afresh through one loader and asserts that it got an object before it looks up a key. The
 * ordered JSON type keeps members as the file lists them, which the order check relies on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAdConfig = std::filesystem::path(PAWHOUSE_BUILD_ASSETS) / "AdConfig.json";

nlohmann::ordered_json loadConfig() {
    std::ifstream in(kAdConfig);
    EXPECT_TRUE(in.good()) << "missing " << kAdConfig;
    // With exceptions off, bad JSON gives a discarded value, for which is_object() is false, so
    // the caller's assertion reports it.
    return nlohmann::ordered_json::parse(in, nullptr, /*allow_exceptions=*/false);
}

TEST(AdConfigAsset, HoldsTheGapBetweenAdsAndTheKey) {
    const nlohmann::ordered_json config = loadConfig();
    ASSERT_TRUE(config.is_object()) << "AdConfig.json does not parse";
    ASSERT_TRUE(config.contains("AdTimeDelay"));
    // Checked apart from the value, because get<int>() would also turn 30.5 into 30.
    EXPECT_TRUE(config["AdTimeDelay"].is_number_integer());
    EXPECT_EQ(config["AdTimeDelay"].get<int>(), 30);
    ASSERT_TRUE(config.contains("MediationSDKKey") && config["MediationSDKKey"].is_string());
    EXPECT_FALSE(config["MediationSDKKey"].get<std::string>().empty());
}

TEST(AdConfigAsset, GivesEveryAdUnitItsOwnIdentifierInOrder) {
    const nlohmann::ordered_json config = loadConfig();
    ASSERT_TRUE(config.is_object());
    const std::vector<std::string> units{"Android_Banner",     "Android_Inter", "Android_Reward",
                                         "Android_AppOpenAds", "IOS_Banner",    "IOS_Inter",
                                         "IOS_Reward",         "IOS_AppOpenAds"};
    std::set<std::string> seen;
    for (const std::string& key : units) {
        ASSERT_TRUE(config.contains(key) && config[key].is_string()) << key;
        const std::string id = config[key].get<std::string>();
        EXPECT_FALSE(id.empty()) << key;
        EXPECT_TRUE(seen.insert(id).second) << key << " repeats " << id;
    }
    // Members are written in a fixed order: the delay and key first, then the units as listed.
    std::vector<std::string> order;
    for (const auto& item : config.items())
        order.push_back(item.key());
    // The eight units follow two leading members, so the loop below reads up to order[9]; further
    // members may come after them.
    ASSERT_GE(order.size(), units.size() + 2);
    EXPECT_EQ(order[0], "AdTimeDelay");
    EXPECT_EQ(order[1], "MediationSDKKey");
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(order[i + 2], units[i]);
}

TEST(AdConfigAsset, SetsUpTheHouseAdNetwork) {
    const nlohmann::ordered_json config = loadConfig();
    ASSERT_TRUE(config.is_object());
    struct Setting {
        const char* key;
        double expected;
    };
    for (const Setting& s :
         {Setting{"HouseAds_LoadLatency", 1.0}, Setting{"HouseAds_FillRate", 1.0},
          Setting{"HouseAds_RewardedWatchSeconds", 5.0}, Setting{"HouseAds_HeadlessAutoClose", 3.0}}) {
        // A whole number such as 1 passes as well as 1.0, since is_number() takes both.
        ASSERT_TRUE(config.contains(s.key) && config[s.key].is_number()) << s.key;
        EXPECT_DOUBLE_EQ(config[s.key].get<double>(), s.expected) << s.key;
    }
}

} // namespace
