// Keyboard and mouse play for any scene a player meets: the quit question, the focus and hover
// rings, and the component that turns keys into taps.
#pragma once

namespace Orlek::Engine {
class GameObject;
class Scene;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

class UIHUD;
class UIKeyboardPlay;
class UISettings;

/// Builds `QuitCanvas` (`UIQuitPopup` over `UIQuitPopupBackground`) and `FocusCanvas` (the
/// keyboard component, `FocusRing`, `HoverRing`) over the scene's other canvases. With a HUD,
/// Enter and Space row with its Go and R presses its reset; with a settings popup, the keys are
/// listed under its card (`KeysHelp`). Either may be nullptr (the start scene has neither).
UIKeyboardPlay* BuildKeyboardPlay(Engine::Scene& scene, UIHUD* hud, UISettings* settings);

/// The same for a scene whose HUD and settings popup were made by someone else (a level scene
/// file): they are looked up among the scene's objects, inactive ones too.
UIKeyboardPlay* BuildKeyboardPlayForScene(Engine::Scene& scene);

/// The quit question's object, active while the question shows, for a screen that must not
/// go away under it (a start scene while it loads).
Engine::GameObject* QuitQuestion(const UIKeyboardPlay& keyboard);

}  // namespace Orlek::Tessaly
