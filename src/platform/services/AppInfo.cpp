#include "platform/services/AppInfo.h"

#include "platform/storage/Resources.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace platform {

namespace {

constexpr std::string_view kConfigName = "App";
constexpr const char* kIdentifierKey = "identifier";

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The identifier the asset names, or the fallback with one line saying why.
std::string readIdentifier() {
    const std::filesystem::path file = Resources::pathOf(std::string(kConfigName) + ".json");
    const char* problem = nullptr;
    std::optional<nlohmann::ordered_json> config;
    std::error_code error;
    // A missing asset gets this one line; a damaged one also gets the reader's own.
    if (!std::filesystem::exists(file, error)) {
        problem = "the asset is missing";
    } else if (config = Resources::loadConfig(kConfigName); !config) {
        problem = "the asset cannot be read";
    } else if (!config->is_object() || !config->contains(kIdentifierKey)) {
        problem = "it has no \"identifier\"";
    } else if (const auto& value = config->at(kIdentifierKey); !value.is_string()) {
        problem = "its \"identifier\" is not text";
    } else if (value.get_ref<const std::string&>().empty()) {
        problem = "its \"identifier\" is empty";
    } else {
        return value.get<std::string>();
    }
    std::fprintf(stderr, "pawhouse: no application identifier in %s (%s); using %.*s\n", file.c_str(),
                 problem, static_cast<int>(AppInfo::kFallbackIdentifier.size()),
                 AppInfo::kFallbackIdentifier.data());
    return std::string(AppInfo::kFallbackIdentifier);
}

} // namespace

const std::string& AppInfo::identifier() {
    if (!identifierRead_) {
        identifier_ = readIdentifier();
        identifierRead_ = true;
    }
    return identifier_;
}

void AppInfo::reloadIdentifier() {
    identifierRead_ = false;
    identifier_.clear();
}

const std::string& AppInfo::platformName() { return platformName_; }

void AppInfo::setPlatformName(std::string name) {
    platformName_ = name.empty() ? std::string(kHeadlessPlatform) : std::move(name);
}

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
    for (const unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

bool AppInfo::openURL(std::string_view url) {
    if (!isWebAddress(url)) {
        // Shown escaped, so that a stray control character cannot garble the terminal.
        std::string shown;
        for (const unsigned char c : url.substr(0, 200)) {
            if (c >= ' ' && c < 0x7f) {
                shown += static_cast<char>(c);
            } else {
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
    if (!opener_) {
        openedUrls_.push_back(address);
        return true;
    }
    return opener_(address);
}

const std::vector<std::string>& AppInfo::openedUrls() { return openedUrls_; }

void AppInfo::clearOpenedUrls() { openedUrls_.clear(); }

std::string AppInfo::storePageUrl() { return std::string(kStorePagePrefix) + urlEncode(identifier()); }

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
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

} // namespace platform
