// One level of the per-level-scene variant with its stored record, beside the current
// variant's record type so that the shared popups can show it. The record is the current
// variant's ("LevelData_{id}"), so that a level won in either variant is won in both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/LevelMasterSO.h"
#include "data/store/LevelData1SO.h"

namespace Orlek::Tessaly {

/// Lives for the whole process, like its current counterpart.
class LevelDataSO {
public:
    /// `store` must outlive this object.
    LevelDataSO(std::shared_ptr<const LevelMasterSO> levelMaster, Engine::PreferenceStore& store)
        : levelMaster_(std::move(levelMaster)),
          record_(std::make_shared<LevelData1SO>(levelMaster_->Definition(), store)) {}

    const LevelMasterSO& LevelMaster() const { return *levelMaster_; }
    int32_t LevelId() const { return levelMaster_->LevelId(); }
    int32_t GetLevelId() const { return levelMaster_->LevelId(); }
    int32_t GetLevelOrder() const { return levelMaster_->LevelOrder(); }
    const std::string& GetLevelObjective() const { return levelMaster_->ObjectiveText(); }
    /// Level unlocked by a win; 0 or less means none.
    int32_t GetNextLevelId() const { return levelMaster_->NextLevelId(); }

    void LoadData(const GameSettingSO& settings) { record_->LoadData(settings); }
    void SaveData() { record_->SaveData(); }
    LevelStatus GetLevelStatus() { return record_->GetLevelStatus(); }
    bool HasBoughtHint() { return record_->HasBoughtHint(); }
    bool HasBoughtDemo() { return record_->HasBoughtDemo(); }
    void UpdateLevelStatus(LevelStatus status) { record_->UpdateLevelStatus(status); }
    void UpdateMoveNum(int32_t moveNum) { record_->UpdateMoveNum(moveNum); }
    void BuyHint() { record_->BuyHint(); }
    void BuyDemo() { record_->BuyDemo(); }
    const HintObject& GetHintObject() const { return levelMaster_->HintObject(); }
    const std::string& GetRulesText() const { return levelMaster_->RulesText(); }
    const std::string& GetPreviewSprite() const { return levelMaster_->LvPreview(); }

    /// The shared record in the current variant's form, for the popups.
    const std::shared_ptr<LevelData1SO>& Record() const { return record_; }

private:
    std::shared_ptr<const LevelMasterSO> levelMaster_;
    std::shared_ptr<LevelData1SO> record_;
};

}  // namespace Orlek::Tessaly
