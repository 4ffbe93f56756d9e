// The record's id comes from the definition at creation and its key never changes after.
#include "data/store/LevelData1SO.h"

#include <stdexcept>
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

void LevelData1SO::LoadData(const GameSettingSO& settings) {
    PersistentData().Load(settings);
}
void LevelData1SO::SaveData() {
    PersistentData().Save();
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
