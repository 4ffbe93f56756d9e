// The authored definition of one level: its cast, rules, checks, boat and demo solution.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/CharacterConfig.h"
#include "data/Constraint.h"
#include "data/DemoStep.h"
#include "data/Enums.h"
#include "data/HintObject.h"

namespace Orlek::Tessaly {

/// The authored values of a level, in authoring order, with their defaults.
struct LevelMaster1Fields {
    int32_t levelId = 0;
    int32_t levelOrder = 0;
    int32_t optimalMoveNum = 0;
    /// Level unlocked by a win; 0 or less means none.
    int32_t nextLevelId = 0;
    std::string objectiveText{};
    HintObject hintObject{};
    std::string rulesText{};
    /// Preview picture for the level list (content path).
    std::string lvPreview{};
    bool departureCheck = true;
    bool onBoatCheck = false;
    bool arrivalCheck = false;
    int32_t slotNum = 0;
    BoatLoadType loadType = BoatLoadType::Slot;
    int32_t weightLoad = 0;
    std::vector<CharacterConfig> charactersConfig{};
    std::vector<Constraint> constraints{};
    std::vector<DemoStepId> demoStepIds{};
};

/// A level definition; read-only once authored.
class LevelMaster1SO {
public:
    LevelMaster1SO() = default;
    explicit LevelMaster1SO(LevelMaster1Fields fields) : fields_(std::move(fields)) {}

    /// Identity: key of the level record and the player's current level.
    int32_t LevelId() const { return fields_.levelId; }
    /// Number shown to the player.
    int32_t LevelOrder() const { return fields_.levelOrder; }
    /// Best possible number of crossings.
    int32_t OptimalMoveNum() const { return fields_.optimalMoveNum; }
    /// Level unlocked when this one is won; 0 or less means none.
    int32_t NextLevelId() const { return fields_.nextLevelId; }
    /// Goal shown on the HUD.
    const std::string& ObjectiveText() const { return fields_.objectiveText; }
    /// Written hint of the tips popup.
    const Tessaly::HintObject& HintObject() const { return fields_.hintObject; }
    /// Text of the rules popup.
    const std::string& RulesText() const { return fields_.rulesText; }
    /// Content path of the preview picture.
    const std::string& LvPreview() const { return fields_.lvPreview; }
    /// Check the bank the boat leaves, in mid-river.
    bool DepartureCheck() const { return fields_.departureCheck; }
    /// Check the boat's load, in mid-river.
    bool OnBoatCheck() const { return fields_.onBoatCheck; }
    /// Check the bank the boat reaches together with its load, on landing.
    bool ArrivalCheck() const { return fields_.arrivalCheck; }
    /// Seats in the boat.
    int32_t SlotNum() const { return fields_.slotNum; }
    /// What the boat's load display shows.
    BoatLoadType LoadType() const { return fields_.loadType; }
    /// Weight capacity shown by the load display.
    int32_t WeightLoad() const { return fields_.weightLoad; }
    /// The cast, in creation order.
    const std::vector<CharacterConfig>& CharactersConfig() const {
        return fields_.charactersConfig;
    }
    /// The rules, in checking order.
    const std::vector<Constraint>& Constraints() const { return fields_.constraints; }
    /// The demo solution, one entry per crossing.
    const std::vector<DemoStepId>& DemoStepIds() const { return fields_.demoStepIds; }

private:
    LevelMaster1Fields fields_{};
};

}  // namespace Orlek::Tessaly
