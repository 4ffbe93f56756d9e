// Background music that follows the player's stored music switch.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orlek::Engine {
class AudioSource;
}

namespace Orlek::Tessaly {

class ToggleMusicPlayerEvent;
class UserDataSO;

/// Starts the music when created if music is on; follows ToggleMusicPlayerEvent.
class MusicPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioSource;  ///< clip and looping are authored
    std::shared_ptr<UserDataSO> userData;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleMusic();

    ToggleMusicPlayerEvent* togglePlayerEvent = nullptr;
};

}  // namespace Orlek::Tessaly
