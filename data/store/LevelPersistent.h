// One level's record: status, last winning move count, bought hint and demo.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"
#include "data/store/PersistentDataBase.h"

namespace Orlek::Tessaly {

/// Stored under "LevelData_" + the level id; fields in stored order. Never in reset mode.
class LevelPersistent : public PersistentDataBase {
public:
    static constexpr std::string_view KEY_PREFIX = "LevelData_";

    /// A record for level `levelId` with the constructed values.
    LevelPersistent(Engine::PreferenceStore& store, int32_t levelId);

    /// Level id, from the level definition.
    int32_t id = 0;
    /// Move count of the latest win.
    int32_t moveNum = 0;
    LevelStatus status = LevelStatus::Locked;
    bool boughtHint = false;
    bool boughtDemo = false;

    /// Deletes the entry; Undone for level 1 or in Publisher mode, else Locked.
    void Reset(const GameSettingSO& settings) override;

    /// The stored fields, in stored order.
    void VisitJsonFields(Engine::JsonFields& fields) override;
};

}  // namespace Orlek::Tessaly
