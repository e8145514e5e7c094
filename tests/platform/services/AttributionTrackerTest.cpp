/*
 * Checks that each ad revenue record becomes one JSON line in ad_revenue.jsonl under the storage
 * data directory, and that a failed write comes back as false. The fixture points the global
 * Storage directory into a temporary folder before a test and sets it back to an empty path
 * afterwards, because that setting outlives the test. The first test reads the whole file back as
 * text, so key order, number format and line ends all count.
 */
#include "platform/services/AttributionTracker.h"

#include "platform/storage/FileText.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

using platform::AttributionTracker;
using platform::Storage;
using testsupport::readText;
using testsupport::TempDir;
using testsupport::writeText;

namespace {

class AttributionTrackerTest : public testing::Test {
protected:
    void SetUp() override { Storage::setDataDirectory(dir.path() / "data"); }
    void TearDown() override { Storage::setDataDirectory({}); }

    TempDir dir;
};

} // namespace

TEST_F(AttributionTrackerTest, AppendsOneLinePerRecordInMemberOrder) {
    AttributionTracker::AdRevenueRecord record;
    record.source = std::string(AttributionTracker::kHouseAdsSource);
    record.revenue = 0.0125;
    record.currency = "USD";
    record.network = "HouseAds";
    record.unit = "inter-1";
    record.placement = "Menu";
    EXPECT_TRUE(AttributionTracker::trackAdRevenue(record));
    // A whole number must still be written with a decimal point, as 2.0, and the empty placement
    // keeps its key.
    record.revenue = 2;
    record.placement = "";
    EXPECT_TRUE(AttributionTracker::trackAdRevenue(record));
    EXPECT_EQ(
        readText(dir.path() / "data" / "ad_revenue.jsonl"),
        R"({"source":"house_ads_sdk","revenue":0.0125,"currency":"USD","network":"HouseAds","unit":"inter-1","placement":"Menu"})"
        "\n"
        R"({"source":"house_ads_sdk","revenue":2.0,"currency":"USD","network":"HouseAds","unit":"inter-1","placement":""})"
        "\n");
}

TEST_F(AttributionTrackerTest, UnwritableFolderGivesFalse) {
    // A plain file stands where the parent folder would have to be, so no data folder can be made
    // below it.
    writeText(dir.path() / "plain", "x");
    Storage::setDataDirectory(dir.path() / "plain" / "data");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AttributionTracker::trackAdRevenue({"house_ads_sdk", 1.0, "USD", "n", "u", "p"}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ad_revenue.jsonl"), std::string::npos);
}
