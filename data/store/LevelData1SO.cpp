// The record's id comes from the definition at creation and its key never changes after.
#include "data/store/LevelData1SO.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Orlek::Tessaly {

LevelData1SO::LevelData1SO(std::shared_ptr<const LevelMaster1SO> levelMaster,
                           Engine::PreferenceStore& store)
    : levelMaster_(std::move(levelMaster)), store_(store) {
    if (!levelMaster_) {
        throw std::invalid_argument("LevelData1SO needs a level definition");
    }
}

LevelPersistent& LevelData1SO::PersistentData() {
    if (!persistentData_) {
        persistentData_ = std::make_unique<LevelPersistent>(store_, levelMaster_->LevelId());
    }
    return *persistentData_;
}

namespace {
std::string BestKey(int32_t levelId) {
    return "LevelBest_" + std::to_string(levelId);
}
}  // namespace

void LevelData1SO::LoadData(const GameSettingSO& settings) {
    LevelPersistent& record = PersistentData();
    const std::string bestKey = BestKey(LevelId());
    // A level without a record has no wins, so an earlier best (of a cleared store) is stale.
    // A damaged record is kept aside by Load and its best stays.
    if (!store_.HasKey(std::string(LevelPersistent::KEY_PREFIX) + std::to_string(LevelId()))) {
        store_.Delete(bestKey);
    }
    record.Load(settings);
    // Anything but a positive 32-bit count under the key is ignored (and replaced on the next
    // win). Read once here, so that the level list reads no store.
    const std::optional<int64_t> stored = store_.ReadInt(bestKey);
    storedBest_ = stored && *stored > 0 && *stored <= std::numeric_limits<int32_t>::max()
                      ? static_cast<int32_t>(*stored)
                      : 0;
}

void LevelData1SO::SaveData() {
    LevelPersistent& record = PersistentData();
    if (record.status == LevelStatus::Done && record.moveNum > 0) {
        const int32_t best = BestMoveNum();
        if (best != storedBest_) {
            store_.WriteInt(BestKey(LevelId()), best);  // flushed with the record below
            storedBest_ = best;
        }
    }
    record.Save();
}

int32_t LevelData1SO::BestMoveNum() {
    const LevelPersistent& record = PersistentData();
    if (record.status != LevelStatus::Done) {
        return 0;
    }
    const int32_t latest = std::max(record.moveNum, 0);
    if (storedBest_ > 0 && (latest == 0 || storedBest_ < latest)) {
        return storedBest_;
    }
    return latest;
}

LevelStatus LevelData1SO::GetLevelStatus() {
    return PersistentData().status;
}
bool LevelData1SO::HasBoughtHint() {
    return PersistentData().boughtHint;
}
bool LevelData1SO::HasBoughtDemo() {
    return PersistentData().boughtDemo;
}
void LevelData1SO::UpdateLevelStatus(LevelStatus status) {
    PersistentData().status = status;
}
void LevelData1SO::UpdateMoveNum(int32_t moveNum) {
    PersistentData().moveNum = moveNum;
}

void LevelData1SO::BuyHint() {
    PersistentData().boughtHint = true;
    SaveData();
}

void LevelData1SO::BuyDemo() {
    PersistentData().boughtDemo = true;
    SaveData();
}

}  // namespace Orlek::Tessaly
