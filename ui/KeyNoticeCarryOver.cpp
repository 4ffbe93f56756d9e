// Key notice carry-over.
#include "ui/KeyNoticeCarryOver.h"

namespace Orlek::Tessaly {

namespace {
// Keeps at most one started notice in static storage, so it survives the object that recorded it.
// Remember overwrites the slot; Take empties it and turns the time since the start into a share of
// the flight.
struct Record {
    int delta = 0;
    double startTime = 0.0;
};
std::optional<Record>& Last() {
    static std::optional<Record> last;
    return last;
}
}  // namespace

void KeyNoticeCarryOver::Remember(int delta, double startTime) {
    Last() = Record{delta, startTime};
}

std::optional<KeyNoticeCarryOver::Remainder> KeyNoticeCarryOver::Take(double now, float duration) {
    const std::optional<Record> last = Last();
    // Emptied before the checks, so a notice that proves finished is not offered again.
    Last().reset();
    if (!last || duration <= 0.0f) {
        return std::nullopt;
    }
    const double elapsed = now - last->startTime;
    if (elapsed < 0.0 || elapsed >= duration) {
        return std::nullopt;  // finished, or from another run's clock
    }
    // 0.5 s into a 2 s flight gives 0.25.
    return Remainder{last->delta, static_cast<float>(elapsed / duration)};
}

void KeyNoticeCarryOver::ResetForTests() {
    Last().reset();
}

}  // namespace Orlek::Tessaly
