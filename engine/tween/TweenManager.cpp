// Advancing tweens each frame; finished and orphaned ones are dropped.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/detail/Lifecycle.h"
#include "engine/time/Time.h"
#include "engine/tween/detail/TweenCore.h"

namespace Orlek::Engine {

// Keeps shared ownership of independent tweens and advances them once per Update. Tweens end by
// flags on their cores, and Update erases the ended ones after its loop. Loops that may run user
// callbacks work on a copy of the list, since a callback can add or remove tweens.
TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    core->createdFrame = Time::frameCount();
    tweens_.push_back(std::move(core));
}

void TweenManager::Remove(const detail::TweenCore* core) {
    std::erase_if(tweens_, [core](const auto& tween) { return tween.get() == core; });
}

void TweenManager::Update(float dt, std::uint64_t frame) {
    detail::ErrorCollector errors;
    // The copy also keeps each core alive while its callback runs.
    const std::vector<std::shared_ptr<detail::TweenCore>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        // Checked at each turn, so a tween killed by an earlier callback is skipped; one created
        // in frame 10 first moves in frame 11.
        if (tween->killed || tween->completed || tween->createdFrame >= frame) {
            continue;
        }
        errors.Run([&] { tween->Advance(dt); });
    }
    std::erase_if(tweens_, [](const auto& tween) {
        return tween->killed || tween->completed || !tween->LinksAlive();
    });
    // Comes after the erase, so an error cannot skip the clean-up.
    errors.Rethrow();
}

int TweenManager::KillLinkedTo(const Object* object, bool complete) {
    int killed = 0;
    const std::vector<std::shared_ptr<detail::TweenCore>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        const bool linked =
            std::any_of(tween->links.begin(), tween->links.end(),
                        [object](const Ref<Object>& link) { return link == object; });
        if (!linked || tween->killed || tween->completed) {
            continue;
        }
        if (complete) {
            tween->CompleteNow();
        }
        // Only flagged here; the next Update erases it from the list.
        tween->killed = true;
        ++killed;
    }
    return killed;
}

void TweenManager::Clear() {
    for (const auto& tween : tweens_) {
        // Handles may outlive the list, so the flag makes their IsActive false.
        tween->killed = true;
    }
    tweens_.clear();
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [](const auto& t) { return !t->killed && !t->completed && t->LinksAlive(); }));
}

}  // namespace Orlek::Engine
