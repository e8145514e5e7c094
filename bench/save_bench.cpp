// One save of the player record (serialise, atomic write, read back, parse) beside writing and
// reading the same bytes with plain calls. The two cases alternate in rounds within one run,
// in one folder: $PAWHOUSE_BENCH_DIR if set, else the temporary folder (tmpfs and a disk differ
// a lot, so the folder is printed). Wall time and the process's CPU time (the checkpoint worker
// included) are compared by their medians over the rounds; the last line reads
// "save/plain DIR: wall W×, cpu C×" (the budget for both: 1.5× on tmpfs, 2× on a disk).
// Run: PAWHOUSE_BENCH_DIR=/dev/shm build/bench_save_bench

#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/storage/Storage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 9;

std::filesystem::path baseDir() {
    const char* chosen = std::getenv("PAWHOUSE_BENCH_DIR");
    return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
}

std::filesystem::path benchDir() {
    static const std::filesystem::path dir = [] {
        auto d = baseDir() / ("pawhouse-bench-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void saveRoundTrip(benchmark::State& state) {
    platform::Storage::setDataDirectory(benchDir());
    UserData().Init();
    int n = 0;
    for (auto _ : state) {
        UserData::UpdateUserData([&n] { UserData::Instance->coin = ++n; });
        benchmark::DoNotOptimize(UserData::Instance.get());
    }
}

void plainWriteAndRead(benchmark::State& state) {
    const std::string bytes = UserDataJson::serialise(UserData());
    const std::filesystem::path file = benchDir() / "plain.json";
    std::string back(bytes.size(), '\0');
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        std::FILE* in = std::fopen(file.c_str(), "rb");
        std::size_t got = std::fread(back.data(), 1, back.size(), in);
        std::fclose(in);
        benchmark::DoNotOptimize(got);
    }
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Keeps each round's time per iteration, by case, for the medians after the table.
class RoundReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        std::vector<double> wall;
        std::vector<double> cpu;
    };
    std::map<std::string, Times> byCase;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string name = r.run_name.function_name;
            Times& t = byCase[name.substr(0, name.find('/'))];
            t.wall.push_back(r.GetAdjustedRealTime());
            t.cpu.push_back(r.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    for (int round = 1; round <= kRounds; ++round) {
        const std::string tail = "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(("save" + tail).c_str(), saveRoundTrip)
            ->MeasureProcessCPUTime()
            ->MinTime(0.2)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("plain" + tail).c_str(), plainWriteAndRead)
            ->MeasureProcessCPUTime()
            ->MinTime(0.2)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    const std::string dir = baseDir().string();
    std::printf("folder: %s\n", dir.c_str());
    std::fflush(stdout);
    RoundReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(benchDir(), ec);
    const auto save = reporter.byCase.find("save");
    const auto plain = reporter.byCase.find("plain");
    if (save == reporter.byCase.end() || plain == reporter.byCase.end()) return 0;
    const double saveWall = median(save->second.wall);
    const double saveCpu = median(save->second.cpu);
    const double plainWall = median(plain->second.wall);
    const double plainCpu = median(plain->second.cpu);
    std::printf("median save %.2f us wall, %.2f us cpu; plain write+read %.2f us wall, %.2f us cpu\n",
                saveWall, saveCpu, plainWall, plainCpu);
    if (plainWall > 0 && plainCpu > 0)
        std::printf("save/plain %s: wall %.2f×, cpu %.2f×\n", dir.c_str(), saveWall / plainWall,
                    saveCpu / plainCpu);
    return 0;
}
