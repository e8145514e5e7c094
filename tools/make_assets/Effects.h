#pragma once

#include "Synth.h"

namespace assetgen::effects {

// Short cartoon effects, each a fresh clip that starts and ends in silence (the shower excepted,
// which is cut to loop). Every one draws its noise from its own fixed seed.

[[nodiscard]] Samples coin();      // a bright two-tone chime
[[nodiscard]] Samples point();     // a short rising blip
[[nodiscard]] Samples lose();      // four sad descending "wah" notes
[[nodiscard]] Samples fly();       // two quick wing flaps
[[nodiscard]] Samples move();      // a springy upward swoosh
[[nodiscard]] Samples boneCrack(); // a crackle of snaps over a crunch
[[nodiscard]] Samples fart();      // a comic wobbly raspberry
[[nodiscard]] Samples eat();       // three crunchy munches
[[nodiscard]] Samples drink();     // four glugs
[[nodiscard]] Samples soap();      // a handful of bubble pops
[[nodiscard]] Samples shower();    // running water, 1.5 s, loops without a seam
[[nodiscard]] Samples ough();      // a voiced "oof"
[[nodiscard]] Samples scream();    // a comic rising scream
[[nodiscard]] Samples death();     // a falling whistle into a cartoon boom

} // namespace assetgen::effects
