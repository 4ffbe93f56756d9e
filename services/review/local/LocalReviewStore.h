// The review service of this game: an in-game review card (stars and a button that opens the
// store link), shown at most once per period of device time, as stores ration their dialogs.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "services/review/ReviewFlow.h"

namespace Orlek::Engine {
class PreferenceStore;
}

namespace Orlek::Tessaly {

/// A local review store; its answers arrive a frame after the call.
class LocalReviewStore final : public IReviewStore {
public:
    /// The card shows at most once in this much device time.
    static constexpr std::chrono::hours kPeriod{24 * 30};
    /// Where the last showing is kept (seconds of local time).
    static constexpr const char* kShownAtKey = "ReviewCardShownAt";
    /// The store page: this prefix and the application id.
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";

    /// `prefs` keeps the last showing across runs; without it the period holds for the run.
    explicit LocalReviewStore(Engine::PreferenceStore* prefs);
    ~LocalReviewStore() override;
    LocalReviewStore(const LocalReviewStore&) = delete;
    LocalReviewStore& operator=(const LocalReviewStore&) = delete;

    /// The live store, for the review client and the card (null when none).
    static LocalReviewStore* Active();

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    /// The screen that draws the card in the loaded scene; without one the card is not shown.
    void AttachScreen(Engine::Object* screen);
    bool IsCardShowing() const { return !waiting.empty(); }
    /// The card's rate button: opens the store page and closes the card.
    void OnRate();
    /// The card's "not now": closes it.
    void OnCardClosed();

private:
    bool IsDue() const;
    void Later(std::function<void()> action);

    Engine::PreferenceStore* prefs;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::optional<std::chrono::local_seconds> shownAt;
    std::vector<std::shared_ptr<ReviewOperation>> waiting;  // launches the card will finish
    Engine::Ref<Engine::Object> screen;
};

}  // namespace Orlek::Tessaly
