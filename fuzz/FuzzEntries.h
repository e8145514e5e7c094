#pragma once
// The entry points through which outside bytes reach the game: the save file, the ad and app
// configuration assets, sound and picture files, scripts and the window's settings file. libFuzzer drives
// them in fuzz/, and the test suite replays a generated corpus and every crash ever found through the same
// ones.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    Entry entry;
};

int record(const std::uint8_t* data, std::size_t size);
int adConfig(const std::uint8_t* data, std::size_t size);
int appConfig(const std::uint8_t* data, std::size_t size);
int wav(const std::uint8_t* data, std::size_t size);
int picture(const std::uint8_t* data, std::size_t size);
int script(const std::uint8_t* data, std::size_t size);
int window(const std::uint8_t* data, std::size_t size);

/// Every target, by the name of its folder under fuzz/corpus and fuzz/crashes.
[[nodiscard]] std::span<const Target> targets();
/// The target of that name, or nullptr.
[[nodiscard]] const Target* find(std::string_view name);

} // namespace fuzz
