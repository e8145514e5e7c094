/*
 * Lists the pictures of two folders at the start, then loads one per update from the back of the
 * list. The bar shows the slower of two measures, pictures loaded and time passed, so both must be
 * complete before the scene changes.
 */
#include "home/LoadingProgress.h"

#include "home/LoadingScript.h"
#include "platform/core/Time.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SpriteLoader.h"
#include "platform/ui/Image.h"

#include <algorithm>

void LoadingProgress::Start() {
    for (const char* folder : {"Images/UI", "Images/Foods"}) {
        for (const auto& p : platform::Resources::listFolder(folder, {"png"})) {
            pending_.push_back(std::filesystem::relative(p, platform::Resources::root()));
        }
    }
    total_ = pending_.size();
}

void LoadingProgress::Update() {
    if (done_ || !bar) return;
    elapsed_ += platform::Time::deltaTime();
    if (!pending_.empty()) {
        // Warms the picture cache so the home scene opens without a hitch.
        (void)platform::SpriteLoader::load(pending_.back().string());
        pending_.pop_back();
    }
    // With 40 pictures and 10 still pending this gives 0.75; an empty list counts as fully loaded,
    // which also avoids dividing by zero.
    const float loaded =
        total_ == 0 ? 1.0f : 1.0f - static_cast<float>(pending_.size()) / static_cast<float>(total_);
    const float shown = std::min(loaded, minimumSeconds > 0.0f ? elapsed_ / minimumSeconds : 1.0f);
    // Taking the larger value keeps the bar from ever moving backwards.
    bar->setFillAmount(std::max(bar->fillAmount(), std::clamp(shown, 0.0f, 1.0f)));
    if (bar->fillAmount() >= 1.0f && loading) {
        // One frame at "Loading: 100%" before the home scene replaces the screen.
        if (shownFull_) {
            done_ = true;
            loading->LoadScence();
        }
        shownFull_ = true;
    }
}
