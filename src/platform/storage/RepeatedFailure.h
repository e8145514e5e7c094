#pragma once
// The lines about a failure that may repeat every frame (a save on a full disk): one at the first
// failure, then at most one a minute with the count, and one when it works again.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RepeatedFailure {
public:
    struct Words {
        std::string failed;    // "User.json was not saved"
        std::string meanwhile; // what happens meanwhile: "the change is kept and saved with the next one"
        std::string counted;   // what the count counts: "failed saves"
        std::string recovered; // "User.json saved again"; empty: no line when it works again
    };

    explicit RepeatedFailure(Words words, double interval = 60.0)
        : words_(std::move(words)), interval_(interval) {}

    /// A failure at `now` (seconds on any clock that only moves on): the line to print, or
    /// nothing while the last line is less than the interval old.
    [[nodiscard]] std::optional<std::string> failed(std::string_view reason, double now);
    /// A success: after failures, the line that says it works again, else nothing.
    [[nodiscard]] std::optional<std::string> succeeded();
    /// Forgets past failures (a new session).
    void reset() { failures_ = 0; }
    /// Failures since the last success.
    [[nodiscard]] long failures() const { return failures_; }

private:
    Words words_;
    double interval_;
    long failures_ = 0;
    double lastLine_ = 0.0;
};

} // namespace platform
