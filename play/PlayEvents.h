// The events of puzzle play: taps on characters, the boat's crossing, the HUD's play buttons,
// the demo and the help timers.
#pragma once

#include "core/event/AOrlekEvent.h"
#include "data/Enums.h"

namespace Orlek::Tessaly {

class Passenger;

/// A character was tapped.
class SelectPassenger1Event final : public Core::Event::AOrlekEvent<Passenger*> {};
/// The player asked the boat to cross (Go button or a tap on the boat).
class CrossRiverEvent final : public Core::Event::AOrlekEvent<> {};
/// The boat is halfway across.
class OnTheMiddleOfRiverEvent final : public Core::Event::AOrlekEvent<> {};
/// The boat reached the other bank.
class FinishCrossingEvent final : public Core::Event::AOrlekEvent<> {};
/// Whether a character able to row is aboard (hasBoatMan).
class UpdateGoBtnEvent final : public Core::Event::AOrlekEvent<bool> {};
/// Restart the level, with where the request came from.
class ResetLevelEvent final : public Core::Event::AOrlekEvent<ResetCallLocation> {};
/// Take back the crossing that broke a rule.
class UndoTurnEvent final : public Core::Event::AOrlekEvent<> {};
/// The move number changed.
class UpdateMoveNumEvent final : public Core::Event::AOrlekEvent<int> {};
/// The tips button was tapped (or a rewarded advert was watched from the tips popup).
class OnTipsClickedEvent final : public Core::Event::AOrlekEvent<> {};
/// The rules button was tapped.
class OnRulesClickedEvent final : public Core::Event::AOrlekEvent<> {};
/// The skip button was tapped.
class SkipButtonClickedEvent final : public Core::Event::AOrlekEvent<> {};
/// The self-playing demo was bought.
class StartDemoModeEvent final : public Core::Event::AOrlekEvent<> {};
/// The player stopped the demo.
class StopDemoModeEvent final : public Core::Event::AOrlekEvent<> {};
/// The player has been thinking long enough for the hint button to pulse.
class StartSuggestHintEvent final : public Core::Event::AOrlekEvent<> {};
/// The hint button stops pulsing.
class StopSuggestHintEvent final : public Core::Event::AOrlekEvent<> {};
/// Show the offer of keys for a rewarded advert.
class StartSuggestRewardedEvent final : public Core::Event::AOrlekEvent<> {};
/// The rewarded-advert offer ran out.
class StopSuggestRewardedEvent final : public Core::Event::AOrlekEvent<> {};

}  // namespace Orlek::Tessaly
