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
    ~PersistentDataBase() override = default;

    /// Writes the record under its key and flushes; does nothing in reset mode.
    virtual void Save();
    /// Reads the stored record; in reset mode or with nothing stored, Reset instead (not saved).
    /// A stored text that is not a valid record is kept under key + ".corrupt", then Reset.
    virtual void Load(const GameSettingSO& settings);
    /// Deletes the stored entry; records override it to also take their after-reset values.
    virtual void Reset(const GameSettingSO& settings);

    /// Sets the storage key.
    void SetKey(std::string key) { key_ = std::move(key); }

protected:
    explicit PersistentDataBase(Engine::PreferenceStore& store) : store_(store) {}
    PersistentDataBase(const PersistentDataBase&) = delete;
    PersistentDataBase& operator=(const PersistentDataBase&) = delete;

    /// When on, loading always resets and saving does nothing.
    void SetIsResetMode(bool isResetMode) { isResetMode_ = isResetMode; }

private:
    const std::string& GetKey() const { return key_; }
    void KeepCorrupt(const std::string& reason);

    Engine::PreferenceStore& store_;
    std::string key_{};
    bool isResetMode_ = false;
    // Set when the stored entry could not be read: saving would overwrite what is still there.
    bool storedUnread_ = false;
};

}  // namespace Orlek::Tessaly
