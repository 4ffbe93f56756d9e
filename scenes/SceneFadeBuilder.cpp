// Scene fade-in canvas.
#include "scenes/SceneFadeBuilder.h"

#include "engine/scene/GameObject.h"
#include "presentation/SceneFadeIn.h"
#include "scenes/UiBuilder.h"

namespace Orlek::Tessaly {

// Stretches a black image over a canvas of its own and hands it to a SceneFadeIn on the canvas
// root. The image is no raycast target, so the cover does not catch taps.
void BuildSceneFadeIn(Engine::Scene& scene) {
    Engine::RectTransform* root = UiBuilder::CanvasRoot(scene, "SceneFade", 100);
    Engine::RectTransform* box = UiBuilder::Stretch(scene, "Cover", root->transform());
    auto* cover = box->gameObject()->AddComponent<Engine::Image>();
    cover->color = Engine::Color::Black();
    cover->raycastTarget = false;
    root->gameObject()->AddComponent<SceneFadeIn>()->cover = cover;
}

}  // namespace Orlek::Tessaly
