/*
 * An SQLite store that answers the game's account, row, purchase, notice, version, ranking and
 * nickname calls, giving each outcome as a BackendResult with an HTTP-like status. Open must
 * succeed first, since it makes the tables that later statements name. Writes check their
 * arguments and then run as one lambda in InTransaction, which commits on a 2xx result and rolls
 * back on others; the reads outside it test IsOpen themselves. Column names given by callers pass
 * through UserTableSchema before they enter SQL text, and SQLite codes become results in
 * StorageError. The accounts table owns the nickname; the "User" row only repeats it.
 */
#include "platform/BackendServer.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "platform/NicknameRules.h"
#include "platform/Sha256.h"
#include "platform/SqliteDb.h"
#include "platform/UserTableSchema.h"

using nlohmann::json;

namespace platform {

namespace {

using Column = UserTableSchema::Column;
using Kind = UserTableSchema::Kind;

// Run at each Open, so every statement must tolerate what already exists. IF NOT EXISTS leaves an
// existing table as it is: a column added here does not reach a database made before. The CHECK on
// app_version limits it to a single row, nickname may be NULL for many accounts at once despite
// UNIQUE, and the ranking_order index has the same order as the ranking query (score down, then
// reached up).
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  gamer_id INTEGER PRIMARY KEY AUTOINCREMENT,
  federation_type TEXT NOT NULL,
  subject TEXT NOT NULL,
  token_hash TEXT NOT NULL,
  sign_up_note TEXT NOT NULL DEFAULT '',
  nickname TEXT UNIQUE,
  created TEXT NOT NULL,
  UNIQUE (federation_type, subject)
);
CREATE TABLE IF NOT EXISTS notices (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  title TEXT NOT NULL,
  content TEXT NOT NULL,
  postingDate TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS app_version (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  version TEXT NOT NULL,
  updated TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS rankings (
  ranking_id TEXT PRIMARY KEY NOT NULL,
  table_name TEXT NOT NULL,
  column_name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS ranking_scores (
  ranking_id TEXT NOT NULL REFERENCES rankings(ranking_id),
  owner INTEGER NOT NULL REFERENCES accounts(gamer_id),
  score REAL NOT NULL,
  reached INTEGER NOT NULL,
  PRIMARY KEY (ranking_id, owner)
);
CREATE TABLE IF NOT EXISTS store_receipts (
  transaction_id TEXT PRIMARY KEY NOT NULL,
  owner INTEGER NOT NULL REFERENCES accounts(gamer_id),
  granted TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS ranking_order ON ranking_scores (ranking_id, score DESC, reached ASC);
)sql";

// A checked column value, ready to bind.
struct Bound {
    // Points at the schema's own entry and owns nothing; its name, not the caller's text, goes
    // into the SQL.
    const Column* column;
    // Already converted by CheckParams: a whole number for an Integer column, a double for a Real
    // one, a text for a Text one.
    BackendParams::Value value;
};

BackendResult BadParameter(const std::string& message) {
    return BackendResult::Error(400, BackendError::kBadParameter, message);
}

// Checks every entry against the fixed column list and the column's type. Integers accept whole numbers
// only; the real column accepts any finite number; text columns accept texts only.
bool CheckParams(const BackendParams& params, std::vector<Bound>& out, BackendResult& error) {
    // Entries are appended to `out` in the caller's order, and the SQL builders rely on that order
    // to match placeholders with values. On a refusal `out` may already hold the entries before
    // the bad one, so callers drop it.
    for (const auto& e : params.entries()) {
        const Column* c = UserTableSchema::Find(e.column);
        if (!c) {
            error = BadParameter("unknown column: " + e.column);
            return false;
        }
        BackendParams::Value v = e.value;
        if (c->kind == Kind::Text) {
            if (e.IsNumber()) {
                error = BadParameter("column " + e.column + " takes a text (\"S\")");
                return false;
            }
        } else if (!e.IsNumber()) {
            error = BadParameter("column " + e.column + " takes a number (\"N\")");
            return false;
        } else if (auto* d = std::get_if<double>(&v)) {
            // Tested before the rounding check and the cast below, because converting NaN or
            // infinity to an integer is undefined, and SQLite would store NaN as NULL.
            if (!std::isfinite(*d)) {
                error = BadParameter("column " + e.column + " takes a finite number");
                return false;
            }
            if (c->kind == Kind::Integer) {
                // 5.0 passes and becomes 5, while 5.5 is refused because its floor is 5. The limit
                // of 9.0e15 lies just under 2^53 (about 9.007e15), up to which a double holds
                // every whole number exactly, so the cast loses nothing. Values that arrive as
                // int64_t skip this test.
                if (*d != std::floor(*d) || std::fabs(*d) > 9.0e15) {
                    error = BadParameter("column " + e.column + " takes a whole number");
                    return false;
                }
                v = int64_t(*d);
            }
        } else if (c->kind == Kind::Real) {
            // A whole number given for a Real column is widened, 7 to 7.0, so that the bound type
            // agrees with the column.
            v = double(std::get<int64_t>(v));
        }
        out.push_back({c, std::move(v)});
    }
    return true;
}

// Binds by the type the value holds now, so it belongs after CheckParams, which settles that type.
// SQLite counts placeholders from 1. A value that is neither number type must be a text, or
// std::get throws.
void BindValue(SqliteDb::Statement& st, int index, const BackendParams::Value& v) {
    if (auto* i = std::get_if<int64_t>(&v))
        st.Bind(index, *i);
    else if (auto* d = std::get_if<double>(&v))
        st.Bind(index, *d);
    else
        st.Bind(index, std::get<std::string>(v));
}

// Numbers travel as decimal text: whole values without a fraction, others with enough digits to read back
// the same double.
std::string NumberText(double d) {
    // Enough for both forms: the first gives at most 16 digits and a sign, the second at most 24
    // characters, as in -1.7976931348623157e+308.
    char buf[40];
    // 12.0 becomes "12" and 0.1 becomes "0.10000000000000001". Seventeen significant digits are
    // what a double needs to read back unchanged.
    if (d == std::floor(d) && std::fabs(d) < 9.0e15)
        std::snprintf(buf, sizeof buf, "%.0f", d);
    else
        std::snprintf(buf, sizeof buf, "%.17g", d);
    return buf;
}

// Wraps a value as an object with its type tag as the only key: Tagged("N", "5") gives {"N": "5"}.
// Numbers are passed in as text already.
json Tagged(const char* tag, std::string text) {
    return json{{tag, std::move(text)}};
}

// One "User" row in the row form: every column under its tag, and the row key under "inDate".
json RowJson(const SqliteDb::Statement& st) {
    json row = json::object();
    for (int i = 0; i < st.ColumnCount(); ++i) {
        std::string name = st.ColumnName(i);
        if (name == "inDate") {
            row["inDate"] = Tagged("S", st.ColumnText(i));
            continue;
        }
        // The query selects every column of the table, so those that the schema list does not know
        // are left out of the answer here. The row key is handled above, before this lookup, and
        // so does not depend on the list.
        const Column* c = UserTableSchema::Find(name);
        if (!c) continue;
        if (c->kind == Kind::Integer)
            row[name] = Tagged("N", std::to_string(st.ColumnInt(i)));
        else if (c->kind == Kind::Real)
            row[name] = Tagged("N", NumberText(st.ColumnDouble(i)));
        else
            row[name] = Tagged("S", st.ColumnText(i));
    }
    return row;
}

// An identifier cannot be a bound parameter, so it is written into the SQL in double quotes. It
// takes a Column rather than a string, which limits the names to those in the schema list.
std::string QuotedColumn(const Column& c) {
    return std::string("\"") + c.name + "\"";
}

BackendResult UnknownTable(const std::string& table) {
    return BackendResult::Error(404, BackendError::kNotFound, "no such table: " + table);
}

// Checks length and alphabet of one half of an id token. The hex form accepts lowercase digits
// only, so "AB" fails where "ab" passes. Neither alphabet contains a dot, which keeps the
// separator of the token unambiguous.
bool IsTokenPart(const std::string& s, size_t minLen, size_t maxLen, bool hexOnly) {
    if (s.size() < minLen || s.size() > maxLen) return false;
    for (char ch : s) {
        bool ok = hexOnly ? ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))
                          : ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                             (ch >= 'A' && ch <= 'Z') || ch == '-' || ch == '_');
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// Makes the database object but opens no file; until Open succeeds, calls that reach the storage
// answer 503 not_initialized.
BackendServer::BackendServer() : db_(std::make_unique<SqliteDb>()) {}
// Defaulted here, where SqliteDb.h is included, because unique_ptr needs the complete type to
// delete it.
BackendServer::~BackendServer() = default;

// Returns true with all tables in place, or false with `error` filled and openProblem_ telling the
// kind of failure. A failure during table set-up closes the database again, so a false return
// never leaves a half-prepared one open.
bool BackendServer::Open(const std::string& path, int busyTimeoutMs, std::string& error) {
    openProblem_ = StorageProblem::Kind::None;
    if (!db_->Open(path, error, busyTimeoutMs)) {
        openProblem_ = db_->openProblem();
        return false;
    }
    // Each step runs only if the one before gave SQLITE_OK, so rc holds the first failure. The
    // version row comes last because its table is made by kSchema.
    int rc = db_->Exec(kSchema);
    if (rc == SQLITE_OK) rc = db_->Exec(UserTableSchema::CreateSql());
    if (rc == SQLITE_OK) {
        // A fresh server announces the version of the app that made it, so a new install is up to date.
        auto st = db_->Prepare("INSERT OR IGNORE INTO app_version (id, version, updated) VALUES (1, ?, ?)");
        // OR IGNORE makes this a first-run value: once row 1 exists, later opens leave it alone,
        // and a version published through SetLatestVersion survives a restart.
        st.Bind(1, std::string(GAME_VERSION));
        st.Bind(2, UtcTimestamp());
        rc = st.Step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    if (rc != SQLITE_OK) {
        openProblem_ = db_->ProblemOf(rc);
        // ProblemOf may find no special kind for the code. Other then stands in, so that a failed
        // set-up is never reported as None.
        if (openProblem_ == StorageProblem::Kind::None) openProblem_ = StorageProblem::Kind::Other;
        error = openProblem_ == StorageProblem::Kind::Other
                    ? "cannot set up the tables of " + path + ": " + db_->ErrorMessage()
                    : StorageProblem::Describe(openProblem_, path, db_->ErrorMessage());
        // Closed only after the message was built, because ErrorMessage speaks of the open
        // connection.
        db_->Close();
        return false;
    }
    return true;
}

void BackendServer::Close() {
    db_->Close();
}
bool BackendServer::IsOpen() const {
    return db_->IsOpen();
}

// Fixed-width UTC text with milliseconds, so comparing two stamps as text also orders them by
// time; ORDER BY inDate in ReadOwnRows depends on that.
std::string BackendServer::UtcTimestamp() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Whole seconds go through the calendar conversion and the remainder is printed apart: 1500 ms
    // after the epoch gives second 1 and ".500".
    std::time_t secs = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms % 1000));
    return buf;
}

// Turns an SQLite code into the answer for the caller; `what` says which step failed and leads the
// message. The order of the tests matters: the named storage problems come first with their own
// error codes, then the passing failures, then broken constraints, and what is left becomes a
// plain 500.
BackendResult BackendServer::StorageError(int code, const std::string& what) const {
    std::string message = what + ": " + SqliteDb::CodeText(code);
    // A full disk may clear (the call is kept and tried again); a damaged file does not.
    switch (db_->ProblemOf(code)) {
        case StorageProblem::Kind::Full:
            return BackendResult::Error(
                503, BackendError::kStorageFull,
                StorageProblem::Describe(StorageProblem::Kind::Full, db_->path(), message));
        case StorageProblem::Kind::ReadOnly:
            return BackendResult::Error(
                503, BackendError::kStorageReadOnly,
                StorageProblem::Describe(StorageProblem::Kind::ReadOnly, db_->path(), message));
        case StorageProblem::Kind::Damaged:
            return BackendResult::Error(
                500, BackendError::kStorageDamaged,
                StorageProblem::Describe(StorageProblem::Kind::Damaged, db_->path(), message));
        default:
            break;
    }
    if (SqliteDb::IsTransient(code)) return BackendResult::Error(503, BackendError::kUnavailable, message);
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff is 19, SQLITE_CONSTRAINT. Comparing the whole code would miss the extended
    // forms. Callers that can name the conflict better test for it before they come here.
    if ((code & 0xff) == SQLITE_CONSTRAINT)
        return BackendResult::Error(409, BackendError::kDuplicated, message);
    return BackendResult::Error(500, "internal", message);
}

// Runs `body` between Begin and Commit and lets its result decide: a 2xx commits, anything else
// undoes all it wrote. A body can therefore return an error at any point without cleaning up.
// Bodies must not call another method that uses InTransaction, since SQLite does not nest BEGIN.
BackendResult BackendServer::InTransaction(const std::function<BackendResult()>& body) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    int rc = db_->Begin();
    if (rc != SQLITE_OK) return StorageError(rc, "cannot start a write");
    BackendResult result = body();
    // Asked only after a body that succeeded, with its writes done but not committed. A nonzero
    // code replaces the result and takes the same rollback path as a real storage failure.
    if (result.IsSuccess() && faultInjector_) {
        if (int injected = faultInjector_(); injected != 0) result = StorageError(injected, "write failed");
    }
    // A default BackendResult has status 0 and counts as a failure here, so a body must return an
    // explicit success to have its writes kept.
    if (!result.IsSuccess()) {
        db_->Rollback();
        return result;
    }
    rc = db_->Commit();
    if (rc != SQLITE_OK) {
        // A commit that fails, for example on a busy file, can leave the transaction open; without
        // this the next Begin would fail.
        db_->Rollback();
        return StorageError(rc, "cannot commit");
    }
    return result;
}

