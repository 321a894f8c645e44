// A small owner of one SQLite connection and its prepared statements, shared by the backend server, the
// analytics sink and the store ledger. Opening turns on WAL journaling; statements bind every value (the
// only text ever spliced into SQL is a column name taken from a fixed list).
#pragma once

#include <cstdint>
#include <string>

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

    // Runs statements without parameters (schema, BEGIN/COMMIT). Returns the SQLite result code.
    int Exec(const std::string& sql);
    Statement Prepare(const std::string& sql) const { return Statement(db_, sql); }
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
    sqlite3* db_ = nullptr;
    std::string path_;
    StorageProblem::Kind openProblem_ = StorageProblem::Kind::None;
};

// Makes a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
