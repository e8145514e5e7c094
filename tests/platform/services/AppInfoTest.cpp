/*
 * Checks the application's identity and its handling of web addresses: the identifier and store
 * host read from App.json, the store page address built from them, and the opening of links. An
 * address first has to pass the web address test; then it goes to an installed opener, or into a
 * record when there is none. The asset is read once and remembered, so a test that rewrites it
 * calls reloadIdentifier() before asking again. These settings are process-wide, and the fixture
 * clears them on both sides of a test.
 */
#include "platform/services/AppInfo.h"

#include "platform/desktop/SdlUrlOpener.h"
#include "platform/storage/FileText.h"
#include "platform/storage/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using platform::AppInfo;
using platform::Resources;
using testsupport::TempDir;
using testsupport::writeText;

namespace {

// How often `needle` occurs in `text`.
int occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    // Moves on by one character after a match, so overlapping matches count as well: "aa" occurs
    // twice in "aaa".
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

// An assets folder of its own, no opener, nothing recorded.
class AppInfoTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::setRoot(dir.path());
        // Comes after the new root is set, so that the next question reads this test's folder and
        // not a value remembered from another one.
        AppInfo::reloadIdentifier();
        AppInfo::installUrlOpener({});
        AppInfo::clearOpenedUrls();
    }
    void TearDown() override {
        AppInfo::installUrlOpener({});
        AppInfo::clearOpenedUrls();
        // An empty name brings the default platform name back.
        AppInfo::setPlatformName({});
        Resources::setRoot({});
        // Forgets what was read from the temporary folder, again after the root has changed.
        AppInfo::reloadIdentifier();
    }
    // Only writes the file. A value that was already read stays in use until reloadIdentifier() is
    // called.
    void writeAsset(const std::string& text) { writeText(dir.path() / "App.json", text); }

    TempDir dir;
};

} // namespace

TEST_F(AppInfoTest, IdentifierComesFromTheAssetAndIsReadOnce) {
    writeAsset(R"({"identifier": "org.example.pets"})");
    EXPECT_EQ(AppInfo::identifier(), "org.example.pets");
    writeAsset(R"({"identifier": "org.example.other"})");
    // The file has changed, but the remembered value still answers.
    EXPECT_EQ(AppInfo::identifier(), "org.example.pets");
    AppInfo::reloadIdentifier();
    EXPECT_EQ(AppInfo::identifier(), "org.example.other");
}

TEST_F(AppInfoTest, FallsBackAndSaysSoOnceWhenTheAssetHoldsNoIdentifier) {
    struct Case {
        const char* what;
        const char* text; // nullptr: no asset at all
    };
    for (const Case& c :
         {Case{"missing", nullptr}, Case{"damaged", "{\"identifier\": "},
          Case{"not an object", R"(["org.example.pets"])"}, Case{"no key", R"({"id": "x.y"})"},
          Case{"a number", R"({"identifier": 42})"}, Case{"empty", R"({"identifier": ""})"}}) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file, so "missing" and the others start alike. Removing a
        // file that is not there is no error.
        std::filesystem::remove(dir.path() / "App.json");
        if (c.text) writeAsset(c.text);
        // Forgetting the value also lets the message appear again, which is why every case can
        // expect it once.
        AppInfo::reloadIdentifier();
        testing::internal::CaptureStderr();
        const std::string first = AppInfo::identifier();
        // The second call is inside the capture as well, to show that the fallback is remembered
        // and not reported twice.
        const std::string second = AppInfo::identifier();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, AppInfo::kFallbackIdentifier);
        EXPECT_EQ(second, AppInfo::kFallbackIdentifier);
        EXPECT_EQ(occurrences(log, "no application identifier"), 1) << log;
        EXPECT_NE(log.find("App.json"), std::string::npos) << log;
    }
}

TEST_F(AppInfoTest, HeadlessRecordsTheAddressesItIsAskedToOpen) {
    EXPECT_FALSE(AppInfo::hasUrlOpener());
    // Without an opener, a recorded address counts as opened, so the answer is true.
    EXPECT_TRUE(AppInfo::openURL("https://example.com/a?b=c#d"));
    EXPECT_TRUE(AppInfo::openURL("http://example.org"));
    EXPECT_EQ(AppInfo::openedUrls(),
              (std::vector<std::string>{"https://example.com/a?b=c#d", "http://example.org"}));
    AppInfo::clearOpenedUrls();
    EXPECT_TRUE(AppInfo::openedUrls().empty());
}

