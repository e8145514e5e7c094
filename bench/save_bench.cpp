// One save of the player record (serialise, atomic write, read back, parse) beside writing
// and reading the same bytes with plain calls, in one run. Prints both medians and their
// ratio (the budget is 3x). Run: build/bench_save_bench

#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "platform/storage/Storage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path benchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("pawhouse-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void BM_SaveRoundTrip(benchmark::State& state) {
    platform::Storage::setDataDirectory(benchDir());
    UserData().Init();
    int n = 0;
    for (auto _ : state) {
        UserData::UpdateUserData([&n] { UserData::Instance->coin = ++n; });
        benchmark::DoNotOptimize(UserData::Instance.get());
    }
}
BENCHMARK(BM_SaveRoundTrip);

void BM_PlainWriteAndRead(benchmark::State& state) {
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
BENCHMARK(BM_PlainWriteAndRead);

} // namespace

// Keeps the medians so the ratio can be printed after the table.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    bool given = false;
    for (char* a : args)
        given = given || std::string(a).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) args.push_back(repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto save = reporter.medians.find("BM_SaveRoundTrip");
    auto plain = reporter.medians.find("BM_PlainWriteAndRead");
    if (save != reporter.medians.end() && plain != reporter.medians.end() && plain->second > 0) {
        std::printf("median save round trip %.2f us, plain write+read %.2f us, ratio %.2fx (budget 3x)\n",
                    save->second / 1000.0, plain->second / 1000.0, save->second / plain->second);
    }
    std::error_code ec;
    std::filesystem::remove_all(benchDir(), ec);
    return 0;
}
