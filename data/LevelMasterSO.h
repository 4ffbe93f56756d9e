// The authored record of one level of the per-level-scene variant: what the level list, the HUD
// and the popups show. The cast, the boat, the rules and the demo live in the level's scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/HintObject.h"
#include "data/LevelMaster1SO.h"

namespace Orlek::Tessaly {

/// Read-only once authored.
class LevelMasterSO {
public:
    /// `fields` carries only the level's identity and texts; its cast and rules stay empty.
    explicit LevelMasterSO(LevelMaster1Fields fields)
        : definition_(std::make_shared<const LevelMaster1SO>(std::move(fields))) {}

    int32_t LevelId() const { return definition_->LevelId(); }
    int32_t LevelOrder() const { return definition_->LevelOrder(); }
    int32_t OptimalMoveNum() const { return definition_->OptimalMoveNum(); }
    /// Level unlocked by a win; 0 or less means none.
    int32_t NextLevelId() const { return definition_->NextLevelId(); }
    const std::string& ObjectiveText() const { return definition_->ObjectiveText(); }
    const Tessaly::HintObject& HintObject() const { return definition_->HintObject(); }
    const std::string& RulesText() const { return definition_->RulesText(); }
    const std::string& LvPreview() const { return definition_->LvPreview(); }

    /// The same values as the current variant's definition type, so that both variants share
    /// the level record and the popups.
    std::shared_ptr<const LevelMaster1SO> Definition() const { return definition_; }

private:
    std::shared_ptr<const LevelMaster1SO> definition_;
};

}  // namespace Orlek::Tessaly
