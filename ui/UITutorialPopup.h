// The first-level tutorial overlay, advanced by the player's taps.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameScreens.h"

#include <memory>
#include <string_view>

namespace Orlek::Tessaly {

class UserDataSO;

/// Tutorial overlay (not a modal popup): lifts the rower over a dimming layer with an arrow,
/// then points at the boat's capacity display until a full-screen tap.
class UITutorialPopup : public Engine::Component, public TutorialOverlay {
public:
    static constexpr std::string_view AnimArrowDownCharacter = "DownCharacter";
    static constexpr std::string_view AnimArrowDownBoat = "DownBoat";
    static constexpr std::string_view AnimArrowRight = "Right";
    static constexpr std::string_view KeyShowTutorial = "ShowTutorial";
    static constexpr int numOfTutorialStep = 2;

    std::shared_ptr<UserDataSO> userData;
    /// The process's preference store (outlives every scene); absent: nothing is stored.
    Engine::PreferenceStore* preferences = nullptr;

    Engine::Ref<Engine::GameObject> panelMain;  ///< world root; lifted objects go under it
    /// The overlay's interface side (panels, arrows, highlight, tap control), shown with it.
    Engine::Ref<Engine::GameObject> panelOverlay;
    Engine::Ref<Engine::GameObject> panelCharacter;
    Engine::Ref<Engine::GameObject> panelBoatCapacity;
    Engine::Ref<Engine::GameObject> panelCrossButton;
    Engine::Ref<Engine::GameObject> backgroundOpacity;
    Engine::Ref<Engine::GameObject> imageMaskBoatCapacity;
    Engine::Ref<Engine::Animator> animTutorial;
    Engine::Ref<Engine::Button> butTapFullscreen;
    Engine::Ref<Engine::GameObject> textTapFullScreen;
    Engine::Ref<Engine::Transform> transBoatCapacity;
    Engine::Ref<Engine::Transform> transGoButton;
    Engine::Ref<Engine::Transform> transGoButtonParent;
    /// Screen points from the lifted character's feet to the rower panel's centre.
    float characterPanelRise = 500.0f;
    /// Screen points from the capacity highlight to the capacity panel's centre.
    float boatPanelRise = 260.0f;

    /// True when the tutorial has never started and the current level is the first.
    bool CanShowTutorial() const override;
    /// True during the tutorial's steps (0 and 1).
    bool IsShowing() const override { return tutorialStep == 0 || tutorialStep == 1; }
    /// Leaves the current step and moves to the next after `waitTime` seconds.
    void OnNext(float waitTime) override;
    /// Lifts `objectTrans` (normally under `parentTrans`) above the dimming and starts.
    void InitTransformLayer(Engine::Transform* objectTrans,
                            Engine::Transform* parentTrans) override;
    /// Advances past the end and closes.
    void FinishTutorial();
    /// The rower step.
    void ShowTutorialCharacter();
    /// The Go-button presentation (not part of the step sequence).
    void ShowTutorialDoCross();

    /// The current step: -1 before the start, 0 rower, 1 boat capacity, 2 or more finished.
    int TutorialStep() const { return tutorialStep; }

    void Start() override;

private:
    void ReadStatus() const;
    void ResetTransformLayer();
    void ShowOverlay(bool show);
    void Refresh();
    void ShowTutorialBoatCapacity();
    void SetFullScreenTap(bool on);
    void Trigger(std::string_view name);
    void PlacePanels();
    Engine::Routine StartTutorial();
    Engine::Routine WaitToRefresh(float waitTime);

    Engine::Ref<Engine::Transform> transformTutorialParent;
    Engine::Ref<Engine::Transform> transformBackup;
    Engine::Ref<Engine::Transform> transformBackupParent;
    int tutorialStep = -1;
    // Read once, on first need: the builder hands the store over after the component exists.
    mutable int tutorialStatus = 0;
    mutable bool statusRead = false;
    bool changeTransform = false;
};

}  // namespace Orlek::Tessaly
