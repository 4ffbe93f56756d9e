// The local review store. The period is counted in the device's local time, kept in the
// preference store so that a restart does not show the card again.
#include "services/review/local/LocalReviewStore.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace Orlek::Tessaly {

namespace {

// Rations the review card and tracks the launches that wait for it. A request only reports whether
// the card may show; a launch records the showing and puts its operation in `waiting`, and that
// list being non-empty is what makes the card visible. Closing the card completes those
// operations. The latest store constructed is the active one.
LocalReviewStore*& ActiveReviewStore() {
    static LocalReviewStore* active = nullptr;
    return active;
}

// Arguments are taken by value because they must outlive the call, inside the coroutine's frame.
// The weak pointer expires with the store, and the action is then skipped.
Engine::Routine NextFrameThen(std::weak_ptr<bool> alive, std::function<void()> action) {
    co_await Engine::NextFrame{};
    if (!alive.expired()) {
        action();
    }
}

}  // namespace

LocalReviewStore::LocalReviewStore(Engine::PreferenceStore* preferences) : prefs(preferences) {
    if (prefs != nullptr) {
        if (const auto stored = prefs->ReadInt(kShownAtKey)) {
            // The stored number is a count of local-time seconds; with no stored value `shownAt`
            // stays empty, which makes the card due.
            shownAt = std::chrono::local_seconds(std::chrono::seconds(*stored));
        }
    }
    ActiveReviewStore() = this;
}

LocalReviewStore::~LocalReviewStore() {
    // A newer store may have taken the slot already, and it must stay registered.
    if (ActiveReviewStore() == this) {
        ActiveReviewStore() = nullptr;
    }
}

LocalReviewStore* LocalReviewStore::Active() {
    return ActiveReviewStore();
}

void LocalReviewStore::Later(std::function<void()> action) {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        (void)runtime->routines().Start(NextFrameThen(alive, std::move(action)), nullptr);
    }
}

bool LocalReviewStore::IsDue() const {
    // A clock set back before the last showing counts as a new period, never as a lock-out.
    const auto now = Engine::Device::LocalNow();
    // With a period of 720 hours, 719 hours after a showing is not due and 720 is.
    return !shownAt || now - *shownAt >= kPeriod || now < *shownAt;
}

std::shared_ptr<ReviewOperation> LocalReviewStore::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation>();
    // Decided at the call, not when the answer arrives a frame later.
    const bool due = IsDue() && screen && !IsCardShowing();
    Later([operation, due] { operation->Complete(ReviewErrorCode::NoError, ReviewInfo{due}); });
    return operation;
}

std::shared_ptr<ReviewOperation> LocalReviewStore::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation>();
    // Checked again because a ticket can be outdated: of two tickets issued before any launch, the
    // second finds the period just begun and completes without a card.
    if (!info.showCard || !screen || !IsDue()) {
        Later([operation] { operation->Complete(ReviewErrorCode::NoError); });
        return operation;
    }
    // Saved before the player reacts, so quitting with the card open still counts as a showing.
    shownAt = Engine::Device::LocalNow();
    if (prefs != nullptr) {
        prefs->WriteInt(kShownAtKey, shownAt->time_since_epoch().count());
        prefs->Flush();
    }
    waiting.push_back(operation);
    return operation;
}

void LocalReviewStore::AttachScreen(Engine::Object* cardScreen) {
    screen = cardScreen;
}

void LocalReviewStore::OnRate() {
    Engine::Application::OpenURL(std::string(kStoreLinkPrefix) + Engine::Application::identifier());
    // Rating ends the launch just as declining does, with NoError, so the requester cannot tell
    // them apart.
    OnCardClosed();
}

void LocalReviewStore::OnCardClosed() {
    // The list is emptied before any operation completes, so IsCardShowing is already false by
    // then; clear() settles the moved-from vector.
    std::vector<std::shared_ptr<ReviewOperation>> done = std::move(waiting);
    waiting.clear();
    for (const auto& operation : done) {
        operation->Complete(ReviewErrorCode::NoError);
    }
}

}  // namespace Orlek::Tessaly
