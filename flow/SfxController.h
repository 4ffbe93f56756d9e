// The scene's single player of the four sound effects.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Orlek::Tessaly {

class UserDataSO;

/// Plays the popup, click and cheering effects while sound effects are on.
class SfxController : public Engine::Component {
public:
    std::shared_ptr<UserDataSO> userData;

    /// The scene's sound player; throws "There isn't SfxController component!!!" without one.
    static SfxController* Instance();

    virtual void TriggerOpenPopupSfx() {}
    virtual void TriggerClosePopupSfx() {}
    virtual void TriggerBtnClickSfx() {}
    virtual void TriggerCheeringSfx() {}
};

}  // namespace Orlek::Tessaly
