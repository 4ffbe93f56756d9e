// The event only the per-level-scene gameplay uses; the rest it shares with the current one.
#pragma once

#include "core/event/AOrlekEvent.h"

namespace Orlek::Tessaly {

class PassengerOld;

/// A legacy character was tapped.
class SelectPassengerEvent final : public Core::Event::AOrlekEvent<PassengerOld*> {};

}  // namespace Orlek::Tessaly
