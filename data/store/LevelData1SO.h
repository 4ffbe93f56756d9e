// Pairs one level definition with its stored record; the level list holds these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/Enums.h"
#include "data/GameSettingSO.h"
#include "data/HintObject.h"
#include "data/LevelMaster1SO.h"
#include "data/store/LevelPersistent.h"
#include "engine/platform/PreferenceStore.h"

namespace Orlek::Tessaly {

/// Lives for the whole process; the record is created on first use and never replaced.
class LevelData1SO {
public:
    /// `levelMaster` must not be empty; `store` must outlive this object.
    LevelData1SO(std::shared_ptr<const LevelMaster1SO> levelMaster, Engine::PreferenceStore& store);

    /// The level definition.
    const LevelMaster1SO& LevelMaster() const { return *levelMaster_; }
    /// Number of character setups in the definition.
    std::size_t NumOfPassengers() const { return levelMaster_->CharactersConfig().size(); }
    /// The definition's levelId.
    int32_t LevelId() const { return levelMaster_->LevelId(); }
    /// The definition's levelOrder (the number shown).
    int32_t LevelOrder() const { return levelMaster_->LevelOrder(); }
    /// The definition's objectiveText.
    const std::string& LevelObjective() const { return levelMaster_->ObjectiveText(); }
    /// The definition's nextLevelId; 0 or less means none.
    int32_t NextLevelId() const { return levelMaster_->NextLevelId(); }
    /// The written hint.
    const HintObject& GetHintObject() const { return levelMaster_->HintObject(); }
    /// Text of the rules popup.
    const std::string& GetRulesText() const { return levelMaster_->RulesText(); }
    /// Content path of the preview picture.
    const std::string& GetPreviewSprite() const { return levelMaster_->LvPreview(); }

    /// The level record, created on first use; callers set status and moveNum, then SaveData.
    LevelPersistent& PersistentData();
    /// Loads the level record.
    void LoadData(const GameSettingSO& settings);
    /// Saves the level record.
    void SaveData();

    /// The fewest moves of any win of this level, for the level list; 0 while it is not Done
    /// or was never won by playing. The record keeps only the latest win's count, so the
    /// fewest is kept beside it under "LevelBest_" + id (an integer), read by LoadData and
    /// written by SaveData.
    int32_t BestMoveNum();

    /// Locked, Undone or Done.
    LevelStatus GetLevelStatus();
    /// Whether the written hint has been bought.
    bool HasBoughtHint();
    /// Whether the demo has been bought.
    bool HasBoughtDemo();
    /// In memory only; no save.
    void UpdateLevelStatus(LevelStatus status);
    /// In memory only; no save.
    void UpdateMoveNum(int32_t moveNum);
    /// Marks the hint bought and saves.
    void BuyHint();
    /// Marks the demo bought and saves.
    void BuyDemo();

private:
    std::shared_ptr<const LevelMaster1SO> levelMaster_;
    Engine::PreferenceStore& store_;
    std::unique_ptr<LevelPersistent> persistentData_;
    int32_t storedBest_ = 0;  ///< under "LevelBest_" + id as loaded or last written; 0: none
};

}  // namespace Orlek::Tessaly
