/*
 * Runs the analytics client against a temporary data folder and a fixed clock, then reads back the
 * file it wrote. Two paths are covered: the startup check, which reports a status through a
 * callback from a worker thread or inline, and event logging, which appends one JSON object per
 * line and also keeps the names in memory until they are taken. The client, the storage folder and
 * the clock are process-wide, so the fixture sets them before each test and puts them back
 * afterwards. A test that uses the worker has to wait for the check before it reads what the
 * callback wrote.
 */
#include "platform/services/AnalyticsClient.h"

#include "platform/clock/FixedClock.h"
#include "platform/storage/FileText.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using platform::AnalyticsClient;
using platform::Clock;
using platform::DateTime;
using platform::FixedClock;
using platform::Storage;
using testsupport::readText;
using testsupport::TempDir;
using testsupport::writeText;
using Status = AnalyticsClient::DependencyStatus;

namespace {

class AnalyticsClientTest : public testing::Test {
protected:
    // The reset drops what an earlier test left in the client. The fixed time, whose last argument
    // is in microseconds, makes the timestamps predictable: 250000 is written as .250.
    void SetUp() override {
        AnalyticsClient::reset();
        Storage::setDataDirectory(dir.path() / "data");
        FixedClock::install(DateTime::fromCivil(2026, 12, 23, 5, 27, 41, 250000));
    }
    void TearDown() override {
        AnalyticsClient::reset();
        Storage::setDataDirectory({});
        Clock::useSystemClock();
    }

    // Reads the file afresh on each call. The newline that ends the last record adds no empty
    // entry, so the size equals the number of records.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(readText(dir.path() / "data" / "analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    TempDir dir;
};

// Takes ordered_json because it keeps keys in the order they were written; the plain json type
// sorts them, and a check on order would mean nothing.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

} // namespace

TEST_F(AnalyticsClientTest, StartupCheckReportsFromAWorkerThread) {
    std::atomic<int> calls{0};
    // Starts at a value the test does not expect, so a callback that never ran cannot pass.
    // Atomic, as the worker writes it.
    std::atomic<Status> status{Status::UnavailableOther};
    // Not atomic: the callback writes it before it increments calls, and the test reads it only
    // after waiting and loading calls.
    std::thread::id caller;
    AnalyticsClient::checkDependenciesAsync([&](Status result) {
        status = result;
        caller = std::this_thread::get_id();
        ++calls;
    });
    AnalyticsClient::waitForStartupCheck();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, Status::Available);
    EXPECT_NE(caller, std::this_thread::get_id());
    // No event was logged, so the check itself must have created the folder and the file.
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "analytics.jsonl"));
}

TEST_F(AnalyticsClientTest, InlineTheCheckReportsBeforeItReturnsOnTheCallingThread) {
    // Plain variables are enough here, since the callback runs on this thread, and there is no
    // wait because the result must be in when the call returns.
    AnalyticsClient::runChecksInline(true);
    int calls = 0;
    std::optional<Status> status;
    std::thread::id caller;
    AnalyticsClient::checkDependenciesAsync([&](Status result) {
        status = result;
        caller = std::this_thread::get_id();
        ++calls;
    });
    AnalyticsClient::runChecksInline(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, Status::Available);
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "analytics.jsonl"));
}

TEST_F(AnalyticsClientTest, StartupCheckFailsWhenTheFileCannotBeOpened) {
    // A regular file stands where a folder is needed, so "plain/data" cannot be created.
    writeText(dir.path() / "plain", "x");
    // Here the folder exists, but a directory has the name of the log file, so opening it for
    // writing fails. The two failures must give different statuses.
    fs::create_directories(dir.path() / "taken" / "analytics.jsonl");
    const struct {
        fs::path dataDirectory;
        Status expected;
    } cases[] = {
        {dir.path() / "plain" / "data", Status::UnavailableMissing},
        {dir.path() / "taken", Status::UnavailableOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataDirectory.string());
        Storage::setDataDirectory(c.dataDirectory);
        std::atomic<Status> status{Status::Available};
        // The callback refers to this round's status, so the wait has to come before the round
        // ends.
        AnalyticsClient::checkDependenciesAsync([&](Status result) { status = result; });
        AnalyticsClient::waitForStartupCheck();
        EXPECT_EQ(status, c.expected);
    }
}

TEST_F(AnalyticsClientTest, CallbackMayWaitForTheCheckItself) {
    std::atomic<bool> done{false};
    AnalyticsClient::checkDependenciesAsync([&](Status) {
        // Called from inside the check it waits for. It has to return at once, because waiting for
        // its own end would never finish.
        AnalyticsClient::waitForStartupCheck();
        done = true;
    });
    AnalyticsClient::waitForStartupCheck();
    EXPECT_TRUE(done);
}

