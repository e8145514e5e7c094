#include "platform/storage/RepeatedFailure.h"

namespace platform {

std::optional<std::string> RepeatedFailure::failed(std::string_view reason, double now) {
    ++failures_;
    if (failures_ == 1) {
        lastLine_ = now;
        return words_.failed + " (" + std::string(reason) + "); " + words_.meanwhile;
    }
    // A clock set back counts as the interval having passed, or the lines could stop for good.
    if (now - lastLine_ < interval_ && now >= lastLine_) return std::nullopt;
    lastLine_ = now;
    return words_.failed + " (" + std::string(reason) + "): " + std::to_string(failures_) + " " +
           words_.counted + " so far";
}

std::optional<std::string> RepeatedFailure::succeeded() {
    const long failures = failures_;
    failures_ = 0;
    if (failures == 0 || words_.recovered.empty()) return std::nullopt;
    return words_.recovered + " after " + std::to_string(failures) + " " + words_.counted;
}

} // namespace platform
