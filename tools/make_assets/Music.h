#pragma once

#include "Synth.h"

namespace assetgen::music {

// The little upbeat tune of the pet's dance (about four seconds, played once).
[[nodiscard]] Samples danceTune();
// A soft music-box lullaby over a warm pad with a gentle snore; loops without a seam.
[[nodiscard]] Samples sleepLoop();
// The demon form's theme: a mischievous minor march; loops without a seam.
[[nodiscard]] Samples demonTheme();
// The angel form's theme: a bright, airy major piece with harp and bells; loops without a seam.
[[nodiscard]] Samples angelTheme();

} // namespace assetgen::music
