/*
 * Wraps one SQLite connection and its prepared statements. Open prepares the folder and the file,
 * connects, switches to WAL and sets the connection's options; a failure on the way closes the
 * connection again and leaves its kind in openProblem_. Statements are either made directly or
 * shared through a cache keyed by their SQL text, which the transaction calls use too. Results are
 * plain SQLite codes, which ProblemOf and IsTransient sort for the caller.
 */
#include "platform/SqliteDb.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/util/Log.h"

namespace platform {

// Compiles only the first statement of the text; anything after it is dropped. The reason for a
// failure stays in prepareCode_. Empty SQL prepares with SQLITE_OK but no statement, and Step then
// answers SQLITE_MISUSE.
SqliteDb::Statement::Statement(sqlite3* db, const std::string& sql) {
    if (!db) {
        prepareCode_ = SQLITE_MISUSE;
        return;
    }
    prepareCode_ = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt_, nullptr);
    if (prepareCode_ != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteDb::Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

SqliteDb::Statement::Statement(Statement&& o) noexcept
    : stmt_(std::exchange(o.stmt_, nullptr)), prepareCode_(o.prepareCode_) {}

SqliteDb::Statement& SqliteDb::Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The statement held so far is finalised first; assigning an empty Statement is thus the
        // way to release one early, as Open does.
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(o.stmt_, nullptr);
        prepareCode_ = o.prepareCode_;
    }
    return *this;
}

void SqliteDb::Statement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}
void SqliteDb::Statement::Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
}
void SqliteDb::Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before Step.
    // Parameter indexes start at 1.
    sqlite3_bind_text(stmt_, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
}
void SqliteDb::Statement::BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
}

int SqliteDb::Statement::Step() {
    return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}
void SqliteDb::Statement::Reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values, so they are cleared here; otherwise a reused statement
    // would run with the previous caller's parameters.
    sqlite3_clear_bindings(stmt_);
}

int SqliteDb::Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}
std::string SqliteDb::Statement::ColumnName(int i) const {
    const char* n = sqlite3_column_name(stmt_, i);
    return n ? n : "";
}
int SqliteDb::Statement::ColumnType(int i) const {
    return sqlite3_column_type(stmt_, i);
}
int64_t SqliteDb::Statement::ColumnInt(int i) const {
    return sqlite3_column_int64(stmt_, i);
}
double SqliteDb::Statement::ColumnDouble(int i) const {
    return sqlite3_column_double(stmt_, i);
}
std::string SqliteDb::Statement::ColumnText(int i) const {
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    // Asked after sqlite3_column_text, which may convert the value: the length then belongs to the
    // converted text. A NULL column gives an empty string.
    int n = sqlite3_column_bytes(stmt_, i);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(n)) : std::string();
}

SqliteDb::~SqliteDb() {
    Close();
}

bool CloseFolderToOthers(const std::string& path) {
    struct stat st {};
    // The mask 077 picks the group's and others' rights: 0755 leaves 055 and is narrowed, 0700
    // leaves 0 and is kept. A missing path or one that is no folder counts as nothing to do.
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & 077) == 0) return true;
    if (chmod(path.c_str(), 0700) != 0) {
        engine::Log::Warning("cannot make the folder " + path + " its owner's only: " + std::strerror(errno));
        return false;
    }
    return true;
}

