// The scene's single player of the four sound effects.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/LevelHost.h"

namespace Orlek::Engine {
class AudioClip;
class AudioSource;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

class UserDataSO;

/// Plays the popup, click and cheering effects as one-shots while sound effects are on.
class SfxController : public Engine::Component, public LevelSounds {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioClip> openPopupClip;
    std::shared_ptr<Engine::AudioClip> closePopupClip;
    std::shared_ptr<Engine::AudioClip> btnClickClip;
    std::shared_ptr<Engine::AudioClip> cheeringClip;
    std::shared_ptr<UserDataSO> userData;

    /// The scene's sound player; throws "There isn't SfxController component!!!" without one.
    static SfxController* Instance();

    virtual void TriggerOpenPopupSfx();
    virtual void TriggerClosePopupSfx();
    void TriggerBtnClickSfx() override;
    void TriggerCheeringSfx() override;

private:
    void PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip);
};

}  // namespace Orlek::Tessaly
