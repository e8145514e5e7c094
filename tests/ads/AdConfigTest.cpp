/*
 * Checks how AdConfig reads the delay between ads from JSON, with one run of the same test per row
 * of a table. Each run writes a config file into its own temporary directory, points the resource
 * root there and loads it.
 */
#include "ads/AdConfig.h"

#include "support/TempDir.h"

#include "platform/storage/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace {

struct DelayCase {
    const char* name;
    std::optional<nlohmann::ordered_json> value; // nullopt: the member is missing
    int expected;
};

class AdConfigDelayTest : public testing::TestWithParam<DelayCase> {
protected:
    testsupport::TempDir assets;
    // The root is shared by the whole process, so it is reset to keep later tests from looking in
    // this test's directory.
    void TearDown() override { platform::Resources::setRoot({}); }
};

TEST_P(AdConfigDelayTest, GapIsBroughtIntoRange) {
    nlohmann::ordered_json config = {{"MediationSDKKey", "k"}};
    // A JSON null counts as a value and is written to the file; only nullopt leaves the member
    // out.
    if (GetParam().value) config["AdTimeDelay"] = *GetParam().value;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Load() reads it.
    std::ofstream(assets.path() / "AdConfig.json") << config.dump();
    platform::Resources::setRoot(assets.path());
    std::optional<AdConfig> loaded = AdConfig::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->AdDelay(), GetParam().expected);
}

// Fractions are cut off, so 12.7 gives 12, and numbers are held between 0 and 3600. A null or
// missing member gives 30.
INSTANTIATE_TEST_SUITE_P(Cases, AdConfigDelayTest,
                         testing::Values(DelayCase{"Plain", 45, 45}, DelayCase{"Zero", 0, 0},
                                         DelayCase{"Fraction", 12.7, 12}, DelayCase{"Negative", -5, 0},
                                         DelayCase{"Huge", 1e300, 3600}, DelayCase{"Text", "30", 30},
                                         DelayCase{"Null", nullptr, 30},
                                         DelayCase{"Missing", std::nullopt, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
