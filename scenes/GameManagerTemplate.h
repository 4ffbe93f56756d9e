// The "GameManager" template: a game manager for a scene that has none.
#pragma once

namespace Orlek::Tessaly {

struct GameData;

/// Registers the "GameManager" template with the running engine. The manager it makes holds the
/// process's records but no scene wiring, so it builds no level. `data` must outlive the engine.
void RegisterGameManagerTemplate(GameData& data);

}  // namespace Orlek::Tessaly
