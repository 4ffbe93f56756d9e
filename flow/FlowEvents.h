// The events of the game flow: keys, the HUD's menu buttons, music and the daily reward.
#pragma once

#include "core/event/AOrlekEvent.h"

namespace Orlek::Tessaly {

/// The key count changed: the new total and the change that led to it.
class UpdateKeyValueEvent final : public Core::Event::AOrlekEvent<int, int> {};
/// The level list button was tapped.
class OnLevelsClickedEvent final : public Core::Event::AOrlekEvent<> {};
/// The settings button was tapped.
class OnSettingsClickedEvent final : public Core::Event::AOrlekEvent<> {};
/// The stored music flag was flipped.
class ToggleMusicPlayerEvent final : public Core::Event::AOrlekEvent<> {};
/// Open the daily reward popup.
class ShowDailyRewardEvent final : public Core::Event::AOrlekEvent<> {};
/// The player claimed today's reward.
class ClaimDailyRewardEvent final : public Core::Event::AOrlekEvent<> {};
/// No rewarded advert could be shown: tell the player.
class OnShowPopupNoAdsEvent final : public Core::Event::AOrlekEvent<> {};

}  // namespace Orlek::Tessaly