TEST_F(AnalyticsClientTest, StatusNames) {
    EXPECT_EQ(AnalyticsClient::toString(Status::Available), "Available");
    EXPECT_EQ(AnalyticsClient::toString(Status::UnavailableMissing), "UnavailableMissing");
    EXPECT_EQ(AnalyticsClient::toString(Status::UnavailableOther), "UnavailableOther");
}

TEST_F(AnalyticsClientTest, EventsAreAppendedAsJsonLines) {
    AnalyticsClient::logEvent("Play_Pug");
    // The values have explicit types, because the JSON must keep a double, an integer and a string
    // apart.
    AnalyticsClient::logEvent("ad_impression", {{"ad_platform", std::string("house")},
                                                {"ad_source", std::string("HouseAds")},
                                                {"ad_unit_name", std::string("inter-1")},
                                                {"ad_format", std::string("INTER")},
                                                {"value", 0.0125},
                                                {"currency", std::string("USD")},
                                                {"count", std::int64_t{3}}});
    const std::vector<std::string> written = lines();
    ASSERT_EQ(written.size(), 2u);
    // The whole line is compared, which pins the key order, the milliseconds and the fact that an
    // event without parameters has no "params" key.
    EXPECT_EQ(written[0], R"({"event":"Play_Pug","time":"2026-12-23T05:27:41.250"})");

    const auto impression = nlohmann::ordered_json::parse(written[1]);
    EXPECT_EQ(keysOf(impression), (std::vector<std::string>{"event", "time", "params"}));
    EXPECT_EQ(impression["event"], "ad_impression");
    EXPECT_EQ(keysOf(impression["params"]),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                        "currency", "count"}));
    EXPECT_TRUE(impression["params"]["value"].is_number_float());
    EXPECT_DOUBLE_EQ(impression["params"]["value"].get<double>(), 0.0125);
    EXPECT_TRUE(impression["params"]["count"].is_number_integer());
    EXPECT_EQ(impression["params"]["currency"], "USD");
}

TEST_F(AnalyticsClientTest, RecentEventsAreTakenOnce) {
    AnalyticsClient::logEvent("Inter_ads_Request");
    AnalyticsClient::logEvent("Eat_Count_worm");
    AnalyticsClient::logEvent("ad_impression", {});
    // The names come oldest first, and taking them empties the list; later events then start a new
    // one.
    EXPECT_EQ(AnalyticsClient::takeRecentEvents(),
              (std::vector<std::string>{"Inter_ads_Request", "Eat_Count_worm", "ad_impression"}));
    EXPECT_TRUE(AnalyticsClient::takeRecentEvents().empty());
    AnalyticsClient::logEvent("Sleep_Count");
    EXPECT_EQ(AnalyticsClient::takeRecentEvents(), std::vector<std::string>{"Sleep_Count"});
}

TEST_F(AnalyticsClientTest, UnwritableFolderReportsOnceAndKeepsGoing) {
    writeText(dir.path() / "plain", "x");
    Storage::setDataDirectory(dir.path() / "plain" / "data");
    testing::internal::CaptureStderr();
    // Both events fail to reach the file, but only the first may complain.
    AnalyticsClient::logEvent("Soap_Count");
    AnalyticsClient::logEvent("Shower_Count");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("analytics.jsonl"), std::string::npos) << message;
    // The first newline is also the last character, so exactly one line was printed.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    // The in-memory names do not depend on the file, so both events are still there.
    EXPECT_EQ(AnalyticsClient::takeRecentEvents(), (std::vector<std::string>{"Soap_Count", "Shower_Count"}));
}

TEST_F(AnalyticsClientTest, BrokenTextInANameDoesNotThrow) {
    // The bytes ff and fe cannot occur in UTF-8, and c3 begins a two-byte character that is cut
    // short. The JSON library throws on such text by default when it writes it out, and logging
    // must not pass that on to the game.
    EXPECT_NO_THROW(AnalyticsClient::logEvent(std::string("bad\xff", 4), {{"k\xfe", std::string("\xc3")}}));
    const std::vector<std::string> written = lines();
    ASSERT_EQ(written.size(), 1u);
    // It is not enough to avoid the exception: the event still has to be written, as a line that
    // parses.
    EXPECT_TRUE(nlohmann::ordered_json::accept(written[0])) << written[0];
}
