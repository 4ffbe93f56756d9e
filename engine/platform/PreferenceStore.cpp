// SQLite in WAL mode with synchronous FULL: a commit appends to the write-ahead log and syncs it
// once, so a flush costs one fsync, and a torn write can only ever lose the unfinished commit.
// Keys and values always go through bound parameters.
#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <cstddef>
#include <limits>
#include <system_error>
#include <utility>

namespace Orlek::Engine {

// Keeps text and integer values under text keys in one SQLite table. Opening sets up the
// connection and prepares the statements that later calls reuse. The first write begins a
// transaction, which stays open across further writes and deletes until Flush or the destructor
// commits it; reads use the same connection and so see pending values. A failed write or commit
// rolls back everything since the last flush. Failures travel as PreferenceStoreError, whose
// StoreFailure decides whether Open may set the file aside and start a new one.
PreferenceStoreError::PreferenceStoreError(const std::string& location, const std::string& reason,
                                           StoreFailure failure)
    : std::runtime_error("preference store " + location + ": " + reason),
      location_(location),
      reason_(reason),
      failure_(failure) {}

namespace {

// Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY. Open sets a file aside on NotADatabase, so adding a code to that case
// widens what gets replaced.
StoreFailure FailureOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFailure::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return StoreFailure::ReadOnly;
        case SQLITE_FULL:
            return StoreFailure::DiskFull;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return StoreFailure::NotADatabase;
        default:
            return StoreFailure::Other;
    }
}

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// Resets a prepared statement when a use of it ends, however it ends.
class StmtUse {
public:
    explicit StmtUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    StmtUse(const StmtUse&) = delete;
    StmtUse& operator=(const StmtUse&) = delete;
    ~StmtUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

}  // namespace

// The methods here throw PreferenceStoreError; it is the Guard around a public call that records
// the message.
struct PreferenceStore::Impl {
    std::string location;
    std::string movedAside;
    bool persistent = true;
    // Declared before the statements: members are destroyed in reverse order, so the statements
    // are finalized before the connection closes.
    Db db;
    Stmt has, read, write, remove, begin, commit, rollback;
    // Set once BEGIN has succeeded and cleared by Commit or Abandon; it spans many public calls.
    bool inTransaction = false;
    std::string lastError;

    // Remembers the message of a failing operation for LastError, then lets it through.
    template <typename F>
    auto Guard(F&& operation) -> decltype(operation()) {
        try {
            return operation();
        } catch (const PreferenceStoreError& error) {
            // Stays until the next failure; a later success does not clear it.
            lastError = error.what();
            throw;
        }
    }

    // Reads the connection's latest error, so call it right after the failing call, before another
    // one on the same connection replaces the message.
    [[noreturn]] void Fail(const std::string& what) const {
        throw PreferenceStoreError(location, what + ": " + sqlite3_errmsg(db.get()),
                                   FailureOf(sqlite3_extended_errcode(db.get())));
    }

    void Exec(const char* sql) {
        char* message = nullptr;
        if (const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
            rc != SQLITE_OK) {
            // SQLite allocated the message, so it is copied before being freed; freeing null does
            // nothing.
            std::string reason = message != nullptr ? message : sqlite3_errmsg(db.get());
            sqlite3_free(message);
            throw PreferenceStoreError(location, reason, FailureOf(rc));
        }
    }