// Registers which column a ranking scores. The column must be a number column because the score is
// kept as a REAL.
BackendResult BackendServer::EnsureRanking(const std::string& rankingId, const std::string& table,
                                           const std::string& column) {
    if (table != UserTableSchema::kTableName) return UnknownTable(table);
    const Column* c = UserTableSchema::Find(column);
    if (!c || !c->IsNumber()) return BadParameter("a ranking needs a number column, not: " + column);
    if (rankingId.empty()) return BadParameter("empty ranking id");
    return InTransaction([&] {
        // Calling this again for a known id succeeds with 204 and changes nothing: the table and
        // column of the first registration stay, even if other ones are passed now.
        auto st = db_->Prepare(
            "INSERT OR IGNORE INTO rankings (ranking_id, table_name, column_name) VALUES (?, ?, ?)");
        st.Bind(1, rankingId);
        st.Bind(2, table);
        st.Bind(3, std::string(c->name));
        int rc = st.Step();
        return rc == SQLITE_DONE ? BackendResult::NoContent()
                                 : StorageError(rc, "cannot register the ranking");
    });
}

// The id token is "<subject>.<secret>". The first sign-in of a subject makes the member and keeps the
// digest of its secret; later sign-ins must bring the same secret.
BackendResult BackendServer::SignIn(const std::string& idToken, const std::string& federationType,
                                    const std::string& signUpNote, int64_t& gamerId) {
    // Split at the first dot. A second dot would land in the secret, where IsTokenPart refuses it,
    // as it also refuses an empty half.
    auto dot = idToken.find('.');
    if (dot == std::string::npos) return BadParameter("malformed id token");
    std::string subject = idToken.substr(0, dot), secret = idToken.substr(dot + 1);
    if (!IsTokenPart(subject, 1, 64, false) || !IsTokenPart(secret, 32, 128, true))
        return BadParameter("malformed id token");
    if (federationType.empty() || federationType.size() > 32) return BadParameter("bad federation type");
    int64_t id = 0;
    bool created = false;
    // The lookup and the insert share one transaction, so no other writer can make the same member
    // in between. The lambda fills the local `id`; the caller's gamerId is touched only after the
    // commit.
    BackendResult result = InTransaction([&] {
        auto find = db_->Prepare(
            "SELECT gamer_id, token_hash FROM accounts WHERE federation_type = ? AND subject = ?");
        find.Bind(1, federationType);
        find.Bind(2, subject);
        int rc = find.Step();
        if (rc == SQLITE_ROW) {
            // Column 1 is the stored digest; the secret itself is never written to the table. A
            // mismatch ends the call with 401 and does not fall through to making a second member.
            if (!Sha256::Matches(secret, find.ColumnText(1)))
                return BackendResult::Error(401, BackendError::kUnauthorized, "the id token was refused");
            id = find.ColumnInt(0);
            return BackendResult::Ok();
        }
        if (rc != SQLITE_DONE) return StorageError(rc, "cannot read the accounts");
        auto add = db_->Prepare(
            "INSERT INTO accounts (federation_type, subject, token_hash, sign_up_note, created) VALUES (?, "
            "?, ?, ?, ?)");
        add.Bind(1, federationType);
        add.Bind(2, subject);
        add.Bind(3, Sha256::Hex(secret));
        add.Bind(4, signUpNote);
        add.Bind(5, UtcTimestamp());
        rc = add.Step();
        if (rc != SQLITE_DONE) return StorageError(rc, "cannot make the member");
        // Read right after the insert, before another insert on this connection can replace it.
        // The id is the gamer_id, since an INTEGER PRIMARY KEY is the rowid.
        id = db_->LastInsertRowId();
        created = true;
        return BackendResult::Ok();
    });
    if (!result.IsSuccess()) return result;
    // Reached only once the transaction is committed, so a failed sign-in leaves the caller's
    // variable as it was.
    gamerId = id;
    return BackendResult::Ok(json{{"gamerId", std::to_string(id)}, {"federation", federationType}},
                             created ? 201 : 200);
}

