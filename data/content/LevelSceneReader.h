// Reads the puzzle a per-level scene document places: the characters (their PassengerOld
// fields), the boat (BoatOld), and the controller's rules, check switches, start sets and demo
// steps (Controller01). The game fills its components from the same fields; the content checker
// turns them into a level definition so that the same rule code judges both variants.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Constraint.h"
#include "data/LevelMaster1SO.h"
#include "data/content/ContentReader.h"

namespace Orlek::Tessaly {

/// The rules of a controller, as content writes them; throws ContentError.
std::vector<Constraint> ReadConstraints(const ContentNode& node);

/// One level record of content/scenes/levels.json (identity and texts, no cast); throws
/// ContentError.
LevelMaster1Fields ReadLegacyLevelRecord(ContentObject& o);

/// The legacy level records of `file`, in list order; throws ContentError.
std::vector<LevelMaster1Fields> LoadLegacyLevelRecords(const std::filesystem::path& file);

/// The puzzle of the level scene `file`: `record` with the scene's cast (original set, then
/// destination set), boat, rules, switches and demo steps as indices. Throws ContentError naming
/// the file, the object path and the field.
LevelMaster1SO ReadLevelScene(const std::filesystem::path& file, LevelMaster1Fields record);

}  // namespace Orlek::Tessaly
