/*
 * Checks that the microphone permission follows the presence of a capture device, while requests
 * are only written to a list. Each test installs a capture backend with a chosen set of devices
 * and then asks Permissions about it. Both the backend and the request list are global, so the
 * fixture clears the list before and after each test and removes the backend at the end.
 */
#include "platform/services/Permissions.h"

#include "platform/audio/Microphone.h"
#include "platform/audio/TestCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Microphone;
using platform::Permissions;
using platform::TestCapture;

namespace {

class PermissionsTest : public testing::Test {
protected:
    void SetUp() override { Permissions::clearRequestedPermissions(); }
    void TearDown() override {
        Microphone::installBackend(nullptr);
        Permissions::clearRequestedPermissions();
    }
};

} // namespace

TEST_F(PermissionsTest, RecordingIsAllowedExactlyWhenACaptureDeviceExists) {
    // A backend without devices is a case of its own: having a backend is not enough to allow
    // recording.
    struct Case {
        const char* what;
        bool backend;
        std::vector<std::string> devices;
        bool allowed;
    };
    for (const Case& c : {Case{"no capture backend", false, {}, false}, Case{"no device", true, {}, false},
                          Case{"one device", true, {"Test Microphone"}, true},
                          Case{"two devices", true, {"Front Mic", "USB Mic"}, true}}) {
        SCOPED_TRACE(c.what);
        Microphone::installBackend(c.backend ? std::make_unique<TestCapture>(c.devices) : nullptr);
        EXPECT_EQ(Permissions::hasUserAuthorizedPermission(Permissions::kRecordAudio), c.allowed);
        // The constant and the written-out Android name must give the same answer.
        EXPECT_EQ(Permissions::hasUserAuthorizedPermission("android.permission.RECORD_AUDIO"), c.allowed);
        // Other permissions do not depend on the microphone.
        EXPECT_TRUE(Permissions::hasUserAuthorizedPermission("android.permission.CAMERA"));
        // Names are compared with case: in lower case this is some other permission, granted even
        // when there is no microphone.
        EXPECT_TRUE(Permissions::hasUserAuthorizedPermission("android.permission.record_audio"));
    }
}

TEST_F(PermissionsTest, RequestsAreRecordedAndGrantNothing) {
    // A backend that lists no device, so recording starts out refused.
    Microphone::installBackend(std::make_unique<TestCapture>(std::vector<std::string>{}));
    EXPECT_TRUE(Permissions::requestedPermissions().empty());
    Permissions::requestUserPermission(Permissions::kRecordAudio);
    Permissions::requestUserPermission("android.permission.CAMERA");
    // Requests are kept in the order they were made, as full permission names.
    EXPECT_EQ(Permissions::requestedPermissions(),
              (std::vector<std::string>{"android.permission.RECORD_AUDIO", "android.permission.CAMERA"}));
    // Asking changes nothing: the answer still depends on the device alone.
    EXPECT_FALSE(Permissions::hasUserAuthorizedPermission(Permissions::kRecordAudio));

    // A device that appears later is what allows recording.
    Microphone::installBackend(std::make_unique<TestCapture>());
    // The backend just installed has a device, so the answer changes without a new request and
    // even though the earlier one is still on the list.
    EXPECT_TRUE(Permissions::hasUserAuthorizedPermission(Permissions::kRecordAudio));
    Permissions::clearRequestedPermissions();
    EXPECT_TRUE(Permissions::requestedPermissions().empty());
}