// Makes the account's "User" row and returns its key. The parameters are type-checked before the
// transaction starts, so a malformed call never takes the write lock; the checks that need the
// database follow inside.
BackendResult BackendServer::InsertRow(int64_t gamerId, const std::string& table,
                                       const BackendParams& params) {
    if (table != UserTableSchema::kTableName) return UnknownTable(table);
    std::vector<Bound> values;
    BackendResult error;
    if (!CheckParams(params, values, error)) return error;
    // The row key joins the time and the account: member 42 gets a stamp ending in "Z-42". Two
    // accounts inserting in the same millisecond still get different keys.
    std::string inDate = UtcTimestamp() + "-" + std::to_string(gamerId);
    return InTransaction([&] {
        BackendParams checked;
        BackendResult refused = CheckRowValues(gamerId, params, checked);
        if (!refused.IsSuccess()) return refused;
        // The types passed above; only the nickname's spelling may have changed.
        values.clear();
        CheckParams(checked, values, refused);
        std::string sql = "INSERT INTO \"User\" (inDate, owner";
        std::string marks = "?, ?";
        for (const Bound& b : values) {
            sql += ", " + QuotedColumn(*b.column);
            marks += ", ?";
        }
        sql += ") VALUES (" + marks + ")";
        auto st = db_->Prepare(sql);
        st.Bind(1, inDate);
        st.Bind(2, gamerId);
        // Placeholders 1 and 2 are inDate and owner, so the values start at 3. With two columns
        // the statement has four marks, and the values go to 3 and 4.
        for (size_t i = 0; i < values.size(); ++i) BindValue(st, int(i) + 3, values[i].value);
        int rc = st.Step();
        if ((rc & 0xff) == SQLITE_CONSTRAINT)
            return BackendResult::Error(409, BackendError::kDuplicated, "this account already has its row");
        if (rc != SQLITE_DONE) return StorageError(rc, "cannot insert the row");
        return BackendResult::Ok(json{{"inDate", inDate}});
    });
}

