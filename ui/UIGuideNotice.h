// The HUD's floating notice text: shows at a point, glides vertically, fades
// and hides.
#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Orlek::Tessaly {

/// A short text on its own object; a new notice ends the running one at once.
class UIGuideNotice : public Engine::Component {
public:
    /// Share of the start height the directional form travels.
    static constexpr float END_Y_MULTIPLIER = 0.1f;
    /// Fade-out after the glide, in seconds.
    static constexpr float FADE_DURATION_TIME = 0.5f;

    /// Finds the text component on this object.
    void Init();
    /// Glides from (startX, startY) to startY x 1.1 (Up) or x 0.9 (Down) over
    /// `movingTime`.
    void ShowNotice(float startX, float startY, const std::string& noticeText,
                    NoticeFlyingDirection direction, float movingTime);
    /// Glides from (startX, startY) to `endY` over `movingTime`.
    void ShowNotice(float startX, float startY, float endY, const std::string& noticeText,
                    float movingTime);
    /// From the centre of the screen, upwards, over 3 s.
    virtual void ShowNotice(const std::string& noticeText);

    /// True while a notice is on its way.
    bool IsPlaying() const { return sequence.IsActive(); }
    /// The text component found by Init (empty before).
    Engine::Text* Notice() const { return notice.Get(); }

    void OnDestroy() override;

private:
    void ResetNotice(float startX, float startY, const std::string& noticeText);

    Engine::Ref<Engine::Text> notice;
    Engine::Sequence sequence;
    bool destroying = false;
};

}  // namespace Orlek::Tessaly
