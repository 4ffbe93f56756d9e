// Tutorial overlay: the rower step, the boat-capacity step, and the flag that it was started.
#include "ui/UITutorialPopup.h"

#include "data/store/UserDataSO.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace Orlek::Tessaly {

namespace {

// Runs a two-step overlay as a small state machine around tutorialStep. InitTransformLayer lifts
// an object onto the overlay and starts a routine that takes the step from -1 to 0, and Refresh
// then shows the panel for that step. Each OnNext puts the lifted object back and raises the step:
// the first call leads to the boat panel at 1, the second reaches 2 and finishes, which leaves the
// step at 3 and the overlay hidden. Start should run before the lift, because it records the
// overlay parent.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace

void UITutorialPopup::ReadStatus() const {
    if (statusRead) {
        return;
    }
    // Marked as read before the attempt, so an absent store or a failed read is not tried again.
    // The status then stays 0, which counts as a tutorial that has never started.
    statusRead = true;
    tutorialStatus = 0;
    if (preferences == nullptr) {
        return;
    }
    try {
        tutorialStatus = static_cast<int>(preferences->ReadInt(KeyShowTutorial).value_or(0));
    } catch (const Engine::PreferenceStoreError& error) {
        Engine::Log::Error(std::string("tutorial: ") + error.what());
    }
}

bool UITutorialPopup::CanShowTutorial() const {
    ReadStatus();
    return tutorialStatus == 0 && userData && userData->GetCurrentLevelId() == 1;
}

void UITutorialPopup::Start() {
    ReadStatus();
    if (CanShowTutorial()) {
        if (Engine::GameObject* main = panelMain.Get()) {
            transformTutorialParent = main->transform();
        }
        // The full-screen tap stays off through the rower step; ShowTutorialBoatCapacity turns it
        // on.
        if (Engine::Button* tap = butTapFullscreen.Get()) {
            tap->SetInteractable(false);
        }
    }
}

void UITutorialPopup::InitTransformLayer(Engine::Transform* objectTrans,
                                         Engine::Transform* parentTrans) {
    if (objectTrans == nullptr) {
        return;
    }
    // The object and its home parent are remembered before the move, since ResetTransformLayer
    // needs both to put it back.
    transformBackup = objectTrans;
    transformBackupParent = parentTrans;
    if (Engine::Transform* overlay = transformTutorialParent.Get()) {
        objectTrans->SetParent(overlay, true);
    }
    changeTransform = true;
    StartRoutine(StartTutorial());
}

void UITutorialPopup::ResetTransformLayer() {
    // Makes a repeated call harmless: the OnNext that leaves the boat step finds nothing lifted
    // and moves nothing.
    if (!changeTransform) {
        return;
    }
    if (Engine::Transform* lifted = transformBackup.Get()) {
        lifted->SetParent(transformBackupParent.Get(), true);
    }
    changeTransform = false;
}

void UITutorialPopup::ShowOverlay(bool show) {
    SetActive(panelMain, show);
    SetActive(panelOverlay, show);
    SetActive(backgroundOpacity, show);
}

Engine::Routine UITutorialPopup::StartTutorial() {
    ShowOverlay(true);
    // The step is still -1 during this wait, so IsShowing stays false although the overlay is
    // already visible.
    co_await Engine::WaitForSeconds{0.5f};
    if (preferences != nullptr) {
        try {
            preferences->WriteInt(KeyShowTutorial, 1);
            preferences->Flush();
        } catch (const Engine::PreferenceStoreError& error) {
            // The tutorial still plays; it may show again next time.
            Engine::Log::Error(std::string("tutorial: ") + error.what());
        }
    }
    PlacePanels();
    ++tutorialStep;
    Refresh();
}

// The rower panel stands over the lifted character's head, wherever its bank spot is.
void UITutorialPopup::PlacePanels() {
    Engine::GameObject* panel = panelCharacter.Get();
    const Engine::Transform* lifted = transformBackup.Get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (panel == nullptr || lifted == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector3 feet = camera->WorldToScreenPoint(lifted->position());
    const Engine::Vector3 at = panel->transform()->position();
    // Only the height follows the character: with feet at screen y 300 and a rise of 500, the
    // panel goes to y 800 and keeps its own x.
    panel->transform()->SetPosition(Engine::Vector3{at.x, feet.y + characterPanelRise, at.z});
    // The panel stays on screen; its arrow goes over the rower.
    if (Engine::Transform* arrow = panel->transform()->Find("Arrow")) {
        // Read after the panel has moved, so the arrow keeps the height it has now and only its x
        // is changed to the character's.
        const Engine::Vector3 tip = arrow->position();
        arrow->SetPosition(Engine::Vector3{feet.x, tip.y, tip.z});
    }
}

void UITutorialPopup::Refresh() {
    if (tutorialStep == 0) {
        ShowTutorialCharacter();
    } else if (tutorialStep == 1) {
        ShowTutorialBoatCapacity();
    } else {
        ShowOverlay(false);
    }
}

void UITutorialPopup::Trigger(std::string_view name) {
    if (Engine::Animator* animator = animTutorial.Get()) {
        animator->SetTrigger(name);
    }
}

void UITutorialPopup::SetFullScreenTap(bool on) {
    SetActive(textTapFullScreen, on);
    if (Engine::Button* tap = butTapFullscreen.Get()) {
        tap->SetInteractable(on);
    }
}

void UITutorialPopup::ShowTutorialCharacter() {
    SetActive(panelCharacter, true);
    Trigger(AnimArrowDownCharacter);
}

void UITutorialPopup::ShowTutorialBoatCapacity() {
    Engine::GameObject* mask = imageMaskBoatCapacity.Get();
    // The highlight is placed first because the panel's height is taken from it. With the capacity
    // display at y 400 and a rise of 260, the highlight goes to 400 and the panel to 660.
    if (mask != nullptr) {
        if (const Engine::Transform* capacity = transBoatCapacity.Get()) {
            const Engine::Vector3 at = mask->transform()->position();
            mask->transform()->SetPosition(Engine::Vector3{at.x, capacity->position().y, at.z});
        }
        mask->SetActive(true);
    }
    SetActive(panelCharacter, false);
    if (Engine::GameObject* panel = panelBoatCapacity.Get()) {
        if (mask != nullptr) {
            const Engine::Vector3 at = panel->transform()->position();
            panel->transform()->SetPosition(
                Engine::Vector3{at.x, mask->transform()->position().y + boatPanelRise, at.z});
        }
        panel->SetActive(true);
    }
    // Needed again because OnNext hides the overlay whenever it is given a wait above zero.
    ShowOverlay(true);
    SetFullScreenTap(true);
    Trigger(AnimArrowDownBoat);
}

void UITutorialPopup::OnNext(float waitTime) {
    ResetTransformLayer();
    if (waitTime > 0.0f) {
        ShowOverlay(false);
    }
    StartRoutine(WaitToRefresh(waitTime));
}

Engine::Routine UITutorialPopup::WaitToRefresh(float waitTime) {
    // Raised before the wait, so TutorialStep already reports the coming step while its panel is
    // not yet shown.
    ++tutorialStep;
    if (tutorialStep < numOfTutorialStep) {
        co_await Engine::WaitForSeconds{waitTime};
        Refresh();
    } else {
        FinishTutorial();
    }
    co_await Engine::NextFrame{};
}

void UITutorialPopup::FinishTutorial() {
    // Takes the step past the last one, so the Refresh below picks the branch that hides the
    // overlay.
    ++tutorialStep;
    SetActive(imageMaskBoatCapacity, false);
    Refresh();
}

void UITutorialPopup::ShowTutorialDoCross() {
    InitTransformLayer(transGoButton.Get(), transGoButtonParent.Get());
    SetActive(imageMaskBoatCapacity, false);
    SetActive(panelBoatCapacity, false);
    SetActive(panelCrossButton, true);
    ShowOverlay(true);
    SetFullScreenTap(false);
    Trigger(AnimArrowRight);
}

}  // namespace Orlek::Tessaly