// Reads up to `limit` rows of this account, oldest first, where every given column equals its
// value. No match is a success with an empty "rows" array, not a 404.
BackendResult BackendServer::ReadOwnRows(int64_t gamerId, const std::string& table,
                                         const BackendParams& where, int limit) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    if (table != UserTableSchema::kTableName) return UnknownTable(table);
    if (limit < 1 || limit > 100) return BadParameter("the row limit must be 1 to 100");
    std::vector<Bound> conditions;
    BackendResult error;
    if (!CheckParams(where, conditions, error)) return error;
    std::string sql = "SELECT * FROM \"User\" WHERE owner = ?";
    // Adds one equality per condition, in the order the values are bound below. With two
    // conditions the owner is placeholder 1, the conditions are 2 and 3, and the limit is 4.
    for (const Bound& b : conditions) sql += " AND " + QuotedColumn(*b.column) + " = ?";
    sql += " ORDER BY inDate LIMIT ?";
    auto st = db_->Prepare(sql);
    st.Bind(1, gamerId);
    int i = 2;
    for (const Bound& b : conditions) BindValue(st, i++, b.value);
    st.Bind(i, int64_t(limit));
    json rows = json::array();
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW) rows.push_back(RowJson(st));
    // The loop ends on any code other than a row; only SQLITE_DONE means that the list is
    // complete, so rows read before an error are thrown away.
    if (rc != SQLITE_DONE) return StorageError(rc, "cannot read the rows");
    return BackendResult::Ok(json{{"rows", rows}});
}

