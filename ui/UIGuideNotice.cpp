// Guide notice: one sequence at a time (glide, fade, hide).
#include "ui/UIGuideNotice.h"

#include "data/Defines.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orlek::Tessaly {

// Runs one floating notice as a tween sequence: glide, fade, then hide the object. The shorter
// ShowNotice forms work out their start or end and pass on to the one taking endY, which clears
// the old notice through ResetNotice before building the new sequence. Init has to come first, or
// there is no text to set and fade.
void UIGuideNotice::Init() {
    notice = GetComponent<Engine::Text>();
}

void UIGuideNotice::ShowNotice(float startX, float startY, const std::string& noticeText,
                               NoticeFlyingDirection direction, float movingTime) {
    // From 500, Up ends at 550 and Down at 450; the distance grows with the start height, so a
    // start of 0 does not move.
    const float endY = direction == NoticeFlyingDirection::Up ? startY * (1.0f + END_Y_MULTIPLIER)
                                                              : startY * (1.0f - END_Y_MULTIPLIER);
    ShowNotice(startX, startY, endY, noticeText, movingTime);
}

void UIGuideNotice::ShowNotice(float startX, float startY, float endY,
                               const std::string& noticeText, float movingTime) {
    ResetNotice(startX, startY, noticeText);
    Engine::Text* text = notice.Get();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::MoveY(transform(), endY, movingTime));
    if (text != nullptr) {
        s.Append(Engine::Tweens::Fade(text, 0.0f, FADE_DURATION_TIME));
    }
    s.AppendCallback([this] {
        // Kill(true) runs this callback too, and during destruction the object's active state must
        // be left alone.
        if (!destroying) {
            gameObject()->SetActive(false);
        }
        sequence = Engine::Sequence();
    });
    s.SetLink(this);
    sequence = s;
}

void UIGuideNotice::ShowNotice(const std::string& noticeText) {
    ShowNotice(static_cast<float>(Engine::Screen::width()) * 0.5f,
               static_cast<float>(Engine::Screen::height()) * 0.5f, noticeText,
               NoticeFlyingDirection::Up, Defines::LONG_MOVE_DURATION_TIME);
}

void UIGuideNotice::ResetNotice(float startX, float startY, const std::string& noticeText) {
    if (sequence.IsActive()) {
        // Ending with completion runs the last step: the old notice hides at once.
        Engine::Sequence running = sequence;
        // Called on a copy, because the callback reassigns the member while Kill is still running.
        running.Kill(true);
    }
    sequence = Engine::Sequence();
    if (Engine::Text* text = notice.Get()) {
        text->SetText(noticeText);
        // Undoes the fade, which took the previous notice's alpha towards 0.
        text->color = Engine::Color::Black();
    }
    transform()->SetPosition(Engine::Vector3{startX, startY, 0.0f});
    // Has to follow the kill above, whose callback switches the object off.
    gameObject()->SetActive(true);
}

void UIGuideNotice::OnDestroy() {
    // Set before Kill(true), whose callback reads it.
    destroying = true;
    if (sequence.IsActive()) {
        Engine::Sequence running = sequence;
        running.Kill(true);
    }
    sequence = Engine::Sequence();
}

}  // namespace Orlek::Tessaly
