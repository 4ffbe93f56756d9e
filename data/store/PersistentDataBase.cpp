// Every store call is guarded here, once, so no record operation can crash the game over a
// broken or full disk. A failed save is reported (stderr and the player's notice) and the record
// stays pending: the next save of any record on the same store writes it again.
#include "data/store/PersistentDataBase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/DataLog.h"
#include "data/store/SaveFailures.h"

namespace Orlek::Tessaly {
namespace {

// Records whose latest save failed; main thread only, like every record.
std::vector<PersistentDataBase*>& Pending() {
    static std::vector<PersistentDataBase*> pending;
    return pending;
}

// Copies of bad entries are numbered, so an earlier copy is never overwritten.
constexpr int kMaxCorruptCopies = 100;

}  // namespace

PersistentDataBase::~PersistentDataBase() {
    auto& pending = Pending();
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

bool PersistentDataBase::IsSavePending() const {
    const auto& pending = Pending();
    return std::find(pending.begin(), pending.end(), this) != pending.end();
}

void PersistentDataBase::Save() {
    if (isResetMode_) {
        return;
    }
    if (storedUnread_) {
        // Saving would overwrite an entry that is still there but could not be read.
        ReportSaveFailure(GetKey(), Engine::PreferenceStoreError(
                                        store_.Location(),
                                        "its stored entry could not be read, so it is not "
                                        "overwritten",
                                        Engine::StoreFailure::Busy));
        return;
    }
    auto& pending = Pending();
    std::vector<PersistentDataBase*> batch;
    for (PersistentDataBase* record : pending) {
        if (record != this && &record->store_ == &store_) {
            batch.push_back(record);
        }
    }
    batch.push_back(this);
    try {
        for (PersistentDataBase* record : batch) {
            store_.WriteText(record->GetKey(), Engine::ToJsonText(*record));
        }
        store_.Flush();
    } catch (const Engine::PreferenceStoreError& error) {
        if (!IsSavePending()) {
            pending.push_back(this);
        }
        ReportSaveFailure(GetKey(), error);
        return;
    }
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](PersistentDataBase* record) {
                                     return std::find(batch.begin(), batch.end(), record) !=
                                            batch.end();
                                 }),
                  pending.end());
}

void PersistentDataBase::Load(const GameSettingSO& settings) {
    if (isResetMode_) {
        Reset(settings);
        return;
    }
    storedUnread_ = false;
    std::optional<std::string> text;
    try {
        if (!store_.HasKey(GetKey())) {
            Reset(settings);
            return;
        }
        text = store_.ReadText(GetKey());
    } catch (const Engine::PreferenceStoreError& error) {
        // Unreadable: play on with the record as it is, and never overwrite the stored entry.
        LogDataProblem("cannot load " + GetKey() + ": " + error.what());
        storedUnread_ = true;
        return;
    }
    if (!text) {
        ResetKeepingCopy(settings, "the entry is not text");
        return;
    }
    try {
        Engine::OverwriteFromJsonText(*text, *this);
    } catch (const Engine::JsonRecordError& error) {
        ResetKeepingCopy(settings, error.what());
    }
}

void PersistentDataBase::Reset(const GameSettingSO&) {
    if (keepStoredEntry_) {
        return;
    }
    try {
        store_.Delete(GetKey());
        store_.Flush();
    } catch (const Engine::PreferenceStoreError& error) {
        LogDataProblem("cannot delete " + GetKey() + ": " + error.what());
    }
}

void PersistentDataBase::ResetKeepingCopy(const GameSettingSO& settings,
                                          const std::string& reason) {
    if (KeepCorrupt(reason)) {
        Reset(settings);
        return;
    }
    // No copy, no delete: the record takes its reset values in memory only, and never
    // overwrites the entry it could not keep.
    keepStoredEntry_ = true;
    Reset(settings);
    keepStoredEntry_ = false;
    storedUnread_ = true;
}

// The bad entry is copied, not moved: Reset deletes the original right after.
bool PersistentDataBase::KeepCorrupt(const std::string& reason) {
    try {
        std::string corruptKey = GetKey() + ".corrupt";
        for (int n = 2; store_.HasKey(corruptKey); ++n) {
            if (n > kMaxCorruptCopies) {
                LogDataProblem("stored " + GetKey() + " is not a valid record (" + reason +
                               ") and cannot be kept: too many earlier copies");
                return false;
            }
            corruptKey = GetKey() + ".corrupt." + std::to_string(n);
        }
        const auto text = store_.ReadAnyAsText(GetKey());
        store_.WriteText(corruptKey, text.value_or(""));
        store_.Flush();
        LogDataProblem("stored " + GetKey() + " is not a valid record (" + reason + "); kept as " +
                       corruptKey + " and started anew");
        return true;
    } catch (const Engine::PreferenceStoreError& error) {
        LogDataProblem("stored " + GetKey() + " is not a valid record (" + reason +
                       ") and could not be kept: " + error.what());
        return false;
    }
}

}  // namespace Orlek::Tessaly
