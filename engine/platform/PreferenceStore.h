// The key-value preference store: one SQLite database, prefs.sqlite3, in the player's data
// directory. Values are text or integers; a flush is a durable commit.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orlek::Engine {

/// What kind of failure a store operation met, for telling the player in plain words.
enum class StoreFailure {
    Busy,          ///< another program holds the database
    ReadOnly,      ///< the file or its folder cannot be written
    DiskFull,      ///< no space left
    NotADatabase,  ///< the file is not a database of this game (damaged or foreign)
    Other,
};

/// A store that could not be opened, read or written; what() names the database and the reason.
class PreferenceStoreError : public std::runtime_error {
public:
    PreferenceStoreError(const std::string& location, const std::string& reason,
                         StoreFailure failure = StoreFailure::Other);
    StoreFailure Failure() const { return failure_; }
    /// The database file (or ":memory:").
    const std::string& Location() const { return location_; }
    /// What went wrong, as the system or SQLite said it.
    const std::string& Reason() const { return reason_; }

private:
    std::string location_;
    std::string reason_;
    StoreFailure failure_;
};

/// Writes go into an open transaction that Flush commits durably; a crash or kill before the
/// commit leaves every value as it was at the previous flush, never half-written. A failing
/// operation throws PreferenceStoreError (and LastError keeps its message); a failed write or
/// flush also drops the writes made since the previous flush.
class PreferenceStore {
public:
    /// File name of the database inside the data directory.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    /// How long a read or write during play waits for another process that holds the database:
    /// short, so that a locked database never stalls a frame; the save is tried again later.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5};
    /// How long opening waits (before any scene, so a longer wait freezes nothing).
    static constexpr std::chrono::milliseconds kOpenBusyTimeout{2000};

    /// Opens or creates `dataDir`/prefs.sqlite3 (making the directory); throws
    /// PreferenceStoreError. A file there that is not the game's database (damaged, zero-filled,
    /// a foreign schema) is moved aside under a new name, never deleted, and a fresh one made;
    /// MovedAside() then says so.
    static std::unique_ptr<PreferenceStore> Open(
        const std::filesystem::path& dataDir,
        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    /// A store that keeps nothing after the process ends: for running without saving.
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    /// Open, or when that fails an in-memory store, with the failure (path and reason) in
    /// `problem` so the game can say that it plays without saving; `problem` is "" on success.
    static std::unique_ptr<PreferenceStore> OpenOrInMemory(const std::filesystem::path& dataDir,
                                                           std::string& problem);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    /// Commits what was written since the last flush.
    ~PreferenceStore();

    /// The database file, or ":memory:".
    const std::string& Location() const;
    /// Whether the store keeps its values after the process ends.
    bool IsPersistent() const;
    /// "FILE was not a database of this game; kept as FILE2, a new one was made", or "".
    const std::string& MovedAside() const;

    /// Whether an entry exists under `key`.
    bool HasKey(std::string_view key);
    /// The text under `key`; nothing when absent or when the entry holds an integer.
    std::optional<std::string> ReadText(std::string_view key);
    /// The integer under `key`; nothing when absent or when the entry holds text.
    std::optional<int64_t> ReadInt(std::string_view key);
    /// Whatever is under `key`, as text: text as it is, an integer or real number in decimal,
    /// a blob as X'hex', a NULL as "NULL"; nothing when absent. For keeping a bad entry.
    std::optional<std::string> ReadAnyAsText(std::string_view key);
    /// Sets the entry under `key` to `value`.
    void WriteText(std::string_view key, std::string_view value);
    /// Sets the entry under `key` to `value`.
    void WriteInt(std::string_view key, int64_t value);
    /// Removes the entry under `key`, if any.
    void Delete(std::string_view key);
    /// Durably commits every write since the last flush (synchronous FULL).
    void Flush();

    /// The message of the latest failed operation, empty while none has failed.
    const std::string& LastError() const;

    struct Impl;

private:
    explicit PreferenceStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Orlek::Engine
