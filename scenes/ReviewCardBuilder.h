// The review card of a scene.
#pragma once

namespace Orlek::Engine {
class Scene;
}

namespace Orlek::Tessaly {

/// Root object `ReviewCard` (`Stars`, `RateButton`, `NotNowButton`) and its driver `ReviewCards`.
void BuildReviewCard(Engine::Scene& scene);

}  // namespace Orlek::Tessaly
