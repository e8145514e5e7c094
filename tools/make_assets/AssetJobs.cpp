/*
 * Makes the bytes of the jobs in parallel, then writes them from the calling thread in list order.
 * Workers take indices from one atomic counter and fill separate slots, so no lock is needed.
 */
#include "AssetJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace assetgen {

void runJobs(const std::vector<AssetJob>& jobs, AssetWriter& writer) {
    std::vector<std::vector<std::uint8_t>> results(jobs.size());
    std::vector<std::exception_ptr> failures(jobs.size());
    std::atomic<std::size_t> nextJob{0};
    const auto work = [&] {
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            try {
                results[i] = jobs[i].make();
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, hence the lower bound; the caller itself is one of the
    // workers.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        writer.write(jobs[i].path, results[i]);
    }
}

} // namespace assetgen
