#pragma once
// The application: its store identifier, the platform it runs on, and opening web addresses.
// The identifier and the store's host come from the configuration asset "App"
// ({"identifier": "...", "storeHost": "..."}), not from the program. The desktop window installs an opener
// that hands addresses to the system; without one (headless) an address is only recorded, so tests and
// scripts can read it. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AppInfo {
public:
    /// The identifier used when the asset is missing or holds none.
    static constexpr std::string_view kFallbackIdentifier = "com.pawhouse.game";
    /// The path of the store's details page on the store's host; the query key "id" names the app.
    static constexpr std::string_view kStorePagePath = "/store/apps/details";
    /// The platform name while no window is open.
    static constexpr std::string_view kHeadlessPlatform = "Headless";

    /// Hands a checked web address to the system; false when it could not.
    using UrlOpener = std::function<bool(const std::string& url)>;

    /// The application's store identifier, read from the asset "App" on first use.
    [[nodiscard]] static const std::string& identifier();
    /// The store's host name (e.g. "play.google.com"), read from the asset "App" with the
    /// identifier; empty, with one line on stderr, when the asset names no usable host.
    [[nodiscard]] static const std::string& storeHost();
    /// Forgets what was read from the asset, so the next identifier() or storeHost() reads it again.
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
    /// Every address openURL took since the last call (handed to an opener or recorded), oldest first.
    [[nodiscard]] static std::vector<std::string> takeRecentlyOpened();

    /// The store's details page of this application: https, the store host, the details path and
    /// "id" = the identifier; nothing when the asset names no store host.
    [[nodiscard]] static std::optional<std::string> storePageUrl();
    /// Whether `host` is a plain host name: dot-separated labels of letters, digits and '-' (and
    /// the trailing dot of a fully qualified name), optionally followed by ":" and a port 1..65535.
    [[nodiscard]] static bool isHostName(std::string_view host);
    /// `text` with every byte but letters, digits and "-._~" written as %XX.
    [[nodiscard]] static std::string urlEncode(std::string_view text);

private:
    static inline std::string identifier_;
    static inline std::string storeHost_;
    static inline bool identifierRead_ = false;
    static inline std::string platformName_{kHeadlessPlatform};
    static inline UrlOpener opener_;
    static inline std::vector<std::string> openedUrls_;
    static inline std::vector<std::string> recentlyOpened_;
};

} // namespace platform
