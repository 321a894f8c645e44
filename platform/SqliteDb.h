// A small owner of one SQLite connection and its prepared statements, shared by the backend server, the
// analytics sink and the store ledger. Opening turns on WAL journaling; statements bind every value (the
// only text ever spliced into SQL is a column name taken from a fixed list). Statements that run again
// and again (the row update, the transaction's BEGIN IMMEDIATE and COMMIT) are prepared once and kept,
// keyed by their SQL: preparing against the wide player table costs more than the update itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/StorageProblem.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteDb {
public:
    class Statement {
    public:
        Statement() = default;
        Statement(sqlite3* db, const std::string& sql);
        ~Statement();
        Statement(Statement&& o) noexcept;
        Statement& operator=(Statement&& o) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        bool ok() const { return stmt_ != nullptr; }
        int prepareCode() const { return prepareCode_; }
        // Parameters count from 1.
        void Bind(int index, int64_t value);
        void Bind(int index, double value);
        void Bind(int index, const std::string& value);
        void BindNull(int index);
        // SQLITE_ROW, SQLITE_DONE or an error code.
        int Step();
        void Reset();

        int ColumnCount() const;
        std::string ColumnName(int i) const;
        int ColumnType(int i) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_NULL...
        int64_t ColumnInt(int i) const;
        double ColumnDouble(int i) const;
        std::string ColumnText(int i) const;

    private:
        sqlite3_stmt* stmt_ = nullptr;
        int prepareCode_ = 0;
    };

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens or creates the file (and its folder), WAL mode, the given busy timeout. False with `error` set
    // and openProblem() telling whether the file is damaged or the disk full.
    bool Open(const std::string& path, std::string& error, int busyTimeoutMs = 50);
    StorageProblem::Kind openProblem() const { return openProblem_; }
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    const std::string& path() const { return path_; }

    // Runs statements without parameters (schema, pragmas). Returns the SQLite result code.
    int Exec(const std::string& sql);
    Statement Prepare(const std::string& sql) const { return Statement(db_, sql); }
    // The kept statement for `sql`, prepared on first use, handed out reset and without bindings; the
    // caller resets it when done so that it holds no read open. Check ok(): a statement that does not
    // prepare is tried afresh next time. At most kCachedStatements are kept; past that the cache starts
    // afresh (a statement handed out earlier stays valid while its holder keeps it).
    std::shared_ptr<Statement> Cached(const std::string& sql);
    size_t cachedCount() const { return cache_.size(); }
    static constexpr size_t kCachedStatements = 64;

    // A write transaction through kept statements: BEGIN IMMEDIATE, COMMIT, ROLLBACK. Each returns
    // SQLITE_OK or the error code.
    int Begin();
    int Commit();
    int Rollback();
    std::string ErrorMessage() const;
    int64_t LastInsertRowId() const;
    // The system's error number behind the last failed call (ENOSPC on a full disk), and the kind of
    // problem a result code of this connection stands for.
    int SystemErrno() const;
    StorageProblem::Kind ProblemOf(int code) const;
    int Changes() const;

    // Whether an SQLite result code means "try again later" (busy, locked, full, I/O, cannot open...).
    static bool IsTransient(int code);
    static std::string CodeText(int code);

private:
    int RunCached(const std::string& sql);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::unordered_map<std::string, std::shared_ptr<Statement>> cache_;
    StorageProblem::Kind openProblem_ = StorageProblem::Kind::None;
};

// Makes a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);
// Makes an existing folder its owner's only (0700), as MakeDirectories makes new ones: a data folder left
// open to others by an older build holds the platform account's secret and the saves. False when its
// mode could not be changed (logged).
bool CloseFolderToOthers(const std::string& path);

}  // namespace platform
