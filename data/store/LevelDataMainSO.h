// The ordered list of all levels and the index of the current one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/GameSettingSO.h"
#include "data/store/LevelData1SO.h"

namespace Orlek::Tessaly {

/// Lives for the whole process; the current index starts at 0.
class LevelDataMainSO {
public:
    LevelDataMainSO() = default;
    /// The list in the order shown to the player.
    explicit LevelDataMainSO(std::vector<std::shared_ptr<LevelData1SO>> listLevelData);

    /// The authored list.
    const std::vector<std::shared_ptr<LevelData1SO>>& ListLevelData() const {
        return listLevelData_;
    }
    /// Loads every level record, in list order.
    void LoadData(const GameSettingSO& settings);
    /// Makes the first level with this id current; an unknown id keeps the current one.
    void SetCurrentLevelData(int32_t levelId);
    /// The start-up choice of the player's stored level: as SetCurrentLevelData, but a level
    /// that does not exist, or is Locked outside the modes that open every level, falls back to
    /// the last unlocked level in list order (the first level when none is). True on a fallback.
    bool SelectStoredLevel(int32_t levelId, const GameSettingSO& settings);
    /// Index of the current level in the list.
    std::size_t CurrLevelIndex() const { return currLevelIndex_; }
    /// The current level; throws std::out_of_range when the list is empty.
    LevelData1SO& CurrLevelMaster() const;
    /// The first level with this id, or nullptr.
    LevelData1SO* FindLevelData(int32_t levelId) const;

private:
    std::vector<std::shared_ptr<LevelData1SO>> listLevelData_{};
    std::size_t currLevelIndex_ = 0;
};

}  // namespace Orlek::Tessaly
