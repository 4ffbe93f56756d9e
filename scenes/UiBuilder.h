// Helpers for building interface trees in scene builders: boxes, pictures, texts, buttons.
//
// Positions are given in the 1080 x 1920 design picture with y down from the top, as in the
// art's layout notes; each helper turns them into anchors and anchored positions.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orlek::Engine {
class Scene;
class Transform;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly::UiBuilder {

/// Text colour on cream panels.
inline constexpr Engine::Color kPlum = Engine::Color::FromBytes(0x3d, 0x33, 0x50);
/// Rounded title font.
inline constexpr const char* kTitleFont = "fonts/Comfortaa-Bold.ttf";
/// Bold body font.
inline constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// Which edge of the screen a box holds on to.
enum class Edge { Top, Bottom, Centre };

/// A picture from the content folder with its pivot; null (reported on stderr) when missing.
std::shared_ptr<Engine::Sprite> Art(const std::string& path, float pivotX = 0.5f,
                                    float pivotY = 0.5f);

/// A canvas root object (a box over the whole screen) drawn at `sortingOrder`.
Engine::RectTransform* CanvasRoot(Engine::Scene& scene, const std::string& name, int sortingOrder);
/// A world picture: one world unit per design pixel (the game scene's camera shows 1920 units).
std::shared_ptr<Engine::Sprite> WorldArt(const std::string& path, float pivotX = 0.5f,
                                         float pivotY = 0.5f);
/// A box filling its parent.
Engine::RectTransform* Stretch(Engine::Scene& scene, const std::string& name,
                               Engine::Transform* parent);
/// A box of `size` at `position` from one anchor point of its parent.
Engine::RectTransform* AnchoredBox(Engine::Scene& scene, const std::string& name,
                                   Engine::Transform* parent, Engine::Vector2 anchor,
                                   Engine::Vector2 position, Engine::Vector2 size);
/// A loading-style bar (800 x 70, centred at `position` from its parent's centre) with a
/// filled picture `Fill` in it; returns the fill, which starts full.
Engine::Image* ProgressBar(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           Engine::Vector2 position);
/// A screen box centred at design point (x, y), held to `edge` of the screen.
Engine::RectTransform* ScreenBox(Engine::Scene& scene, const std::string& name,
                                 Engine::Transform* parent, Edge edge, float x, float y,
                                 float width, float height);
/// Holds a screen box (made by ScreenBox) to the side of the screen its centre is on: the left,
/// middle or right third of the 1080-point design width. It stays where it is on a screen of
/// that width; on a wider one it keeps its distance from that side (or from the middle).
void HoldToNearestSide(Engine::RectTransform* box);
/// A box centred at (dx, dy) from its parent's centre (y up).
Engine::RectTransform* ChildBox(Engine::Scene& scene, const std::string& name,
                                Engine::Transform* parent, float dx, float dy, float width,
                                float height);

/// A picture on a box; it does not catch taps.
Engine::Image* AddPicture(Engine::RectTransform* box, const std::string& art);
/// A text on a box; it does not catch taps.
Engine::Text* AddText(Engine::RectTransform* box, const std::string& text, float fontSize,
                      Engine::Color color, const char* font = kBoldFont,
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
/// A button base picture with an optional white icon and caption; returns the button.
/// Without a caption the icon sits on the face's centre, with one it sits at the left.
Engine::Button* AddButton(Engine::RectTransform* box, const std::string& baseArt,
                          const std::string& iconArt, const std::string& caption = {},
                          float captionSize = 44.0f);

}  // namespace Orlek::Tessaly::UiBuilder
