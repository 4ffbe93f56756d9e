// The review card follows the store's state.
#include "services/review/local/ReviewCardScreen.h"

#include "services/review/local/LocalReviewStore.h"

namespace Orlek::Tessaly {

// Registers with the active store, which shows no card without a screen, then copies the store's
// state to the card object on each Update. The buttons only tell the store; the card disappears
// when a later Update finds nothing waiting.
void ReviewCardScreen::OnEnable() {
    if (LocalReviewStore* store = LocalReviewStore::Active()) {
        store->AttachScreen(this);
    }
}

void ReviewCardScreen::Update() {
    LocalReviewStore* store = LocalReviewStore::Active();
    const bool showing = store != nullptr && store->IsCardShowing();
    // SetActive runs only on a change, and having no store counts as hidden.
    if (Engine::GameObject* object = card.Get();
        object != nullptr && object->activeSelf() != showing) {
        object->SetActive(showing);
    }
}

void ReviewCardScreen::OnRateClicked() {
    if (LocalReviewStore* store = LocalReviewStore::Active()) {
        store->OnRate();
    }
}

void ReviewCardScreen::OnNotNowClicked() {
    if (LocalReviewStore* store = LocalReviewStore::Active()) {
        store->OnCardClosed();
    }
}

}  // namespace Orlek::Tessaly
