/*
 * Reads the application identifier and store host from a JSON asset, and decides which web
 * addresses may be opened. The first call to identifier or storeHost reads both values, and one
 * flag marks the pair as cached until reloadIdentifier clears it. storePageUrl joins the two into
 * an address. openURL checks an address with isWebAddress, records it, and then passes it to the
 * installed opener or, without one, to a list. isHostName serves both the configured host and the
 * addresses to open.
 */
#include "platform/services/AppInfo.h"

#include "platform/storage/Resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kConfigName = "App";
constexpr const char* kIdentifierKey = "identifier";
constexpr const char* kStoreHostKey = "storeHost";

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A port number, 1 to 65535, in at most five digits.
bool isPort(std::string_view port) {
    // Five digits give at most 99999, so the sum below cannot overflow. Leading zeros count as
    // digits: "00080" passes, "000080" does not.
    if (port.empty() || port.size() > 5) return false;
    unsigned number = 0;
    for (const char c : port) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return number != 0 && number <= 65535;
}

// One label of a host name: 1 to 63 letters, digits and hyphens, with no hyphen at either end.
bool isLabel(std::string_view label) {
    // The empty test has to come first, because front and back are undefined on an empty view.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

struct AppConfig {
    std::string identifier;
    std::string storeHost;
};

// What the asset names, with the fallback identifier and one line for each part that is missing.
AppConfig readConfig() {
    const std::filesystem::path file = Resources::pathOf(std::string(kConfigName) + ".json");
    std::optional<nlohmann::ordered_json> config;
    const char* problem = nullptr;
    std::error_code error;
    // A missing asset gets this one line; a damaged one also gets the reader's own.
    if (!std::filesystem::exists(file, error)) {
        problem = "the asset is missing";
    } else if (config = Resources::loadConfig(kConfigName); !config) {
        problem = "the asset cannot be read";
    } else if (!config->is_object()) {
        problem = "it is not an object";
    }
    // The text of `key`, or empty with the reason in `why`.
    auto textOf = [&](const char* key, const char*& why) -> std::string {
        // A fault of the whole asset answers for either key, and returning here keeps the code
        // below from dereferencing an empty config. When a text is found, why stays null.
        why = problem;
        if (why) return {};
        if (!config->contains(key)) {
            why = "it has no such member";
        } else if (const auto& value = config->at(key); !value.is_string()) {
            why = "it is not text";
        } else if (value.get_ref<const std::string&>().empty()) {
            why = "it is empty";
        } else {
            return value.get<std::string>();
        }
        return {};
    };

    AppConfig out;
    const char* why = nullptr;
    out.identifier = textOf(kIdentifierKey, why);
    if (out.identifier.empty()) {
        // An empty result comes with a reason set, so why is not null here. The fallback is a
        // string view, printed by length because it need not end in a null character.
        std::fprintf(stderr, "pawhouse: no application identifier in %s (%s: \"%s\"); using %.*s\n",
                     file.c_str(), why, kIdentifierKey, static_cast<int>(AppInfo::kFallbackIdentifier.size()),
                     AppInfo::kFallbackIdentifier.data());
        out.identifier = std::string(AppInfo::kFallbackIdentifier);
    }
    out.storeHost = textOf(kStoreHostKey, why);
    // Unlike the identifier, the host has no fallback: a malformed one is dropped, and an empty
    // host means there is no store page.
    if (!out.storeHost.empty() && !AppInfo::isHostName(out.storeHost)) {
        why = "it is not a plain host name";
        out.storeHost.clear();
    }
    if (out.storeHost.empty())
        std::fprintf(stderr, "pawhouse: no store host in %s (%s: \"%s\"); the store page cannot be opened\n",
                     file.c_str(), why, kStoreHostKey);
    return out;
}

// The flag is set after a failed read too, so the problems are reported once and not on each call.
void readOnce(std::string& identifier, std::string& storeHost, bool& read) {
    if (read) return;
    AppConfig config = readConfig();
    identifier = std::move(config.identifier);
    storeHost = std::move(config.storeHost);
    read = true;
}

} // namespace

const std::string& AppInfo::identifier() {
    readOnce(identifier_, storeHost_, identifierRead_);
    return identifier_;
}