    // A statement of our own schema that does not prepare means a foreign table of that name.
    Stmt Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (const int rc =
                sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
            rc != SQLITE_OK) {
            // CREATE TABLE IF NOT EXISTS accepts an existing prefs table with other columns, and
            // the mismatch first shows here as SQLITE_ERROR. Reporting NotADatabase lets Open set
            // that file aside.
            const StoreFailure failure =
                (rc & 0xff) == SQLITE_ERROR ? StoreFailure::NotADatabase : FailureOf(rc);
            throw PreferenceStoreError(
                location, std::string("cannot prepare a statement: ") + sqlite3_errmsg(db.get()),
                failure);
        }
        return Stmt(stmt);
    }

    // An empty view may have no data pointer, which SQLite would bind as NULL, not as "".
    void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
        // The bind call takes the length as an int, so a longer text would not survive the cast.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            throw PreferenceStoreError(location, "text too long to store");
        }
        // A NULL key would never match key = ?1, and SQLite lets a TEXT primary key hold several
        // NULL rows.
        const char* data = text.data() != nullptr ? text.data() : "";
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view need not outlive the
        // call.
        if (sqlite3_bind_text(stmt, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK) {
            Fail("cannot bind a parameter");
        }
    }

    void BindKey(sqlite3_stmt* stmt, std::string_view key) { BindText(stmt, 1, key); }

    // Runs a keyed query: true when the key has a row, which the statement then holds.
    bool Lookup(sqlite3_stmt* stmt, std::string_view key) {
        // The key is the primary key, so one step finds the only possible row. Column values stay
        // readable until the StmtUse of the caller resets the statement.
        BindKey(stmt, key);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            Fail("cannot read");
        }
        return rc == SQLITE_ROW;
    }

    // Runs a statement that returns no rows.
    void Run(sqlite3_stmt* stmt, const char* what) {
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            Fail(what);
        }
    }

    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer shows up here rather
    // than midway through the writes. The lock is then held until the commit or rollback.
    void EnsureTransaction() {
        if (!inTransaction) {
            StmtUse use(begin.get());
            Run(use.get(), "cannot begin a write");
            inTransaction = true;
        }
    }

    // A failed write leaves the transaction in an unknown state: roll back to the last flush.
    template <typename F>
    void Write(F&& step) {
        // Outside the try: if BEGIN fails there is nothing to roll back, and the flag stays false
        // so that the next write tries again.
        EnsureTransaction();
        try {
            step();
        } catch (const PreferenceStoreError&) {
            // Unwinding has already destroyed the step's StmtUse, so its statement is reset before
            // ROLLBACK runs. Earlier unflushed writes are lost along with the failing one.
            Abandon();
            throw;
        }
    }

    void Abandon() {
        // Some errors, a full disk for one, can make SQLite roll back by itself. Autocommit is
        // then on again, and a ROLLBACK would only fail.
        if (inTransaction && sqlite3_get_autocommit(db.get()) == 0) {
            StmtUse use(rollback.get());
            sqlite3_step(use.get());
        }
        inTransaction = false;
    }

    // Without an open transaction this returns at once, with no sync. After a failure the pending
    // writes are rolled back, so calling it again does not retry them.
    void Commit() {
        if (!inTransaction) {
            return;
        }
        StmtUse use(commit.get());
        if (sqlite3_step(use.get()) != SQLITE_DONE) {
            // Message and code are taken before Abandon, whose ROLLBACK would replace them on the
            // connection.
            const std::string reason = sqlite3_errmsg(db.get());
            const StoreFailure failure = FailureOf(sqlite3_extended_errcode(db.get()));
            Abandon();
            throw PreferenceStoreError(location, "cannot commit: " + reason, failure);
        }
        inTransaction = false;
    }
};

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Commits what is still pending. An exception leaving a destructor would end the program, so a
// store failure is swallowed here and LastError is not updated.
PreferenceStore::~PreferenceStore() {
    try {
        impl_->Commit();
    } catch (const PreferenceStoreError&) {
        // Nothing can be reported from a destructor; the values of the last flush stay stored.
    }
}

namespace {

// Builds a ready Impl or throws; on a throw the unique_ptr closes whatever was opened. The order
// matters: the table must exist before the statements that name it can be prepared.
// SQLITE_OPEN_NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use
// one store at the same time.
std::unique_ptr<PreferenceStore::Impl> OpenImpl(const std::string& location, bool persistent,
                                                std::chrono::milliseconds busyTimeout) {
    auto impl = std::make_unique<PreferenceStore::Impl>();
    impl->location = location;
    impl->persistent = persistent;
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, flags, nullptr);
    // Owned before the result is checked, because SQLite usually returns a handle even when
    // opening fails, and it must be closed.
    impl->db.reset(raw);
    if (rc != SQLITE_OK) {
        const std::string reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw PreferenceStoreError(location, "cannot open: " + reason, FailureOf(rc));
    }
    sqlite3_extended_result_codes(raw, 1);
    // The setup below runs with its own wait for locks; the caller's busyTimeout takes over at the
    // end.
    sqlite3_busy_timeout(raw, static_cast<int>(PreferenceStore::kOpenBusyTimeout.count()));
    // An in-memory database has no write-ahead log.
    if (persistent) {
        // WAL needs one sync per commit; FULL makes that sync part of every commit.
        impl->Exec("PRAGMA journal_mode=WAL");
    }
    impl->Exec("PRAGMA synchronous=FULL");
    // The value column has no type, so SQLite converts nothing: the integer 42 stays an INTEGER
    // and the text "42" stays TEXT. ReadInt and ReadText rely on this to tell them apart.
    impl->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    impl->has = impl->Prepare("SELECT 1 FROM prefs WHERE key = ?1");
    impl->read = impl->Prepare("SELECT value FROM prefs WHERE key = ?1");
    impl->write = impl->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    impl->remove = impl->Prepare("DELETE FROM prefs WHERE key = ?1");
    impl->begin = impl->Prepare("BEGIN IMMEDIATE");
    impl->commit = impl->Prepare("COMMIT");
    impl->rollback = impl->Prepare("ROLLBACK");
    // Reading the table proves the file is a database: SQLite opens any file lazily.
    {
        Stmt probe = impl->Prepare("SELECT count(*) FROM prefs");
        if (sqlite3_step(probe.get()) != SQLITE_ROW) {
            impl->Fail("cannot read");
        }
    }
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    return impl;
}

