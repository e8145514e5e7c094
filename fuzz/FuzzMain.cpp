// One libFuzzer binary per target; the build names the target (PAWHOUSE_FUZZ_TARGET).
#include "FuzzEntries.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target* target = [] {
        const fuzz::Target* t = fuzz::find(PAWHOUSE_FUZZ_TARGET);
        if (!t) {
            std::fprintf(stderr, "no fuzz target %s\n", PAWHOUSE_FUZZ_TARGET);
            std::abort();
        }
        return t;
    }();
    return target->entry(data, size);
}