const std::string& AppInfo::storeHost() {
    readOnce(identifier_, storeHost_, identifierRead_);
    return storeHost_;
}

// Reads nothing itself; the next call to identifier or storeHost does. References handed out
// earlier see the strings emptied, then refilled.
void AppInfo::reloadIdentifier() {
    identifierRead_ = false;
    identifier_.clear();
    storeHost_.clear();
}

const std::string& AppInfo::platformName() { return platformName_; }

// An empty name goes back to the headless platform.
void AppInfo::setPlatformName(std::string name) {
    platformName_ = name.empty() ? std::string(kHeadlessPlatform) : std::move(name);
}

// Installing an empty opener makes openURL collect addresses in openedUrls again.
void AppInfo::installUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

bool AppInfo::hasUrlOpener() { return static_cast<bool>(opener_); }

bool AppInfo::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // Covers the whole address, path and query included: spaces, control characters and bytes
    // outside ASCII are refused. The unsigned type keeps bytes from 0x80 up from comparing as
    // negative.
    for (const unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    // Browsers read a backslash as a slash, so "evil\\@good" would not go where it seems to.
    if (url.find('\\') != std::string_view::npos) return false;
    // A real host (with an optional port) and no user name or password before it.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The authority ends at the first slash, question mark or hash, so "host:8080/a?b" leaves
    // "host:8080". Bracketed IPv6 addresses fail, since isHostName splits at the first colon.
    return authority.find('@') == std::string_view::npos && isHostName(authority);
}

bool AppInfo::openURL(std::string_view url) {
    if (!isWebAddress(url)) {
        // Shown escaped, so that a stray control character cannot garble the terminal.
        std::string shown;
        // At most 200 bytes are shown, which bounds the length of the message.
        for (const unsigned char c : url.substr(0, 200)) {
            if (c >= ' ' && c < 0x7f) {
                shown += static_cast<char>(c);
            } else {
                // Room for the backslash, the x, two digits and the closing null: a line feed
                // becomes \x0a.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                shown += hex;
            }
        }
        std::fprintf(stderr, "pawhouse: refusing to open \"%s\": not an http or https address\n",
                     shown.c_str());
        return false;
    }
    const std::string address(url);
    // Recorded before the opener runs, so takeRecentlyOpened also returns addresses the opener
    // then fails on.
    recentlyOpened_.push_back(address);
    if (!opener_) {
        openedUrls_.push_back(address);
        return true;
    }
    return opener_(address);
}

const std::vector<std::string>& AppInfo::openedUrls() { return openedUrls_; }

void AppInfo::clearOpenedUrls() { openedUrls_.clear(); }

// Moves the list out and leaves an empty one, so a recorded address is handed over once.
std::vector<std::string> AppInfo::takeRecentlyOpened() { return std::exchange(recentlyOpened_, {}); }

std::optional<std::string> AppInfo::storePageUrl() {
    const std::string& host = storeHost();
    if (host.empty()) return std::nullopt;
    // Only the identifier needs encoding; the host has already passed isHostName and may carry a
    // port.
    return "https://" + host + std::string(kStorePagePath) + "?id=" + urlEncode(identifier());
}

bool AppInfo::isHostName(std::string_view host) {
    const std::size_t colon = host.find(':');
    // A colon must be followed by a valid port, so "host:" fails.
    if (colon != std::string_view::npos && !isPort(host.substr(colon + 1))) return false;
    std::string_view name = host.substr(0, colon);
    // A fully qualified name ends in a dot ("play.google.com."): the root's empty label.
    if (name.size() > 1 && name.back() == '.') name.remove_suffix(1);
    // The 253 characters count neither the port nor the final dot removed above.
    if (name.empty() || name.size() > 253) return false;
    for (;;) {
        const std::size_t dot = name.find('.');
        // For "a.b" this checks "a", then "b", where no dot remains and the loop ends. An empty
        // label, as in "a..b", fails here.
        if (!isLabel(name.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        name.remove_prefix(dot + 1);
    }
}

// Encodes byte by byte, so a UTF-8 character of two bytes becomes two escapes: "é" gives %C3%A9,
// and a space gives %20.
std::string AppInfo::urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first. With a signed char, bytes from 0x80 up would give a
            // negative index.
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

} // namespace platform
