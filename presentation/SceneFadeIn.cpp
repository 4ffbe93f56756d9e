// Scene fade-in.
#include "presentation/SceneFadeIn.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orlek::Tessaly {

void SceneFadeIn::Start() {
    Engine::Image* image = cover.Get();
    if (image == nullptr) {
        return;
    }
    image->raycastTarget = false;
    // Set before the tween is made, so the fade starts from full cover whatever alpha the image
    // was saved with.
    image->color.a = 1.0f;
    fade = Engine::Tweens::Fade(image, 0.0f, duration);
    fade.OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Orlek::Tessaly
