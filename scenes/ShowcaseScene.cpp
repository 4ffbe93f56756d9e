// The showcase scene's wiring, as a content author would set it up in an editor.
#include "scenes/ShowcaseScene.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuilder.h"

namespace Orlek::Tessaly {

using namespace Orlek::Engine;
using UiBuilder::Art;

namespace {

// Builds a small interactive scene in code: a sky, three characters that can be tapped, a mirrored
// goat, and a canvas with a tap counter, buttons, a bar and a volume slider. All sounds go through
// one AudioSource on the camera object, so the slider governs characters and button alike.
// TurnOnTap flips a character, while ShowcaseController counts taps and restarts the bar.
// BuildShowcaseScene fills in their fields after adding them, and the controller needs that done
// before its Start runs. A clip that fails to load is reported on stderr and passed on as null.
std::shared_ptr<AudioClip> ShowcaseSound(const std::string& path) {
    std::string error;
    auto clip = AudioClip::Load(path, &error);
    if (!clip) {
        std::fprintf(stderr, "showcase: %s\n", error.c_str());
    }
    return clip;
}

// Design pixels (top-left origin, y down) to world units (100 px per unit, origin at centre).
Vector3 ShowcaseWorld(float x, float y) {
    // 540 and 960 are the middle of the 1080 x 1920 design screen. The farmer's (300, 1300)
    // becomes (-2.4, -3.4): left of centre and below it, because y is subtracted the other way
    // round to point up.
    return {(x - 540.0f) / 100.0f, (960.0f - y) / 100.0f, 0.0f};
}

/// Turns a character round when it is tapped, with a click.
class TurnOnTap : public Component, public IPointerClickHandler {
public:
    std::shared_ptr<AudioClip> sound;
    // Looked up again on each tap; when it is gone the character still turns, only silently.
    Ref<AudioSource> speaker;
    void OnPointerClick(const PointerEventData&) override {
        if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) {
            r->flipX = !r->flipX;
        }
        if (AudioSource* s = speaker.Get()) {
            s->PlayOneShot(sound);
        }
    }
};

/// Counts button taps and refills the bar.
class ShowcaseController : public Component {
public:
    Ref<Text> count;
    Ref<Image> fill;
    Ref<AudioSource> speaker;
    std::shared_ptr<AudioClip> click;
    // Read in Start and on every refill, so it has to be set before the first Start.
    bool animateForever = false;
    int taps = 0;

    void Start() override {
        Refill();
        if (animateForever) {
            if (Text* t = count.Get()) {
                // Endless loops that run back and forth: the counter grows to 1.15 in 0.6 seconds,
                // then shrinks back over the next pass. It starts once here and is not restarted
                // by taps.
                Tweens::Scale(t->transform(), 1.15f, 0.6f).SetLoops(-1, LoopType::Yoyo);
            }
        }
    }
    void OnTap() {
        ++taps;
        if (Text* t = count.Get()) {
            // The whole string is rebuilt, colour tag included, so its format should stay in step
            // with the starting text set in BuildShowcaseScene.
            t->SetText("Taps: <color=\"#d03020\">" + std::to_string(taps) + "</color>");
        }
        if (AudioSource* s = speaker.Get()) {
            s->PlayOneShot(click);
        }
        Refill();
    }
    void Refill() {
        Image* image = fill.Get();
        if (image == nullptr) {
            return;
        }
        // A tap can come before the 1.5 second fill is over, and the endless version never ends by
        // itself. Without this, the old tween would go on driving the same fill amount as the new
        // one.
        Tweens::Kill(image);
        // The tween below is given only its end value, so the bar has to be emptied first to run
        // its full length.
        image->SetFillAmount(0.0f);
        Tween tween = Tweens::Fill(image, 1.0f, 1.5f).SetEase(Ease::Linear);
        if (animateForever) {
            // The bar then fills and drains in turn instead of stopping when full.
            tween.SetLoops(-1, LoopType::Yoyo);
        }
    }
};

}  // namespace

