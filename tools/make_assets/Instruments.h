#pragma once

#include "Rng.h"
#include "Synth.h"

namespace assetgen::instruments {

// Each instrument renders one note from the clip's first sample: held for seconds at hz,
// scaled by velocity; the clip may run on while the note rings out.

// A plucked harp string (Karplus-Strong).
void harp(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A music-box tine: a clear sine with a brief bright overtone.
void musicBox(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A glassy bell with slightly stretched partials.
void bell(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A warm pad of detuned saws behind a low-pass, slow to rise and fall.
void warmPad(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// An airy pad of detuned triangles with a soft octave above.
void airPad(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A breathy choir "ah".
void choir(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A reedy organ with a slow tremolo.
void organ(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A round plucked bass.
void bass(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A bouncy square-wave lead with a little vibrato.
void lead(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A plucky harpsichord-like pulse.
void pluck(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A kick drum (hz ignored).
void kick(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A hand clap (hz ignored).
void clap(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A closed hi-hat (hz ignored).
void hat(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A deep timpani-like boom tuned to hz.
void boom(Samples& out, double seconds, double hz, float velocity, Rng& rng);
// A slow breath of a snore (hz sets the hum under it).
void snore(Samples& out, double seconds, double hz, float velocity, Rng& rng);

} // namespace assetgen::instruments
