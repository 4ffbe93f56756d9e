// What the game manager asks of the interface: the menu popups it opens, the tutorial overlay
// and the speech bubble over a character. The interface layer implements these views; the scene
// builder hands them to the game manager.
#pragma once

#include <memory>
#include <string>

#include "play/LevelScreens.h"

namespace Orlek::Engine {
class Transform;
}

namespace Orlek::Tessaly {

class LevelDataMainSO;

/// The level list.
class LevelsScreen : public virtual PopupScreen {
public:
    /// Makes the list rebuild its tiles the next time it opens.
    virtual void ResetData() = 0;
    /// Builds the tiles of every level.
    virtual void InitData(std::shared_ptr<LevelDataMainSO> data) = 0;
    virtual bool IsInitiated() const = 0;
    virtual void SetIsInitiated(bool value) = 0;

protected:
    ~LevelsScreen() = default;
};

/// The settings popup.
class SettingsScreen : public virtual PopupScreen {
public:
    /// Fills the switches and the version.
    virtual void InitSettings() = 0;
    virtual bool IsInitiated() const = 0;
    virtual void SetIsInitiated(bool value) = 0;

protected:
    ~SettingsScreen() = default;
};

/// The short notice that no advert can be shown now.
class NoAdsNotice {
public:
    /// Activates the notice and starts its showing.
    virtual void ShowNotice() = 0;

protected:
    ~NoAdsNotice() = default;
};

/// The tutorial overlay as the game manager sees it: it also lifts a character above its dimming.
class TutorialOverlay : public TutorialScreen {
public:
    /// Lifts `objectTrans` (normally under `parentTrans`) above the dimming and starts.
    virtual void InitTransformLayer(Engine::Transform* objectTrans,
                                    Engine::Transform* parentTrans) = 0;

protected:
    ~TutorialOverlay() = default;
};

/// The speech bubble a character's template carries.
class SpeechBubble {
public:
    /// Shows `text` in the bubble.
    virtual void Show(const std::string& text) = 0;

protected:
    ~SpeechBubble() = default;
};

}  // namespace Orlek::Tessaly
