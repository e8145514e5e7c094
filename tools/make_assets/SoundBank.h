#pragma once

#include "AssetJobs.h"
#include "Synth.h"

#include <span>
#include <string_view>
#include <vector>

namespace assetgen {

// One clip of the game's sound folder: the name callers play it by and how it is made.
struct SoundEntry {
    std::string_view name;
    Samples (*make)();
};

// Every clip the game plays, in the order written. "themeDemon", "themeAngel", "sleep" and
// "shower" are made to repeat without a seam; the rest start and end in silence.
[[nodiscard]] std::span<const SoundEntry> soundTable();

// One job per clip, each rendering it as Sounds/<name>.wav.
[[nodiscard]] std::vector<AssetJob> soundJobs();

} // namespace assetgen
