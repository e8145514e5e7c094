/*
 * Pairs clip names with the functions that render them, and builds the export jobs from that same
 * list. Building the jobs only stores function pointers: no audio is synthesised until a job runs,
 * when its samples go straight into the WAV encoder.
 */
#include "SoundBank.h"

#include "Effects.h"
#include "Encoders.h"
#include "Music.h"

#include <array>
#include <string>

namespace assetgen {
namespace {

constexpr std::array kSounds{
    SoundEntry{"Dance", music::danceTune},
    SoundEntry{"themeDemon", music::demonTheme},
    SoundEntry{"themeAngel", music::angelTheme},
    SoundEntry{"Death", effects::death},
    SoundEntry{"ough", effects::ough},
    SoundEntry{"boneCrack", effects::boneCrack},
    SoundEntry{"fart", effects::fart},
    SoundEntry{"eat2", effects::eat},
    SoundEntry{"Coin", effects::coin},
    SoundEntry{"drink", effects::drink},
    SoundEntry{"male-extreme-scream", effects::scream},
    SoundEntry{"sleep", music::sleepLoop},
    SoundEntry{"soap", effects::soap},
    SoundEntry{"shower", effects::shower},
    SoundEntry{"point", effects::point},
    SoundEntry{"Lose", effects::lose},
    SoundEntry{"fly", effects::fly},
    SoundEntry{"Move", effects::move},
};

} // namespace

std::span<const SoundEntry> soundTable() { return kSounds; }

std::vector<AssetJob> soundJobs() {
    std::vector<AssetJob> jobs;
    // The name goes into the file path unchanged. Each job copies the plain function pointer, so
    // it does not depend on the loop variable once this pass ends.
    for (const SoundEntry& sound : kSounds)
        jobs.push_back({"Sounds/" + std::string(sound.name) + ".wav",
                        [make = sound.make] { return encodeWav(make(), kSampleRate); }});
    return jobs;
}

} // namespace assetgen
