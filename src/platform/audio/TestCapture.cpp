/*
 * Gives each opened stream its own sample queue, and feed() appends the same samples to all of
 * them. The stream holds the lasting reference to its queue while the backend keeps a weak one, so
 * destroying a stream is all it takes to close it.
 */
#include "platform/audio/TestCapture.h"

#include <algorithm>

namespace platform {

namespace {

class TestStream : public CaptureStream {
public:
    explicit TestStream(std::shared_ptr<std::deque<float>> queue) : queue_(std::move(queue)) {}
    std::size_t read(std::span<float> out) override {
        // Takes what fits and leaves the rest queued: with 5000 samples waiting and room for 4096,
        // the next read gets 904.
        const std::size_t n = std::min(out.size(), queue_->size());
        std::copy_n(queue_->begin(), n, out.begin());
        queue_->erase(queue_->begin(), queue_->begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }

private:
    std::shared_ptr<std::deque<float>> queue_;
};

} // namespace

TestCapture::TestCapture(std::vector<std::string> names) : names_(std::move(names)) {}

void TestCapture::feed(std::span<const float> samples) {
    // Drops the entries of closed streams, so the list does not grow with every reopening.
    std::erase_if(queues_, [](const std::weak_ptr<Queue>& q) { return q.expired(); });
    for (const auto& weak : queues_)
        if (auto queue = weak.lock()) queue->insert(queue->end(), samples.begin(), samples.end());
}

int TestCapture::openStreams() const {
    return static_cast<int>(std::count_if(queues_.begin(), queues_.end(),
                                          [](const std::weak_ptr<Queue>& q) { return !q.expired(); }));
}

std::unique_ptr<CaptureStream> TestCapture::open(const std::string& device, int frequency) {
    if (std::find(names_.begin(), names_.end(), device) == names_.end()) return nullptr;
    lastFrequency_ = frequency;
    // The queue starts empty: a stream does not hear what was fed before it was opened.
    auto queue = std::make_shared<Queue>();
    queues_.push_back(queue);
    return std::make_unique<TestStream>(std::move(queue));
}

} // namespace platform
