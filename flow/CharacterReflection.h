// What the game manager asks of a character's mirror image in the water: to take over the
// reflection object it has just made from the look's shadow template.
#pragma once

namespace Orlek::Engine {
class GameObject;
}

namespace Orlek::Tessaly {

/// Implemented by the water-reflection component a character's template carries.
class CharacterReflection {
public:
    /// Drives `objShadow` from now on: activates it and follows the character every frame.
    virtual void InitAfterInstantiate(Engine::GameObject* objShadow) = 0;

protected:
    ~CharacterReflection() = default;
};

}  // namespace Orlek::Tessaly
