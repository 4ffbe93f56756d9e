// The fade-in every scene opens with, over everything (builder use only).
#pragma once

namespace Orlek::Engine {
class Scene;
}

namespace Orlek::Tessaly {

/// A canvas `SceneFade` over every other one, fading from black as the scene starts.
void BuildSceneFadeIn(Engine::Scene& scene);

}  // namespace Orlek::Tessaly
