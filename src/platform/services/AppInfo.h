#pragma once
// The application: its store identifier, the platform it runs on, and opening web addresses.
// The identifier comes from the configuration asset "App" ({"identifier": "..."}), not from the
// program. The desktop window installs an opener that hands addresses to the system; without
// one (headless) an address is only recorded, so tests and scripts can read it. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AppInfo {
public:
    /// The identifier used when the asset is missing or holds none.
    static constexpr std::string_view kFallbackIdentifier = "com.pawhouse.game";
    /// The store's details page; the identifier follows, URL-encoded.
    static constexpr std::string_view kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
    /// The platform name while no window is open.
    static constexpr std::string_view kHeadlessPlatform = "Headless";

    /// Hands a checked web address to the system; false when it could not.
    using UrlOpener = std::function<bool(const std::string& url)>;

    /// The application's store identifier, read from the asset "App" on first use.
    [[nodiscard]] static const std::string& identifier();
    /// Forgets the identifier read, so the next identifier() reads the asset again.
    static void reloadIdentifier();

    /// The platform's name: "Headless" until a host sets another (the desktop sets "Linux").
    [[nodiscard]] static const std::string& platformName();
    /// Sets the platform's name; an empty one goes back to "Headless".
    static void setPlatformName(std::string name);

    /// Sends web addresses to `opener` from now on; an empty one goes back to recording them.
    static void installUrlOpener(UrlOpener opener);
    /// Whether an opener is installed.
    [[nodiscard]] static bool hasUrlOpener();

    /// Opens an http or https address: through the opener, else recorded in openedUrls().
    /// Anything else is refused with one line on stderr. True when the address was taken.
    static bool openURL(std::string_view url);
    /// Whether `url` is an address openURL takes: "http://" or "https://" (any letter case),
    /// a host, and only printable ASCII without spaces.
    [[nodiscard]] static bool isWebAddress(std::string_view url);
    /// The addresses recorded while no opener was installed, oldest first.
    [[nodiscard]] static const std::vector<std::string>& openedUrls();
    /// Forgets the recorded addresses.
    static void clearOpenedUrls();

    /// The store's details page of this application.
    [[nodiscard]] static std::string storePageUrl();
    /// `text` with every byte but letters, digits and "-._~" written as %XX.
    [[nodiscard]] static std::string urlEncode(std::string_view text);

private:
    static inline std::string identifier_;
    static inline bool identifierRead_ = false;
    static inline std::string platformName_{kHeadlessPlatform};
    static inline UrlOpener opener_;
    static inline std::vector<std::string> openedUrls_;
};

} // namespace platform