// The first free name beside the file: FILE.unreadable, FILE.unreadable.2, ...
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside = file.string() + ".unreadable";
    // With FILE.unreadable and FILE.unreadable.2 taken, n = 2 tries the second name and n = 3
    // settles on FILE.unreadable.3. A failing existence check counts as free and ends the search.
    for (int n = 2; std::filesystem::exists(aside, error) && n < 10000; ++n) {
        aside = file.string() + ".unreadable." + std::to_string(n);
    }
    return aside;
}

// Moves the database and its journal files aside; false when the rename fails.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code error;
    // The database goes first: if this rename fails, nothing has moved and the journals still lie
    // beside their file.
    std::filesystem::rename(file, aside, error);
    if (error) {
        return false;
    }
    // A journal left behind would lie beside the new database under the name SQLite looks for.
    // Each keeps its suffix so that it still matches the file set aside; a failed rename of one is
    // ignored.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path extra = file.string() + suffix;
        if (std::filesystem::exists(extra, error)) {
            std::filesystem::rename(extra, aside.string() + suffix, error);
        }
    }
    return true;
}

}  // namespace

// Creates the directory if needed, then opens the file. Content that is not this store's database
// is moved aside and replaced by an empty store, with the story kept in MovedAside.
std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& dataDir,
                                                       std::chrono::milliseconds busyTimeout) {
    const std::string location = (dataDir / kFileName).string();
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        throw PreferenceStoreError(location,
                                   "cannot create the data directory: " + error.message());
    }
    try {
        return std::unique_ptr<PreferenceStore>(
            new PreferenceStore(OpenImpl(location, true, busyTimeout)));
    } catch (const PreferenceStoreError& failure) {
        // A busy, read-only or full disk says nothing about the content, so the file stays where
        // it is and the caller gets the error.
        if (failure.Failure() != StoreFailure::NotADatabase) {
            throw;
        }
        const std::filesystem::path aside = AsideName(location);
        // The failed Impl is already destroyed here, so its connection no longer holds the file.
        // If the move fails, the original error is thrown on.
        if (!MoveAside(location, aside)) {
            throw;
        }
        // A second failure goes straight to the caller; there is no further attempt.
        auto store = std::unique_ptr<PreferenceStore>(
            new PreferenceStore(OpenImpl(location, true, busyTimeout)));
        store->impl_->movedAside = location + " was not a database of this game (" +
                                   failure.Reason() + "); kept as " + aside.string() +
                                   ", and a new one was made";
        return store;
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(OpenImpl(":memory:", false, kDefaultBusyTimeout)));
}

// An empty problem means the store on disk is in use. Otherwise it holds the reason, and values
// last only as long as the returned store.
std::unique_ptr<PreferenceStore> PreferenceStore::OpenOrInMemory(
    const std::filesystem::path& dataDir, std::string& problem) {
    problem.clear();
    try {
        return Open(dataDir);
    } catch (const PreferenceStoreError& error) {
        problem = error.what();
        return OpenInMemory();
    }
}

const std::string& PreferenceStore::Location() const {
    return impl_->location;
}

bool PreferenceStore::IsPersistent() const {
    return impl_->persistent;
}

// Empty unless Open had to replace the file.
const std::string& PreferenceStore::MovedAside() const {
    return impl_->movedAside;
}

// Tests for the row only, so a key with a NULL value counts as present.
bool PreferenceStore::HasKey(std::string_view key) {
    return impl_->Guard([&] {
        StmtUse use(impl_->has.get());
        return impl_->Lookup(use.get(), key);
    });
}

