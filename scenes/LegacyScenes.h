// The per-level-scene variant: its start scene, the level scenes read from content/scenes/, and
// the component types and templates those scene files use.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Orlek::Engine {
class SceneManager;
}

namespace Orlek::Tessaly {

struct GameData;
class LevelDataSO;

/// Name of the legacy start scene (`tessaly --legacy`).
inline constexpr const char* kLegacyStartScene = "StartOld";

/// The legacy records, alive as long as the process: the level list of content/scenes/levels.json.
struct LegacyData {
    std::vector<std::shared_ptr<LevelDataSO>> levelDatas;
    /// The record of `levelId`, or null.
    std::shared_ptr<LevelDataSO> Find(int levelId) const;
};

/// Reads content/scenes/levels.json and every Level_*.json beside it, registers the component
/// types and templates they use, the level scenes by file name and the legacy start scene.
/// Registers nothing when the content has no scenes/levels.json. Throws ContentError or
/// Engine::SceneDocumentError naming the file, object path and field.
void RegisterLegacyScenes(Engine::SceneManager& scenes, GameData& data);

/// The legacy records registered last (empty before RegisterLegacyScenes).
const LegacyData& CurrentLegacyData();

/// Loads every legacy level record from the store, as the legacy start scene does.
void LoadLegacyRecords(const GameData& data);

/// Registers the component types scene files may name, wired to `data` and `legacy`.
void RegisterLegacyComponentTypes(GameData& data, const LegacyData& legacy);

/// Registers the templates scene files may instantiate: "RiverScenery", "StandardHud",
/// "StandardPopups", "HouseAdScreen", "SceneAudio", "WinParticles", "BoatLoadLabel".
void RegisterLegacyTemplates(GameData& data);

}  // namespace Orlek::Tessaly
