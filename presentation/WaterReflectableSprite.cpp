// Sprite reflections.
#include "presentation/WaterReflectableSprite.h"

#include "engine/render/Camera.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Scene.h"

namespace Orlek::Tessaly {

// Creates a reflection object for a sprite and copies placement and look onto it after every
// update. Start makes the object and its renderer; LateUpdate places it through the virtual
// PlacedAt, then CopyLook brings over picture, flips and faded colour. WaterReflectableSprite1
// changes only the parent, the placing and the moment of the first copy. OnDestroy removes the
// object again.
void WaterReflectableSprite::Start() {
    DivideByScale(transform()->localScale());
    Engine::Scene* scene = gameObject()->scene();
    if (scene == nullptr) {
        return;
    }
    Engine::GameObject* reflection = scene->CreateGameObject(
        gameObject()->name() + "Reflection", BesideSource() ? transform()->parent() : nullptr);
    reflectGo = reflection;
    UpdateRelectGoPosAndScale();
    reflection->transform()->SetLocalRotation(localRotation.z);
    auto* renderer = reflection->AddComponent<Engine::SpriteRenderer>();
    renderer->sortingLayerName = spriteLayer;
    renderer->sortingOrder = spriteLayerOrder;
    reflectRenderer = renderer;
    spriteSource = GetComponent<Engine::SpriteRenderer>();
}

void WaterReflectableSprite1::Start() {
    WaterReflectableSprite::Start();
    // The base Start leaves the new renderer without a picture until LateUpdate; copying here
    // fills it at once.
    if (spriteSource) {
        CopyLook();
    }
}

Engine::Vector3 WaterReflectableSprite::PlacedAt(Engine::Vector3 p, Engine::Vector3 s) const {
    const Engine::Vector3 offset = OffsetAt(s);
    return {p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

// The offset is added in world units, after the conversion.
Engine::Vector3 WaterReflectableSprite1::PlacedAt(Engine::Vector3 p, Engine::Vector3 s) const {
    // Without a main camera the point is taken as a world position as it stands.
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vector3 w = camera != nullptr ? camera->ScreenToWorldPoint(p) : p;
    const Engine::Vector3 offset = OffsetAt(s);
    return {w.x + offset.x, w.y + offset.y, 0.0f};
}

void WaterReflectableSprite::UpdateRelectGoPosAndScale() {
    Engine::GameObject* reflection = reflectGo.Get();
    if (reflection == nullptr) {
        return;
    }
    const Engine::Vector3 s = transform()->localScale();
    reflection->transform()->SetPosition(PlacedAt(transform()->position(), s));
    reflection->transform()->SetLocalScale(ScaleAt(s));
}

void WaterReflectableSprite::CopyLook() {
    const Engine::SpriteRenderer* source = spriteSource.Get();
    Engine::SpriteRenderer* mirror = reflectRenderer.Get();
    if (source == nullptr || mirror == nullptr) {
        return;
    }
    mirror->sprite = sprite ? sprite : source->sprite;
    mirror->flipX = source->flipX;
    mirror->flipY = source->flipY;
    // Alpha is multiplied, so a fading source takes its reflection with it: 0.5 at the default 0.6
    // gives 0.3.
    mirror->color = Engine::Color{source->color.r, source->color.g, source->color.b,
                                  source->color.a * reflectionAlpha};
}

void WaterReflectableSprite::LateUpdate() {
    UpdateRelectGoPosAndScale();
    CopyLook();
}

void WaterReflectableSprite::OnDestroy() {
    // The reflection is not a child of the source, so destroying the source would not take it
    // along.
    if (Engine::SpriteRenderer* mirror = reflectRenderer.Get()) {
        Engine::Destroy(mirror->gameObject());
    }
}

}  // namespace Orlek::Tessaly