void BuildShowcaseScene(Scene& scene, bool animateForever) {
    GameObject* cameraObject = scene.CreateGameObject("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::FromBytes(0x9f, 0xd6, 0xf2);
    auto* speaker = cameraObject->AddComponent<AudioSource>();
    // Loaded once and shared by the three characters and the tap button.
    const auto click = ShowcaseSound("sounds/button_click.ogg");

    GameObject* sky = scene.CreateGameObject("Sky");
    auto* skyRenderer = sky->AddComponent<SpriteRenderer>();
    skyRenderer->sprite = Art("art/sky.svg");
    skyRenderer->sortingOrder = -10;

    struct Cast {
        const char* name;
        const char* art;
        float x;
        float y;
    };
    const Cast cast[] = {{"Farmer", "art/farmer.svg", 300.0f, 1300.0f},
                         {"Goat", "art/goat.svg", 560.0f, 1300.0f},
                         {"Wolf", "art/wolf.svg", 820.0f, 1300.0f}};
    for (const Cast& c : cast) {
        GameObject* object = scene.CreateGameObject(c.name);
        object->transform()->SetPosition(ShowcaseWorld(c.x, c.y));
        auto* r = object->AddComponent<SpriteRenderer>();
        r->sprite = Art(c.art, 0.5f, 0.0f);
        r->sortingOrder = 1;
        object->AddComponent<BoxCollider2D>();
        auto* turn = object->AddComponent<TurnOnTap>();
        turn->sound = click;
        turn->speaker = speaker;
    }
    // A mirror image in the "water": flipped and see-through.
    GameObject* reflection = scene.CreateGameObject("GoatReflection");
    // Same position, picture and Art arguments as the goat in the cast, so the two must be moved
    // together. It gets no collider and no TurnOnTap, so it does not turn when the goat does.
    reflection->transform()->SetPosition(ShowcaseWorld(560.0f, 1300.0f));
    auto* mirror = reflection->AddComponent<SpriteRenderer>();
    mirror->sprite = Art("art/goat.svg", 0.5f, 0.0f);
    mirror->flipY = true;
    mirror->color = Color{1.0f, 1.0f, 1.0f, 0.35f};

    Transform* root = UiBuilder::CanvasRoot(scene, "Canvas", 0)->transform();
    GameObject* canvasObject = root->gameObject();

    auto* title = UiBuilder::AnchoredBox(scene, "Title", root, {0.5f, 1.0f}, {0.0f, -200.0f},
                                         {1000.0f, 220.0f})
                      ->gameObject()
                      ->AddComponent<Text>();
    title->fontSize = 64.0f;
    title->SetText(
        "Tessaly <color=\"#d03020\">engine</color> showcase\n<color=\"#2050c0\">tap</color> the "
        "button or a character");

    RectTransform* buttonRect = UiBuilder::AnchoredBox(scene, "TapButton", root, {0.5f, 0.5f},
                                                       {0.0f, 300.0f}, {480.0f, 160.0f});
    auto* buttonImage = buttonRect->gameObject()->AddComponent<Image>();
    buttonImage->sprite = Art("art/button_wide_green.svg");
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    auto* label = UiBuilder::Stretch(scene, "Label", buttonRect->transform())
                      ->gameObject()
                      ->AddComponent<Text>();
    label->SetText("Tap me");
    label->fontSize = 56.0f;
    label->color = Color::White();
    // Keeps the text, which covers the whole button, from taking the taps meant for the button
    // beneath it.
    label->raycastTarget = false;

    auto* count = UiBuilder::AnchoredBox(scene, "TapCount", root, {0.5f, 0.5f}, {0.0f, 120.0f},
                                         {600.0f, 90.0f})
                      ->gameObject()
                      ->AddComponent<Text>();
    // Shown until the first tap, when OnTap replaces it with the same markup and the new count.
    count->SetText("Taps: <color=\"#d03020\">0</color>");
    count->fontSize = 52.0f;

    RectTransform* disabledRect = UiBuilder::AnchoredBox(
        scene, "DisabledButton", root, {0.5f, 0.5f}, {0.0f, 500.0f}, {480.0f, 160.0f});
    disabledRect->gameObject()->AddComponent<Image>()->sprite = Art("art/button_wide_orange.svg");
    disabledRect->gameObject()->AddComponent<Button>()->SetInteractable(false);
    auto* disabledLabel = UiBuilder::Stretch(scene, "Label", disabledRect->transform())
                              ->gameObject()
                              ->AddComponent<Text>();
    disabledLabel->SetText("Not now");
    disabledLabel->fontSize = 56.0f;
    disabledLabel->color = Color::White();

    // This is the image that fills, which the controller empties and animates; its starting amount
    // does not matter because Start calls Refill.
    Image* fill = UiBuilder::ProgressBar(scene, "FillBar", root, {0.0f, -20.0f});

    RectTransform* sliderRect = UiBuilder::AnchoredBox(scene, "Volume", root, {0.5f, 0.0f},
                                                       {0.0f, 120.0f}, {700.0f, 40.0f});
    sliderRect->gameObject()->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.3f, 0.6f};
    RectTransform* sliderFill = UiBuilder::Stretch(scene, "Fill", sliderRect->transform());
    auto* sliderFillImage = sliderFill->gameObject()->AddComponent<Image>();
    sliderFillImage->color = Color::FromBytes(0x5c, 0xbf, 0x5c);
    // Leaves pointer input to the track image on the slider's own object.
    sliderFillImage->raycastTarget = false;
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->fillRect = sliderFill;
    // Sets the handle position only; the speaker's volume is first touched when the slider is
    // moved.
    slider->SetValueWithoutNotify(1.0f);

    auto* controller = canvasObject->AddComponent<ShowcaseController>();
    controller->count = count;
    controller->fill = fill;
    controller->speaker = speaker;
    controller->click = click;
    controller->animateForever = animateForever;
    // The lambda holds a plain pointer, so the controller must live as long as the button can call
    // it; both belong to this scene.
    button->onClick.AddListener(controller, [controller] { controller->OnTap(); });
    // The slider's value is passed on unscaled as the volume.
    slider->onValueChanged.AddListener(speaker, [speaker](float v) { speaker->SetVolume(v); });
}

}  // namespace Orlek::Tessaly
