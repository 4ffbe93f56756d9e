// Field order in VisitJsonFields is the stored order; keep it.
#include "data/store/LevelPersistent.h"

#include <limits>
#include <string>

#include "data/RunningModeChecks.h"

namespace Orlek::Tessaly {

LevelPersistent::LevelPersistent(Engine::PreferenceStore& store, int32_t levelId)
    : PersistentDataBase(store), id(levelId) {
    SetKey(std::string(KEY_PREFIX) + std::to_string(levelId));
    SetIsResetMode(false);
}

void LevelPersistent::Reset(const GameSettingSO& settings) {
    PersistentDataBase::Reset(settings);
    moveNum = 0;
    status =
        (Utils::IsPublisherMode(settings) || id == 1) ? LevelStatus::Undone : LevelStatus::Locked;
    boughtHint = false;
    boughtDemo = false;
}

void LevelPersistent::VisitJsonFields(Engine::JsonFields& fields) {
    // The stored id must be the one of the key; moves are never negative.
    const int32_t keyId = id;
    fields.Int("id", id, keyId, keyId);
    fields.Int("moveNum", moveNum, 0, std::numeric_limits<int32_t>::max());
    auto stored = static_cast<int32_t>(status);
    fields.Int("status", stored, static_cast<int32_t>(LevelStatus::Locked),
               static_cast<int32_t>(LevelStatus::Done));
    status = static_cast<LevelStatus>(stored);
    fields.Bool("boughtHint", boughtHint);
    fields.Bool("boughtDemo", boughtDemo);
}

}  // namespace Orlek::Tessaly