TEST_F(AppInfoTest, TakesOnlyHttpAndHttpsAddresses) {
    struct Case {
        // A std::string and not a C string, because one case has a zero byte in the middle and a C
        // string would end there.
        std::string url;
        bool taken;
    };
    const std::vector<Case> cases{
        {"http://a", true},
        {"HTTPS://Example.COM/Path", true},
        {"https://example.com:8443/x?q=%20#top", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=com.pawhouse.game", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://?q", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://ex\x7f"
         "ample.com",
         false},
        {"https://b\xc3\xa4r.example", false},
        {"https://:80", false},
        {"https://@", false},
        {"https://user:pw@evil.example", false},
        {"https://evil.example\\@good.example", false},
        {"https://good.example/a\\b", false},
        {"https://good.example/?next=a@b", true},
        {"https://-bad.example", false},
    };
    for (const Case& c : cases) {
        // Printed in escaped form, so control characters in a case do not garble the test's
        // output.
        SCOPED_TRACE(testing::PrintToString(c.url));
        // Emptied each round, so the record can hold nothing but this round's address.
        AppInfo::clearOpenedUrls();
        EXPECT_EQ(AppInfo::isWebAddress(c.url), c.taken);
        testing::internal::CaptureStderr();
        // The test for a web address and the opening itself must agree on every case.
        EXPECT_EQ(AppInfo::openURL(c.url), c.taken);
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.taken) {
            EXPECT_EQ(AppInfo::openedUrls(), std::vector<std::string>{c.url});
            EXPECT_TRUE(log.empty()) << log;
        } else {
            EXPECT_TRUE(AppInfo::openedUrls().empty());
            // One line, with control characters shown escaped rather than written out.
            EXPECT_EQ(occurrences(log, "\n"), 1) << log;
            EXPECT_NE(log.find("refusing to open"), std::string::npos) << log;
        }
    }
}

TEST_F(AppInfoTest, AnInstalledOpenerGetsTheAddressesInsteadOfTheRecord) {
    std::vector<std::string> handed;
    bool answer = true;
    // Holds references to this test's variables, so it must be removed before they go. The test
    // does that below, and TearDown does it again.
    AppInfo::installUrlOpener([&](const std::string& url) {
        handed.push_back(url);
        return answer;
    });
    EXPECT_TRUE(AppInfo::hasUrlOpener());
    EXPECT_TRUE(AppInfo::openURL("https://example.com/one"));
    answer = false;
    // The opener's own answer is passed back. The address was still handed over, as the list below
    // shows.
    EXPECT_FALSE(AppInfo::openURL("https://example.com/two"));
    testing::internal::CaptureStderr();
    // Refused before the opener is asked, so it does not appear in the list either.
    EXPECT_FALSE(AppInfo::openURL("file:///etc/passwd"));
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.com/one", "https://example.com/two"}));
    EXPECT_TRUE(AppInfo::openedUrls().empty());

    // Without the opener, addresses go to the record again and the old callback is no longer
    // called.
    AppInfo::installUrlOpener({});
    EXPECT_TRUE(AppInfo::openURL("https://example.com/three"));
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(AppInfo::openedUrls(), std::vector<std::string>{"https://example.com/three"});
}

TEST_F(AppInfoTest, StorePageNamesTheIdentifierEncodedOnTheAssetsHost) {
    struct Case {
        const char* identifier;
        const char* query;
    };
    // Letters, digits and - . _ ~ stay as they are, and every other byte becomes % and two capital
    // hex digits. The encoding works on bytes: "ä" is c3 a4 in UTF-8 and becomes %C3%A4. A "%" is
    // encoded too, so "100%" gives "100%25".
    for (const Case& c : {Case{"com.pawhouse.game", "com.pawhouse.game"}, Case{"a_b-c~d.9", "a_b-c~d.9"},
                          Case{"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
                          Case{"100%\\\"x\"", "100%25%5C%22x%22"}, Case{"b\xc3\xa4r", "b%C3%A4r"}}) {
        SCOPED_TRACE(c.identifier);
        // Built with the JSON library and not by hand, since one identifier has a quote and a
        // backslash that need escaping in the file.
        writeAsset(nlohmann::json{{"identifier", c.identifier}, {"storeHost", "store.example.org"}}.dump());
        AppInfo::reloadIdentifier();
        ASSERT_EQ(AppInfo::identifier(), c.identifier);
        const std::optional<std::string> url = AppInfo::storePageUrl();
        ASSERT_TRUE(url);
        EXPECT_EQ(*url, std::string("https://store.example.org/store/apps/details?id=") + c.query);
        EXPECT_TRUE(AppInfo::isWebAddress(*url));
    }
}

TEST_F(AppInfoTest, StorePageOfTheFallbackIdentifierIsRecordedWhenOpened) {
    writeAsset(R"({"storeHost": "play.example.com:8443"})");
    // The asset has no identifier, so the fallback is used and reported; the capture keeps that
    // message out of the test's output.
    testing::internal::CaptureStderr();
    const std::optional<std::string> url = AppInfo::storePageUrl();
    (void)testing::internal::GetCapturedStderr();
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, "https://play.example.com:8443/store/apps/details?id=com.pawhouse.game");
    EXPECT_TRUE(AppInfo::openURL(*url));
    EXPECT_EQ(AppInfo::openedUrls(), std::vector<std::string>{*url});
}

