// A light strip behind the floating notice, sized to its text and fading with it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orlek::Tessaly {

/// On the strip's own object, drawn just before the notice: follows `notice`'s place, is as
/// wide as its text needs and as opaque as it is, and vanishes while it is hidden.
class UINoticeBacking : public Engine::Component {
public:
    Engine::Ref<Engine::Text> notice;
    Engine::Ref<Engine::Image> strip;
    float charWidth = 28.5f;  ///< average advance of the notice's font, in design pixels
    float padding = 110.0f;
    float maxWidth = 980.0f;

    void LateUpdate() override;
};

}  // namespace Orlek::Tessaly