// Tells why an update matched nothing: 404 for a missing row, 403 for one of another account, 204
// when the row is the caller's. WriteColumns calls it inside the running transaction, so it sees
// the same state as the update did.
BackendResult BackendServer::CheckOwnRow(int64_t gamerId, const std::string& table,
                                         const std::string& inDate) {
    if (table != UserTableSchema::kTableName) return UnknownTable(table);
    auto st = db_->Prepare("SELECT owner FROM \"User\" WHERE inDate = ?");
    st.Bind(1, inDate);
    int rc = st.Step();
    if (rc == SQLITE_DONE) return BackendResult::Error(404, BackendError::kNotFound, "no such row");
    if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the row");
    if (st.ColumnInt(0) != gamerId)
        return BackendResult::Error(403, BackendError::kForbidden, "the row belongs to another account");
    return BackendResult::NoContent();
}

// The value check of every write, run inside its transaction before anything is written: each value must
// have its column's form and fit its size (UserTableSchema), and the nickname column takes only the
// account's own nickname (the empty text while it has none), which it then holds in the account's
// spelling. A nickname changes only through CreateNickname. `checked` receives the values to write.
BackendResult BackendServer::CheckRowValues(int64_t gamerId, const BackendParams& params,
                                            BackendParams& checked) {
    // Starts as a full copy, so columns without a special rule pass through as given.
    checked = params;
    for (const auto& e : params.entries()) {
        const Column* c = UserTableSchema::Find(e.column);
        if (!c) continue;  // the type check names unknown columns
        std::string why;
        if (!UserTableSchema::CheckValue(*c, e.value, why, limits_)) return BadParameter(why);
        if (c->form != UserTableSchema::Form::Nickname) continue;
        // Read in the same transaction as the write, so the nickname cannot change between this
        // comparison and the row write. COALESCE turns the NULL of an account that has no name yet
        // into an empty text.
        auto st = db_->Prepare("SELECT COALESCE(nickname, '') FROM accounts WHERE gamer_id = ?");
        st.Bind(1, gamerId);
        int rc = st.Step();
        if (rc == SQLITE_DONE)
            return BackendResult::Error(401, BackendError::kUnauthorized, "no such member");
        if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the account");
        std::string own = st.ColumnText(0);
        const std::string& given = std::get<std::string>(e.value);
        // An empty text skips Normalize and can match only an account without a nickname. Any
        // other text is normalized first, because the account holds its name in normal form and a
        // different spelling of the same name would not compare equal.
        std::optional<std::string> name =
            given.empty() ? std::optional<std::string>("") : NicknameRules::Normalize(given, why);
        if (!name || *name != own)
            return BadParameter(
                std::string("column ") + c->name +
                " holds the account's nickname; a nickname changes only through the nickname call");
        checked.Add(c->name, own);
    }
    return BackendResult::NoContent();
}

// Writes the checked columns to one row owned by gamerId. It starts no transaction of its own:
// UpdateRow and UpdateRanking call it inside theirs, and a refusal here also undoes what they
// wrote before. Unknown columns, which CheckRowValues passes over, are refused here.
BackendResult BackendServer::WriteColumns(int64_t gamerId, const std::string& inDate,
                                          const BackendParams& params) {
    std::vector<Bound> values;
    BackendResult error;
    if (!CheckParams(params, values, error)) return error;
    // An empty list would leave the SET clause without a column, which is not valid SQL.
    if (values.empty()) return BadParameter("no columns to update");
    // The owner is part of the WHERE: a row of another account is simply not matched, and only then
    // does a second look tell a missing row from a foreign one. The statement is kept per column list.
    std::string sql = "UPDATE \"User\" SET ";
    for (size_t i = 0; i < values.size(); ++i)
        sql += (i ? ", " : "") + QuotedColumn(*values[i].column) + " = ?";
    sql += " WHERE inDate = ? AND owner = ?";
    // The text depends only on the column names and their order, not on the values, so repeated
    // saves of the same columns reuse one prepared statement.
    auto st = db_->Cached(sql);
    if (!st->ok()) return StorageError(st->prepareCode(), "cannot update the row");
    int i = 1;
    for (const Bound& b : values) BindValue(*st, i++, b.value);
    st->Bind(i++, inDate);
    st->Bind(i, gamerId);
    int rc = st->Step();
    // The cached statement outlives this call, so it is reset before the transaction ends and
    // before its next use. The result of the step is already in rc.
    st->Reset();
    if (rc != SQLITE_DONE) return StorageError(rc, "cannot update the row");
    // SQLite counts a matched row as changed even if the new values equal the old, so saving the
    // same data twice still gives 1 here. A count of 0 means that the key and owner matched no
    // row.
    if (db_->Changes() == 1) return BackendResult::NoContent();
    BackendResult own = CheckOwnRow(gamerId, UserTableSchema::kTableName, inDate);
    // A success from the second look would say the row is fine although nothing was written, so it
    // is turned into a 404 and never reported as a saved row.
    return own.IsSuccess() ? BackendResult::Error(404, BackendError::kNotFound, "no such row") : own;
}

