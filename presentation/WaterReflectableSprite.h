// Mirrors a sprite in the water: a reflection object beside the source (same parent) that
// copies the source's picture, flips and colour (faded) every frame after all updates.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "presentation/ReflectionPlacement.h"

namespace Orlek::Tessaly {

/// The sprite reflection; the source's position is read as a world position.
class WaterReflectableSprite : public Engine::Component, public ReflectionPlacement {
public:
    float reflectionAlpha = 0.6f;
    std::shared_ptr<Engine::Sprite> sprite;  ///< shown instead of the source's when set
    std::string spriteLayer = "Water";
    int spriteLayerOrder = -1;

    Engine::Ref<Engine::GameObject> reflectGo;
    Engine::Ref<Engine::SpriteRenderer> spriteSource;
    Engine::Ref<Engine::SpriteRenderer> reflectRenderer;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    /// Where the reflection goes for the source's position `p` and scale `s`.
    virtual Engine::Vector3 PlacedAt(Engine::Vector3 p, Engine::Vector3 s) const;
    /// Whether the reflection shares the source's parent (else it sits at the top).
    virtual bool BesideSource() const { return true; }
    /// Copies the source's look onto the reflection.
    void CopyLook();

private:
    void UpdateRelectGoPosAndScale();
};

/// The same for a sprite placed in screen units: its position is a screen point, converted to
/// the world by the main camera; the reflection sits at the top of the hierarchy.
class WaterReflectableSprite1 : public WaterReflectableSprite {
public:
    void Start() override;

protected:
    Engine::Vector3 PlacedAt(Engine::Vector3 p, Engine::Vector3 s) const override;
    bool BesideSource() const override { return false; }
};

}  // namespace Orlek::Tessaly