// Gives nullopt both for a missing key and for a value of another type; an integer is not
// converted.
std::optional<std::string> PreferenceStore::ReadText(std::string_view key) {
    return impl_->Guard([&]() -> std::optional<std::string> {
        StmtUse use(impl_->read.get());
        if (!impl_->Lookup(use.get(), key) || sqlite3_column_type(use.get(), 0) != SQLITE_TEXT) {
            return std::nullopt;
        }
        const auto* text = sqlite3_column_text(use.get(), 0);
        const int size = sqlite3_column_bytes(use.get(), 0);
        // Copied by length, so zero bytes inside the text survive, and copied before StmtUse
        // resets the statement, which ends the life of SQLite's pointer.
        return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
    });
}

// The counterpart of ReadText: a stored text "42" gives nullopt, not 42.
std::optional<int64_t> PreferenceStore::ReadInt(std::string_view key) {
    return impl_->Guard([&]() -> std::optional<int64_t> {
        StmtUse use(impl_->read.get());
        if (!impl_->Lookup(use.get(), key) || sqlite3_column_type(use.get(), 0) != SQLITE_INTEGER) {
            return std::nullopt;
        }
        return sqlite3_column_int64(use.get(), 0);
    });
}

// Unlike the typed reads, gives nullopt only for a missing key. Text comes back unmarked, so a
// stored text "NULL" looks the same as a NULL value.
std::optional<std::string> PreferenceStore::ReadAnyAsText(std::string_view key) {
    return impl_->Guard([&]() -> std::optional<std::string> {
        StmtUse use(impl_->read.get());
        if (!impl_->Lookup(use.get(), key)) {
            return std::nullopt;
        }
        sqlite3_stmt* stmt = use.get();
        switch (sqlite3_column_type(stmt, 0)) {
            case SQLITE_NULL:
                return std::string("NULL");
            case SQLITE_BLOB: {
                static constexpr char kHex[] = "0123456789ABCDEF";
                const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, 0));
                const int size = sqlite3_column_bytes(stmt, 0);
                std::string text = "X'";
                // The high four bits come first: 0x3C gives 3, then 12, which is C. An empty blob
                // skips the loop and yields X''.
                for (int i = 0; i < size; ++i) {
                    text += kHex[bytes[i] >> 4];
                    text += kHex[bytes[i] & 0x0f];
                }
                return text + "'";
            }
            default: {
                // SQLite's own conversion: integers and reals in decimal, text as it is.
                const auto* text = sqlite3_column_text(stmt, 0);
                const int size = sqlite3_column_bytes(stmt, 0);
                if (text == nullptr) {
                    return std::string();
                }
                return std::string(reinterpret_cast<const char*>(text),
                                   static_cast<std::size_t>(size));
            }
        }
    });
}

// Replaces the whole row, so an earlier integer under this key becomes text. The value is on disk
// only after the next commit.
void PreferenceStore::WriteText(std::string_view key, std::string_view value) {
    impl_->Guard([&] {
        impl_->Write([&] {
            StmtUse use(impl_->write.get());
            impl_->BindKey(use.get(), key);
            impl_->BindText(use.get(), 2, value);
            impl_->Run(use.get(), "cannot write");
        });
    });
}

void PreferenceStore::WriteInt(std::string_view key, int64_t value) {
    impl_->Guard([&] {
        impl_->Write([&] {
            StmtUse use(impl_->write.get());
            impl_->BindKey(use.get(), key);
            if (sqlite3_bind_int64(use.get(), 2, value) != SQLITE_OK) {
                impl_->Fail("cannot bind a value");
            }
            impl_->Run(use.get(), "cannot write");
        });
    });
}

// Deleting a missing key succeeds, but still opens a transaction.
void PreferenceStore::Delete(std::string_view key) {
    impl_->Guard([&] {
        impl_->Write([&] {
            StmtUse use(impl_->remove.get());
            impl_->BindKey(use.get(), key);
            impl_->Run(use.get(), "cannot delete");
        });
    });
}

// Makes all pending writes and deletes durable together, or throws after rolling all of them back.
void PreferenceStore::Flush() {
    impl_->Guard([&] { impl_->Commit(); });
}

const std::string& PreferenceStore::LastError() const {
    return impl_->lastError;
}

}  // namespace Orlek::Engine
