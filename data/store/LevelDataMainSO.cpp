// Lookups scan the list in order: it holds tens of levels, and the first match must win.
#include "data/store/LevelDataMainSO.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Orlek::Tessaly {

// Rejecting empty entries here lets the other methods dereference each one unchecked. An empty
// list is accepted and only fails once CurrLevelMaster is called.
LevelDataMainSO::LevelDataMainSO(std::vector<std::shared_ptr<LevelData1SO>> listLevelData)
    : listLevelData_(std::move(listLevelData)) {
    for (const auto& level : listLevelData_) {
        if (!level) {
            throw std::invalid_argument("LevelDataMainSO: the level list has an empty entry");
        }
    }
}

void LevelDataMainSO::LoadData(const GameSettingSO& settings) {
    for (const auto& level : listLevelData_) {
        level->LoadData(settings);
    }
}

void LevelDataMainSO::SetCurrentLevelData(int32_t levelId) {
    for (std::size_t i = 0; i < listLevelData_.size(); ++i) {
        if (listLevelData_[i]->LevelId() == levelId) {
            currLevelIndex_ = i;
            return;
        }
    }
}

bool LevelDataMainSO::SelectStoredLevel(int32_t levelId, const GameSettingSO& settings) {
    // In these two modes a stored level is taken even while its record says Locked.
    const bool allOpen = settings.RunningMode() == RunningMode::Development ||
                         settings.RunningMode() == RunningMode::Publisher;
    LevelData1SO* stored = FindLevelData(levelId);
    // The lookup and SetCurrentLevelData both take the first match, so with duplicate ids the
    // level tested here is the one selected.
    if (stored != nullptr && (allOpen || stored->GetLevelStatus() != LevelStatus::Locked)) {
        SetCurrentLevelData(levelId);
        return false;
    }
    // The scan runs to the end without a break, so the last unlocked level wins. With Done,
    // Undone, Locked and the third level stored, the index ends at 1; with all Locked it stays 0.
    currLevelIndex_ = 0;
    for (std::size_t i = 0; i < listLevelData_.size(); ++i) {
        if (listLevelData_[i]->GetLevelStatus() != LevelStatus::Locked) {
            currLevelIndex_ = i;
        }
    }
    return true;
}

LevelData1SO& LevelDataMainSO::CurrLevelMaster() const {
    // The index is either 0 or a position found in the list, so this holds only for an empty list,
    // where 0 >= 0.
    if (currLevelIndex_ >= listLevelData_.size()) {
        throw std::out_of_range("current level index " + std::to_string(currLevelIndex_) +
                                " is outside the level list of " +
                                std::to_string(listLevelData_.size()));
    }
    return *listLevelData_[currLevelIndex_];
}

// The list keeps ownership of the returned level, so callers must not delete it.
LevelData1SO* LevelDataMainSO::FindLevelData(int32_t levelId) const {
    for (const auto& level : listLevelData_) {
        if (level->LevelId() == levelId) {
            return level.get();
        }
    }
    return nullptr;
}

}  // namespace Orlek::Tessaly
