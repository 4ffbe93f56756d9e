// The templates the game manager makes characters, their reflections and bubbles from.
#include "core/ClickListener.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "play/Passenger.h"
#include "scenes/CharacterLook.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/UiBuilder.h"
#include "ui/BubbleTop.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

namespace {

// One template for every cast member: the look (picture and win picture) comes from the
// character asset, once the game manager has placed the object in the cast.
void BuildCharacter(GameObject& root) {
    Scene& scene = *root.scene();
    auto* body = root.AddComponent<SpriteRenderer>();
    root.AddComponent<BoxCollider2D>();
    auto* animation = root.AddComponent<SkeletonAnimation>();
    auto* passenger = root.AddComponent<Passenger>();
    passenger->characterAnimation = animation;
    root.AddComponent<Core::ClickListener>();
    GameObject* shadowObject = scene.CreateGameObject("GroundShadow", root.transform());
    auto* shadow = shadowObject->AddComponent<SpriteRenderer>();
    shadow->sprite = UiBuilder::WorldArt("art/ground_shadow.svg");
    shadow->color.a = 0.8f;
    auto* look = root.AddComponent<CharacterLook>();
    look->body = body;
    look->shadow = shadow;
    look->passenger = passenger;
    look->animation = animation;
}

// The reflection is drawn by the water-reflection component; until it exists this stays empty.
void BuildCharacterShadow(GameObject&) {}

// A picture bubble above the head. Both variants show the bubble picture: interface text needs
// a canvas, and no shipped level asks for a bubble with words.
void BuildBubble(GameObject& root) {
    Scene& scene = *root.scene();
    auto* bubble = root.AddComponent<BubbleTop>();
    root.transform()->SetLocalPosition(Vector3{0.0f, 320.0f, 0.0f});
    GameObject* image = scene.CreateGameObject("Image", root.transform());
    image->AddComponent<SpriteRenderer>()->sprite =
        UiBuilder::WorldArt("art/bubble.svg", 0.5f, 0.0f);
    image->SetActive(false);
    GameObject* text = scene.CreateGameObject("Text", root.transform());
    text->AddComponent<SpriteRenderer>()->sprite =
        UiBuilder::WorldArt("art/bubble.svg", 0.5f, 0.0f);
    text->SetActive(false);
    bubble->objectImage = image;
    bubble->objectText = text;
}

}  // namespace

void RegisterCharacterTemplates() {
    Templates::Register("Character", BuildCharacter);
    Templates::Register("CharacterShadow", BuildCharacterShadow);
    Templates::Register("BubbleTop", BuildBubble);
}

}  // namespace Orlek::Tessaly
