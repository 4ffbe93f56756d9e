// Base of the stored records: knows its storage key and saves, loads and resets itself.
#pragma once

#include <string>

#include "data/GameSettingSO.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/PreferenceStore.h"

namespace Orlek::Tessaly {

/// A record stored as compact JSON under one key. Store failures are logged, never thrown:
/// the record in memory stays right and the game plays on without saving.
class PersistentDataBase : public Engine::JsonRecord {
public:
    ~PersistentDataBase() override;

    /// Writes the record under its key and flushes; does nothing in reset mode.
    virtual void Save();
    /// Reads the stored record; in reset mode or with nothing stored, Reset instead (not saved).
    /// A stored entry that is not a valid record (not text, not JSON, a field of the wrong type
    /// or outside the game's range) is copied under key + ".corrupt" (".corrupt.2", ... when
    /// that is taken), then Reset; without a copy nothing is deleted.
    virtual void Load(const GameSettingSO& settings);
    /// Deletes the stored entry; records override it to also take their after-reset values.
    virtual void Reset(const GameSettingSO& settings);

    /// Sets the storage key.
    void SetKey(std::string key) { key_ = std::move(key); }
    /// Whether the latest save failed; the next save on the same store tries it again.
    bool IsSavePending() const;

protected:
    explicit PersistentDataBase(Engine::PreferenceStore& store) : store_(store) {}
    PersistentDataBase(const PersistentDataBase&) = delete;
    PersistentDataBase& operator=(const PersistentDataBase&) = delete;

    /// When on, loading always resets and saving does nothing.
    void SetIsResetMode(bool isResetMode) { isResetMode_ = isResetMode; }

private:
    const std::string& GetKey() const { return key_; }
    bool KeepCorrupt(const std::string& reason);
    void ResetKeepingCopy(const GameSettingSO& settings, const std::string& reason);

    Engine::PreferenceStore& store_;
    std::string key_{};
    bool isResetMode_ = false;
    // Set when the stored entry could not be read: saving would overwrite what is still there.
    bool storedUnread_ = false;
    // Set while a bad entry that could not be copied takes its reset values: Reset keeps it.
    bool keepStoredEntry_ = false;
};

}  // namespace Orlek::Tessaly