// Updates the account's row and, if the parameters carry a purchase receipt, records that receipt
// in the same transaction. A repeated receipt answers 409 before any column is written, so a
// retried purchase adds nothing.
BackendResult BackendServer::UpdateRow(int64_t gamerId, const std::string& table, const std::string& inDate,
                                       const BackendParams& params) {
    if (table != UserTableSchema::kTableName) return UnknownTable(table);
    const std::string receipt = params.Receipt();
    // Has separates a receipt that was given but is empty, which is refused, from none at all,
    // which makes this an ordinary update.
    if (params.Has(BackendParams::kReceipt) && (receipt.empty() || receipt.size() > kMaxReceiptLength))
        return BadParameter("a purchase receipt is a transaction id of 1 to 64 characters");
    // The receipt is not a column of the "User" table, so it is taken out before the column
    // checks.
    const BackendParams columns = receipt.empty() ? params : params.WithoutReceipt();
    return InTransaction([&] {
        BackendParams checked;
        BackendResult refused = CheckRowValues(gamerId, columns, checked);
        if (!refused.IsSuccess()) return refused;
        if (!receipt.empty()) {
            // The receipt is kept in the same transaction as the goods it pays for: either both are
            // written or neither, and a purchase is never granted twice.
            auto st =
                db_->Prepare("INSERT INTO store_receipts (transaction_id, owner, granted) VALUES (?, ?, ?)");
            st.Bind(1, receipt);
            st.Bind(2, gamerId);
            st.Bind(3, UtcTimestamp());
            int rc = st.Step();
            if ((rc & 0xff) == SQLITE_CONSTRAINT)
                return BackendResult::Error(409, BackendError::kDuplicated,
                                            "the purchase " + receipt + " was already granted");
            if (rc != SQLITE_DONE) return StorageError(rc, "cannot keep the purchase receipt");
        }
        // A failure here also rolls back the receipt inserted above. That covers a call with a
        // receipt and no columns: WriteColumns refuses the empty list, and the purchase stays
        // ungranted.
        return WriteColumns(gamerId, inDate, checked);
    });
}

// Looks a transaction id up among the kept receipts, whichever account it was granted to. Both
// outcomes are a 200; the "granted" flag in the body carries the answer.
BackendResult BackendServer::PurchaseGranted(const std::string& transactionId) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    if (transactionId.empty() || transactionId.size() > kMaxReceiptLength)
        return BadParameter("a purchase receipt is a transaction id of 1 to 64 characters");
    auto st = db_->Prepare("SELECT 1 FROM store_receipts WHERE transaction_id = ?");
    st.Bind(1, transactionId);
    int rc = st.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return StorageError(rc, "cannot read the purchase receipts");
    return BackendResult::Ok(json{{"granted", rc == SQLITE_ROW}});
}

// Returns the newest notices first, in the same tagged row form as the user rows.
BackendResult BackendServer::Notices(int count) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    if (count < 1 || count > 100) return BadParameter("the notice count must be 1 to 100");
    // Ordered by id, which grows with each post, so notices posted in the same millisecond still
    // have a fixed order.
    auto st = db_->Prepare("SELECT id, title, postingDate, content FROM notices ORDER BY id DESC LIMIT ?");
    st.Bind(1, int64_t(count));
    json rows = json::array();
    int rc;
    // "inDate" is built from the posting time and the id, as in "...Z-7", which keeps it distinct
    // for two notices with equal times.
    while ((rc = st.Step()) == SQLITE_ROW)
        rows.push_back(
            json{{"title", Tagged("S", st.ColumnText(1))},
                 {"postingDate", Tagged("S", st.ColumnText(2))},
                 {"content", Tagged("S", st.ColumnText(3))},
                 {"inDate", Tagged("S", st.ColumnText(2) + "-" + std::to_string(st.ColumnInt(0)))}});
    if (rc != SQLITE_DONE) return StorageError(rc, "cannot read the notices");
    return BackendResult::Ok(json{{"rows", rows}});
}

// Answers the version held in the single app_version row; a missing row is a 404 rather than an
// empty version.
BackendResult BackendServer::LatestVersion() {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    auto st = db_->Prepare("SELECT version FROM app_version WHERE id = 1");
    int rc = st.Step();
    if (rc == SQLITE_DONE)
        return BackendResult::Error(404, BackendError::kNotFound, "no version was published");
    if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the version");
    return BackendResult::Ok(json{{"version", st.ColumnText(0)}});
}

