// Whole-game advert news from the advert service.
#pragma once

#include "core/event/AOrlekEvent.h"

namespace Orlek::Ads {

/// The ad mediation service is initialised and the first adverts were requested.
class AdSdkInitializedEvent final : public Core::Event::AOrlekEvent<> {};
/// A full-screen advert is about to show.
class FullscreenAdsShownEvent final : public Core::Event::AOrlekEvent<> {};
/// A full-screen advert was dismissed or failed to display.
class FullscreenAdsHiddenEvent final : public Core::Event::AOrlekEvent<> {};
/// A banner has loaded.
class BannerLoadedEvent final : public Core::Event::AOrlekEvent<> {};
/// An interstitial was dismissed.
class IntersShowCompletedEvent final : public Core::Event::AOrlekEvent<> {};

}  // namespace Orlek::Ads
