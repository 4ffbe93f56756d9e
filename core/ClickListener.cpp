// Click timing on the game clock.
#include "core/ClickListener.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Orlek::Core {

namespace {

// The engine's clock sums float frame times, which drifts by well under a microsecond over a
// press.
constexpr double kClockDrift = 1e-6;

// Both times are floats rounded from the engine's double clock, each off by up to half a unit
// in the last place; allowing one unit (plus the drift) keeps a press of exactly the threshold a
// click.
bool WithinClickTime(float pressedAt, float now) {
    const float magnitude = std::fabs(now);
    const double rounding =
        static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity())) -
        static_cast<double>(magnitude);
    const double elapsed = static_cast<double>(now) - static_cast<double>(pressedAt);
    return elapsed <=
           static_cast<double>(ClickListener::CLICK_TIME_THESHOLD) + rounding + kClockDrift;
}

}  // namespace

void ClickListener::Awake() {
    clickHandler = GetComponent<IClickHandler>();
    clickHandlerOwner = dynamic_cast<Engine::Component*>(clickHandler);
}

void ClickListener::OnPointerDown(const Engine::PointerEventData& /*event*/) {
    pointerDownTime_ = Engine::Time::time();
}

void ClickListener::OnPointerClick(const Engine::PointerEventData& /*event*/) {
    if (!WithinClickTime(pointerDownTime_, Engine::Time::time())) {
        return;
    }
    if (clickHandlerOwner) {
        clickHandler->HandleClick();
    }
}

}  // namespace Orlek::Core