// The host goes into the address as it stands, so anything but a host name is refused.
TEST_F(AppInfoTest, NoStorePageWithoutAPlainHostAndItSaysSoOnce) {
    struct Case {
        const char* what;
        const char* text; // nullptr: no asset at all
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"no key", R"({"identifier": "a.b"})"},
                          Case{"a number", R"({"storeHost": 7})"}, Case{"empty", R"({"storeHost": ""})"},
                          Case{"with a scheme", R"({"storeHost": "https://play.example.com"})"},
                          Case{"with a path", R"({"storeHost": "evil.example/x?id=y#"})"},
                          Case{"with user info", R"({"storeHost": "user@evil.example"})"},
                          Case{"with a blank", R"({"storeHost": "play example.com"})"},
                          Case{"bad port", R"({"storeHost": "play.example.com:80a"})"},
                          Case{"empty label", R"({"storeHost": "play..example.com"})"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path() / "App.json");
        if (c.text) writeAsset(c.text);
        AppInfo::reloadIdentifier();
        testing::internal::CaptureStderr();
        const std::optional<std::string> first = AppInfo::storePageUrl();
        const std::optional<std::string> second = AppInfo::storePageUrl();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        // A host that was refused reads as empty, the same as one that is missing.
        EXPECT_EQ(AppInfo::storeHost(), "");
        EXPECT_EQ(occurrences(log, "no store host"), 1) << log;
    }
    // A single dot may end the name, also before a port, and ports run from 1 to 65535.
    for (const char* good : {"play.google.com", "localhost", "a-b.c9.example:1", "x.y:65535",
                             "play.google.com.", "a.", "play.google.com.:443"})
        EXPECT_TRUE(AppInfo::isHostName(good)) << good;
    // Refused are empty labels, a hyphen at either end of a label, and a port that is empty, zero,
    // above 65535 or longer than five digits.
    for (const char* bad : {"", ".", ".a", "a..", "-a.b", "a-.b", "a:", "a:0", "a:00000", "a:65536",
                            "a:99999", "a:123456", "a/b", "a b", "a\x7f"})
        EXPECT_FALSE(AppInfo::isHostName(bad)) << bad;
}

// Begins by taking whatever is in the recent list, so addresses from earlier tests cannot be
// counted here.
TEST_F(AppInfoTest, EveryAddressTakenIsReportedOnceWhetherRecordedOrHandedOn) {
    (void)AppInfo::takeRecentlyOpened();
    EXPECT_TRUE(AppInfo::openURL("https://example.com/one"));
    std::vector<std::string> handed;
    AppInfo::installUrlOpener([&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    EXPECT_TRUE(AppInfo::openURL("https://example.com/two"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AppInfo::openURL("file:///etc/passwd"));
    (void)testing::internal::GetCapturedStderr();
    // Shows both routes in order, the recorded address and the one handed to the opener, while the
    // refused one is absent. Taking the list empties it.
    EXPECT_EQ(AppInfo::takeRecentlyOpened(),
              (std::vector<std::string>{"https://example.com/one", "https://example.com/two"}));
    EXPECT_TRUE(AppInfo::takeRecentlyOpened().empty());
}

TEST_F(AppInfoTest, PlatformIsHeadlessUntilTheDesktopNamesIt) {
    EXPECT_EQ(AppInfo::platformName(), "Headless");
    // Installing the desktop opener also sets the platform name, and removing it undoes both. No
    // address is opened in between, so no browser starts.
    platform::installSdlUrlOpener();
    EXPECT_EQ(AppInfo::platformName(), "Linux");
    EXPECT_TRUE(AppInfo::hasUrlOpener());
    platform::removeSdlUrlOpener();
    EXPECT_EQ(AppInfo::platformName(), "Headless");
    EXPECT_FALSE(AppInfo::hasUrlOpener());

    AppInfo::setPlatformName("Android");
    EXPECT_EQ(AppInfo::platformName(), "Android");
    // Setting an empty name restores the default, which TearDown relies on.
    AppInfo::setPlatformName("");
    EXPECT_EQ(AppInfo::platformName(), "Headless");
}
