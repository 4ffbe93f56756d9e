// The templates the game manager makes characters, their reflections and bubbles from.
#include "core/ClickListener.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/Passenger.h"
#include "presentation/CharacterLook.h"
#include "presentation/WaterReflectableMesh1.h"
#include "presentation/WorldDrawOrder.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/UiBuilder.h"
#include "ui/BubbleTop.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;

namespace {

// One template for every cast member: the look (picture and win picture) is the art the game
// manager puts on the skeleton right after making the object.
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
    auto* mirror = root.AddComponent<WaterReflectableMesh1>();
    mirror->currentSkeletalGraphic = animation;
    mirror->reflectionTint = Color{0.85f, 0.92f, 1.0f, 0.45f};
    look->mirror = mirror;
}

// The mirror image: a skeleton that the character's WaterReflectableMesh1 drives, over the
// water and under the banks (a character on a bank is mirrored out of sight).
void BuildCharacterShadow(GameObject& root) {
    auto* mirror = root.AddComponent<SkeletonAnimation>();
    mirror->SetSorting("Default", WorldDrawOrder::kReflection);
}

// The bubble is interface (its text needs a canvas): a small canvas of its own under the
// character, which the character's look keeps over the head. The bubble's rectangle rests on
// that anchor, raised by BubbleTop.Show; its two variants share the bubble picture.
void BuildBubble(GameObject& root) {
    Scene& scene = *root.scene();
    root.AddComponent<Canvas>()->sortingOrder = -1;  // with the boat's load, under the HUD
    auto* anchor = root.AddComponent<RectTransform>();
    anchor->SetSizeDelta({0.0f, 0.0f});
    auto* bubble = root.AddComponent<BubbleTop>();
    RectTransform* box = UiBuilder::ChildBox(scene, "Bubble", root.transform(), 0, 0, 160, 95);
    box->SetPivot({0.5f, 0.0f});  // the tail's tip rests on the anchor
    box->SetAnchoredPosition({0.0f, 0.0f});
    RectTransform* image = UiBuilder::Stretch(scene, "Image", box->transform());
    UiBuilder::AddPicture(image, "art/bubble.svg");
    image->gameObject()->SetActive(false);
    RectTransform* text = UiBuilder::Stretch(scene, "Text", box->transform());
    UiBuilder::AddPicture(text, "art/bubble.svg");
    // The tail takes the lower quarter of the picture: the words sit in the balloon above it.
    Text* words =
        UiBuilder::AddText(UiBuilder::ChildBox(scene, "Value", text->transform(), 0, 10, 140, 60),
                           "", 24.0f, UiBuilder::kPlum);
    text->gameObject()->SetActive(false);
    bubble->rectTrans = box;
    bubble->objectImage = image->gameObject();
    bubble->objectText = text->gameObject();
    bubble->textValue = words;
}

}  // namespace

void RegisterCharacterTemplates() {
    Templates::Register("Character", BuildCharacter);
    Templates::Register("CharacterShadow", BuildCharacterShadow);
    Templates::Register("BubbleTop", BuildBubble);
}

}  // namespace Orlek::Tessaly