// Saves columns of the account's row and takes the ranking score from that row, all in one
// transaction, so that a score never stands without the row that produced it. The ranking is
// looked up first because it decides which column must be among the parameters.
BackendResult BackendServer::UpdateRanking(int64_t gamerId, const std::string& rankingId,
                                           const std::string& table, const std::string& inDate,
                                           const BackendParams& params) {
    if (table != UserTableSchema::kTableName) return UnknownTable(table);
    return InTransaction([&] {
        auto ranking = db_->Prepare("SELECT table_name, column_name FROM rankings WHERE ranking_id = ?");
        ranking.Bind(1, rankingId);
        int rc = ranking.Step();
        if (rc == SQLITE_DONE) return BackendResult::Error(404, BackendError::kNotFound, "no such ranking");
        if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the ranking");
        if (ranking.ColumnText(0) != table) return BadParameter("the ranking does not score table " + table);
        const Column* scored = UserTableSchema::Find(ranking.ColumnText(1));
        if (!scored) return BadParameter("the ranking scores an unknown column");
        // The scoring column must be part of this call; other columns may be written along with
        // it.
        if (!params.Has(scored->name))
            return BadParameter(std::string("the score needs column ") + scored->name);

        BackendParams checked;
        BackendResult refused = CheckRowValues(gamerId, params, checked);
        if (!refused.IsSuccess()) return refused;
        // This must come before the score is read back. Its success also proves that the row
        // belongs to gamerId, which is why the SELECT below can look by inDate alone.
        BackendResult written = WriteColumns(gamerId, inDate, checked);
        if (!written.IsSuccess()) return written;

        // The score is the scoring column as the row now holds it; an unchanged score keeps its place
        // among equal scores.
        auto score = db_->Prepare("SELECT " + QuotedColumn(*scored) + " FROM \"User\" WHERE inDate = ?");
        score.Bind(1, inDate);
        if ((rc = score.Step()) != SQLITE_ROW) return StorageError(rc, "cannot read the score");
        // SQLite converts an integer column to a double here, so both number kinds share the REAL
        // score column.
        double value = score.ColumnDouble(0);
        // `reached` is a counter over all rankings that settles ties: the lower number got to the
        // score first. If A and B hold 50 with 1 and 2, A ranks first. When B goes to 60 it gets
        // 3, and on going back to 50 it gets 4, still behind A. If the score is unchanged, the
        // WHERE skips the update and the old number stays.
        auto upsert = db_->Prepare(
            "INSERT INTO ranking_scores (ranking_id, owner, score, reached) VALUES (?1, ?2, ?3, "
            "(SELECT COALESCE(MAX(reached), 0) + 1 FROM ranking_scores)) "
            "ON CONFLICT (ranking_id, owner) DO UPDATE SET score = excluded.score, reached = "
            "excluded.reached "
            "WHERE score <> excluded.score");
        upsert.Bind(1, rankingId);
        upsert.Bind(2, gamerId);
        upsert.Bind(3, value);
        if ((rc = upsert.Step()) != SQLITE_DONE) return StorageError(rc, "cannot write the score");
        return BackendResult::NoContent();
    });
}

namespace {

// Reads columns by position, so both ranking queries must deliver rank, nickname, score and inDate
// in this order.
json RankRow(const SqliteDb::Statement& st) {
    return json{{"rank", Tagged("N", std::to_string(st.ColumnInt(0)))},
                {"nickname", Tagged("S", st.ColumnText(1))},
                {"score", Tagged("N", NumberText(st.ColumnDouble(2)))},
                {"gamerInDate", Tagged("S", st.ColumnText(3))}};
}

// Numbers every score of one ranking, with ties broken by the smaller `reached`, so no two players
// share a rank. The LEFT JOIN keeps a player who has no "User" row, with an empty inDate. The text
// ends in its WHERE clause so that callers can append an ORDER BY or wrap it as a subquery; the
// ranking id is its only placeholder. The owner column serves the filter in MyRank.
const char* kRankedSql =
    "SELECT ROW_NUMBER() OVER (ORDER BY s.score DESC, s.reached ASC) AS rank, COALESCE(a.nickname, '') AS "
    "nickname,"
    " s.score AS score, COALESCE(u.inDate, '') AS inDate, s.owner AS owner"
    " FROM ranking_scores s JOIN accounts a ON a.gamer_id = s.owner LEFT JOIN \"User\" u ON u.owner = s.owner"
    " WHERE s.ranking_id = ?";

}  // namespace

// Returns the top `limit` rows and the number of all scores, so "totalCount" can be larger than
// the list.
BackendResult BackendServer::RankList(const std::string& rankingId, int limit) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    if (limit < 1 || limit > 100) return BadParameter("the ranking limit must be 1 to 100");
    // Two counts in one row tell an unknown ranking (404) from a known one that has no scores yet
    // (200 with no rows). ?1 appears twice but is bound once.
    auto known = db_->Prepare(
        "SELECT (SELECT COUNT(*) FROM rankings WHERE ranking_id = ?1),"
        " (SELECT COUNT(*) FROM ranking_scores WHERE ranking_id = ?1)");
    known.Bind(1, rankingId);
    int rc = known.Step();
    if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the ranking");
    if (known.ColumnInt(0) == 0) return BackendResult::Error(404, BackendError::kNotFound, "no such ranking");
    int64_t total = known.ColumnInt(1);
    auto st = db_->Prepare(std::string(kRankedSql) + " ORDER BY rank LIMIT ?");
    st.Bind(1, rankingId);
    st.Bind(2, int64_t(limit));
    json rows = json::array();
    while ((rc = st.Step()) == SQLITE_ROW) rows.push_back(RankRow(st));
    if (rc != SQLITE_DONE) return StorageError(rc, "cannot read the ranking");
    return BackendResult::Ok(json{{"rows", rows}, {"totalCount", total}});
}

// Returns the account's own place as a list of one row, in the same shape as RankList. An account
// without a score gets a 404, and so does an unknown ranking, which has no scores to find.
BackendResult BackendServer::MyRank(int64_t gamerId, const std::string& rankingId) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    auto total = db_->Prepare("SELECT COUNT(*) FROM ranking_scores WHERE ranking_id = ?");
    total.Bind(1, rankingId);
    int rc = total.Step();
    if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the ranking");
    int64_t count = total.ColumnInt(0);
    // The owner filter must stay outside the subquery. Window functions number the rows left after
    // the inner WHERE, so filtering by owner in there would leave one row and give every player
    // rank 1.
    auto st = db_->Prepare("SELECT rank, nickname, score, inDate FROM (" + std::string(kRankedSql) +
                           ") WHERE owner = ?");
    st.Bind(1, rankingId);
    st.Bind(2, gamerId);
    rc = st.Step();
    if (rc == SQLITE_DONE)
        return BackendResult::Error(404, BackendError::kNotFound, "no score in this ranking");
    if (rc != SQLITE_ROW) return StorageError(rc, "cannot read the ranking");
    return BackendResult::Ok(json{{"rows", json::array({RankRow(st)})}, {"totalCount", count}});
}

