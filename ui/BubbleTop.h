// The small speech bubble above a character: a text, or an image when there is no text.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameScreens.h"

namespace Orlek::Tessaly {

/// Speech bubble; `Show` picks the variant and places it above the head.
class BubbleTop : public Engine::Component, public SpeechBubble {
public:
    /// Anchored height of the bubble above its anchor.
    static constexpr float positionY = 65.0f;

    Engine::Ref<Engine::RectTransform> rectTrans;
    Engine::Ref<Engine::GameObject> objectText;
    Engine::Ref<Engine::GameObject> objectImage;
    Engine::Ref<Engine::Text> textValue;

    /// An empty `str` shows the image variant (text untouched), else the text variant.
    void Show(const std::string& str) override;
};

}  // namespace Orlek::Tessaly
