#pragma once
// Fills the loading bar while the pictures load, one a frame, and for at least a second so
// the eye can follow; leaves for the home scene when it is full.

#include "platform/core/Component.h"

#include <filesystem>
#include <vector>

namespace platform {
class Image;
}
class LoadingScript;

class LoadingProgress : public platform::Component {
public:
    platform::Image* bar = nullptr;
    LoadingScript* loading = nullptr;
    /// The shortest time the bar takes to fill, in seconds.
    float minimumSeconds = 1.2f;

    void Start() override;
    void Update() override;

private:
    std::vector<std::filesystem::path> pending_;
    std::size_t total_ = 0;
    float elapsed_ = 0.0f;
    bool done_ = false;
    bool shownFull_ = false;
};
