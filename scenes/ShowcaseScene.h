// A small scene that shows the engine working: sprites, coloured text, a button, a fill, sound.
#pragma once

namespace Orlek::Engine {
class Scene;
}

namespace Orlek::Tessaly {

/// Name of the showcase scene (still once its opening fill is done).
inline constexpr const char* kShowcaseScene = "showcase";
/// The same scene with endless animation (for measuring a busy frame loop).
inline constexpr const char* kShowcaseAnimatedScene = "showcase-animated";

/// Builds the showcase: objects `Camera`, `Sky`, `Farmer`, `Goat`, `GoatReflection`, `Wolf`,
/// and under `Canvas`: `Title`, `TapButton` (with `Label`), `TapCount`, `DisabledButton`,
/// `FillBar` (with `Fill`), `Volume` (a slider). Tapping the button counts taps, plays the
/// click sound and refills the bar; tapping a character turns it round.
void BuildShowcaseScene(Engine::Scene& scene, bool animateForever);

}  // namespace Orlek::Tessaly