// Makes each prefix in turn: "/a/b" gives "/a", then "/a/b". Folders that exist keep their mode.
bool MakeDirectories(const std::string& path) {
    if (path.empty()) return true;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    // mkdir also answers EEXIST for a plain file of that name, so the end result is checked to be
    // a folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SqliteDb::Open(const std::string& path, std::string& error, int busyTimeoutMs) {
    Close();
    // Set ahead of the steps, so that a return before SQLite is even asked still reports a
    // problem.
    openProblem_ = StorageProblem::Kind::Other;
    auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(path.substr(0, slash))) {
        error = "cannot create the folder of " + path;
        return false;
    }
    // A new file is made by its owner's hand first, so that it (and its journal files, which take its mode)
    // is readable by the owner only.
    if (!path.empty() && path[0] != ':')
        if (int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    // NOMUTEX leaves out the connection's own lock: two threads must not use this object at the
    // same time.
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the error details and has to be
        // closed; it is null when SQLite could not allocate it.
        openProblem_ = StorageProblem::Of(rc, db_ ? sqlite3_system_errno(db_) : 0);
        error = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        Close();
        return false;
    }
    // Comes before the WAL switch, which may have to wait for another connection's lock.
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    sqlite3_extended_result_codes(db_, 0);
    // WAL keeps readers and the writer apart and makes each commit all-or-nothing even if the process dies;
    // NORMAL sync is safe against a crash of the app (only a power loss may drop the last commits).
    // The first statement is the first read of the file: a damaged file or a full disk shows here.
    Statement wal(db_, "PRAGMA journal_mode=WAL");
    int walCode = wal.ok() ? wal.Step() : wal.prepareCode();
    if (walCode != SQLITE_ROW || wal.ColumnText(0) != "wal") {
        openProblem_ = StorageProblem::Of(walCode, sqlite3_system_errno(db_));
        std::string detail = sqlite3_errmsg(db_);
        error = openProblem_ == StorageProblem::Kind::Damaged || openProblem_ == StorageProblem::Kind::Full
                    ? StorageProblem::Describe(openProblem_, path, detail)
                    : "cannot switch " + path + " to WAL journaling: " + detail;
        // A row with the wrong mode is no error code, but a failed open must not report None.
        if (openProblem_ == StorageProblem::Kind::None) openProblem_ = StorageProblem::Kind::Other;
        wal = Statement();
        Close();
        return false;
    }
    wal = Statement();
    Exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so it has to be made again on every open.
    Exec("PRAGMA foreign_keys=ON");
    path_ = path;
    openProblem_ = StorageProblem::Kind::None;
    return true;
}

void SqliteDb::Close() {
    cache_.clear();  // finalised before the connection goes
    // A caller may still hold a statement from Cached; sqlite3_close_v2 then puts off the release
    // until the last one is finalised.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Equal SQL text gives the same Statement object. Asking again while an earlier user is still
// stepping resets that user's rows, so finish one use before starting the next.
std::shared_ptr<SqliteDb::Statement> SqliteDb::Cached(const std::string& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) {
        it->second->Reset();
        return it->second;
    }
    auto st = std::make_shared<Statement>(db_, sql);
    // A statement that did not prepare (no connection, bad SQL, a locked schema) is not kept.
    if (!st->ok()) return st;
    // A full cache is emptied whole; statements that callers still hold live on through their
    // shared_ptr.
    if (cache_.size() >= kCachedStatements) cache_.clear();
    cache_.emplace(sql, st);
    return st;
}

int SqliteDb::RunCached(const std::string& sql) {
    if (!db_) return SQLITE_MISUSE;
    auto st = Cached(sql);
    if (!st->ok()) return st->prepareCode();
    int rc = st->Step();
    // Reset at once, so that the cached statement does not stay active on the connection between
    // calls.
    st->Reset();
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int SqliteDb::Begin() {
    // IMMEDIATE takes the write lock here, so a busy database shows at Begin and not at the first
    // write inside the transaction.
    return RunCached("BEGIN IMMEDIATE");
}
int SqliteDb::Commit() {
    return RunCached("COMMIT");
}
int SqliteDb::Rollback() {
    return RunCached("ROLLBACK");
}

// Runs several statements separated by semicolons, stops at the first failure and bypasses the
// cache.
int SqliteDb::Exec(const std::string& sql) {
    if (!db_) return SQLITE_MISUSE;
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

int SqliteDb::SystemErrno() const {
    return db_ ? sqlite3_system_errno(db_) : 0;
}

// Call it right after the failure, as the system error is read from the connection's latest state.
StorageProblem::Kind SqliteDb::ProblemOf(int code) const {
    return StorageProblem::Of(code, SystemErrno());
}

std::string SqliteDb::ErrorMessage() const {
    return db_ ? sqlite3_errmsg(db_) : "database not open";
}
int64_t SqliteDb::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}
int SqliteDb::Changes() const {
    return sqlite3_changes(db_);
}

bool SqliteDb::IsTransient(int code) {
    // The low byte is the primary code, so extended codes match too: 517 (SQLITE_BUSY_SNAPSHOT) &
    // 0xff = 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOMEM:
            return true;
        default:
            return false;
    }
}

std::string SqliteDb::CodeText(int code) {
    return sqlite3_errstr(code);
}

}  // namespace platform
