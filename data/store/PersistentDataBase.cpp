// Every store call is guarded here, once, so no record operation can crash the game over a
// broken or full disk.
#include "data/store/PersistentDataBase.h"

#include <optional>
#include <string>

#include "data/DataLog.h"

namespace Orlek::Tessaly {

void PersistentDataBase::Save() {
    if (isResetMode_) {
        return;
    }
    if (storedUnread_) {
        LogDataProblem("not saving " + GetKey() + ": its stored entry could not be read");
        return;
    }
    try {
        store_.WriteText(GetKey(), Engine::ToJsonText(*this));
        store_.Flush();
    } catch (const Engine::PreferenceStoreError& error) {
        LogDataProblem("cannot save " + GetKey() + ": " + error.what());
    }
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
        KeepCorrupt("the entry holds a number, not a record");
        Reset(settings);
        return;
    }
    try {
        Engine::OverwriteFromJsonText(*text, *this);
    } catch (const Engine::JsonRecordError& error) {
        KeepCorrupt(error.what());
        Reset(settings);
    }
}

void PersistentDataBase::Reset(const GameSettingSO&) {
    try {
        store_.Delete(GetKey());
        store_.Flush();
    } catch (const Engine::PreferenceStoreError& error) {
        LogDataProblem("cannot delete " + GetKey() + ": " + error.what());
    }
}

// The bad entry is copied, not moved: Reset deletes the original right after.
void PersistentDataBase::KeepCorrupt(const std::string& reason) {
    const std::string corruptKey = GetKey() + ".corrupt";
    try {
        if (const auto text = store_.ReadText(GetKey())) {
            store_.WriteText(corruptKey, *text);
        } else if (const auto number = store_.ReadInt(GetKey())) {
            store_.WriteInt(corruptKey, *number);
        }
        store_.Flush();
        LogDataProblem("stored " + GetKey() + " is not a valid record (" + reason + "); kept as " +
                       corruptKey + " and started anew");
    } catch (const Engine::PreferenceStoreError& error) {
        LogDataProblem("stored " + GetKey() + " is not a valid record (" + reason +
                       ") and could not be kept: " + error.what());
    }
}

}  // namespace Orlek::Tessaly
