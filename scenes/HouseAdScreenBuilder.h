// The house adverts' screen of a scene: the full-screen card and the banner strip.
#pragma once

namespace Orlek::Engine {
class Scene;
}

namespace Orlek::Tessaly {

/// Root objects `AdOverlay` (with `CloseButton` and `Countdown`), `BannerAd` and their driver
/// `HouseAds`, drawn above every other canvas.
void BuildHouseAdScreen(Engine::Scene& scene);

}  // namespace Orlek::Tessaly