// Names are compared and kept in normal form C, so two spellings of one name are one name, and compared
// without regard to capitals: "Hero" and "hero" are one name on the ranking.
BackendResult BackendServer::CheckNickname(const std::string& nickname) {
    if (!db_->IsOpen()) return BackendResult::Error(503, BackendError::kNotInitialized, "server not open");
    std::string why;
    std::optional<std::string> name = NicknameRules::CheckNew(nickname, why);
    if (!name) return BadParameter(why);
    // Any account counts here, the asker's own included, so a player's current nickname is
    // reported as taken. The answer reserves nothing; CreateNickname looks again when it writes.
    auto st = db_->Prepare("SELECT 1 FROM accounts WHERE nickname = ? COLLATE NOCASE");
    st.Bind(1, *name);
    int rc = st.Step();
    if (rc == SQLITE_ROW)
        return BackendResult::Error(409, BackendError::kDuplicated, "the nickname is taken");
    if (rc != SQLITE_DONE) return StorageError(rc, "cannot check the nickname");
    return BackendResult::NoContent();
}

// Sets or changes the account's nickname. It writes to the accounts table only; the nickname
// column of the "User" row follows with a later row write, which CheckRowValues accepts only if it
// matches the name set here.
BackendResult BackendServer::CreateNickname(int64_t gamerId, const std::string& nickname) {
    std::string why;
    std::optional<std::string> name = NicknameRules::CheckNew(nickname, why);
    if (!name) return BadParameter(why);
    return InTransaction([&] {
        // Another account's name in other capitals is taken; the write transaction keeps two creations
        // from both passing this look, and the unique index on the nickname backs it for the exact name.
        auto taken =
            db_->Prepare("SELECT 1 FROM accounts WHERE nickname = ? COLLATE NOCASE AND gamer_id <> ?");
        taken.Bind(1, *name);
        taken.Bind(2, gamerId);
        int found = taken.Step();
        if (found == SQLITE_ROW)
            return BackendResult::Error(409, BackendError::kDuplicated, "the nickname is taken");
        if (found != SQLITE_DONE) return StorageError(found, "cannot check the nickname");
        auto st = db_->Prepare("UPDATE accounts SET nickname = ? WHERE gamer_id = ?");
        st.Bind(1, *name);
        st.Bind(2, gamerId);
        int rc = st.Step();
        if ((rc & 0xff) == SQLITE_CONSTRAINT)
            return BackendResult::Error(409, BackendError::kDuplicated, "the nickname is taken");
        if (rc != SQLITE_DONE) return StorageError(rc, "cannot set the nickname");
        // No row changed means that no account has this gamerId; the 401 also ends the transaction
        // without a commit.
        if (db_->Changes() != 1)
            return BackendResult::Error(401, BackendError::kUnauthorized, "no such member");
        return BackendResult::NoContent();
    });
}

// Adds a notice, which Notices then lists first. The content may be empty, the title may not.
BackendResult BackendServer::PostNotice(const std::string& title, const std::string& content) {
    if (title.empty()) return BadParameter("a notice needs a title");
    return InTransaction([&] {
        auto st = db_->Prepare("INSERT INTO notices (title, content, postingDate) VALUES (?, ?, ?)");
        st.Bind(1, title);
        st.Bind(2, content);
        st.Bind(3, UtcTimestamp());
        int rc = st.Step();
        return rc == SQLITE_DONE ? BackendResult::NoContent() : StorageError(rc, "cannot post the notice");
    });
}

// Accepts two to four groups of digits with single dots between them. `digits` counts the current
// group and `parts` the finished ones. For "1.10.2" each dot closes a group, giving 2, and the
// last group closes after the loop, giving 3.
bool BackendServer::IsValidVersion(const std::string& version) {
    int parts = 0;
    size_t digits = 0;
    for (char c : version) {
        if (c >= '0' && c <= '9') {
            // At most nine digits per group, so the largest, 999999999, fits a 32-bit integer.
            if (++digits > 9) return false;
        } else if (c == '.' && digits > 0) {
            ++parts;
            digits = 0;
        } else {
            return false;
        }
    }
    // Catches an empty text and a trailing dot such as "1."; a leading or double dot already
    // failed in the loop, where a dot needs digits before it.
    if (digits == 0) return false;
    ++parts;
    return parts >= 2 && parts <= 4;
}

// Publishes the version that LatestVersion answers. Only the form is checked, not the order, so a
// lower version can replace a higher one.
BackendResult BackendServer::SetLatestVersion(const std::string& version) {
    if (!IsValidVersion(version))
        return BadParameter("a version is two to four dot-separated numbers: " + version);
    return InTransaction([&] {
        // Overwrites row 1 if it exists and makes it otherwise, so the call works whether or not
        // Open's first row is there.
        auto st = db_->Prepare(
            "INSERT INTO app_version (id, version, updated) VALUES (1, ?1, ?2) "
            "ON CONFLICT (id) DO UPDATE SET version = excluded.version, updated = excluded.updated");
        st.Bind(1, version);
        st.Bind(2, UtcTimestamp());
        int rc = st.Step();
        return rc == SQLITE_DONE ? BackendResult::NoContent() : StorageError(rc, "cannot set the version");
    });
}

}  // namespace platform
