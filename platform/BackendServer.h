// The server side of the backend service, embedded: the tables of the game kept in one SQLite database.
// It holds the accounts (members signed in by federation, keyed by federation type and subject, with only a
// digest of their token secret), the player table "User" (one row per account), the notices, the latest
// app version, the rankings and the nicknames. Each call is answered as a BackendResult; each write is one
// transaction. Every value is a bound parameter; column names come from the fixed list of UserTableSchema,
// and a value the game could not read back (outside its column's form or size) is refused with the column
// named. Nicknames follow NicknameRules and change only through CreateNickname.
// Calls that act for a member take its gamer id, and a row is read or written only by the account that
// owns it. Several processes may open the same file (the game and the admin tool).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/BackendParams.h"
#include "platform/BackendResult.h"
#include "platform/StorageProblem.h"
#include "platform/UserTableSchema.h"

namespace platform {

class SqliteDb;

class BackendServer {
public:
    BackendServer();
    ~BackendServer();

    bool Open(const std::string& path, int busyTimeoutMs, std::string& error);
    // Why the last Open failed: a damaged file, a full disk or another problem (None after a success).
    StorageProblem::Kind openProblem() const { return openProblem_; }
    void Close();
    bool IsOpen() const;

    // Registers a ranking scored by a column of a table (a server setting; a second call changes nothing).
    BackendResult EnsureRanking(const std::string& rankingId, const std::string& table,
                                const std::string& column);

    // Federation sign-in. On success `gamerId` is set; 201 when the member was made by this call.
    BackendResult SignIn(const std::string& idToken, const std::string& federationType,
                         const std::string& signUpNote, int64_t& gamerId);

    BackendResult InsertRow(int64_t gamerId, const std::string& table, const BackendParams& params);
    BackendResult ReadOwnRows(int64_t gamerId, const std::string& table, const BackendParams& where,
                              int limit);
    // An update that carries a purchase receipt (BackendParams::SetReceipt) keeps it with the row's new
    // values in one transaction; a receipt already kept refuses the whole update (409).
    BackendResult UpdateRow(int64_t gamerId, const std::string& table, const std::string& inDate,
                            const BackendParams& params);
    // Whether a store purchase was granted: {"granted": true | false}.
    BackendResult PurchaseGranted(const std::string& transactionId);
    static constexpr size_t kMaxReceiptLength = 64;

    BackendResult Notices(int count);
    BackendResult LatestVersion();

    BackendResult UpdateRanking(int64_t gamerId, const std::string& rankingId, const std::string& table,
                                const std::string& inDate, const BackendParams& params);
    BackendResult RankList(const std::string& rankingId, int limit);
    BackendResult MyRank(int64_t gamerId, const std::string& rankingId);

    BackendResult CheckNickname(const std::string& nickname);
    BackendResult CreateNickname(int64_t gamerId, const std::string& nickname);

    // Admin: post a notice; publish the latest app version (two to four dot-separated numbers).
    BackendResult PostNotice(const std::string& title, const std::string& content);
    BackendResult SetLatestVersion(const std::string& version);

    // Tests: called just before each write transaction commits; a non-zero SQLite result code (busy,
    // locked, full, I/O error) makes that write fail as if the storage had answered so.
    void SetWriteFaultInjector(std::function<int()> injector) { faultInjector_ = std::move(injector); }

    // The ends of the game's tables that the row's level columns are held to (a server setting).
    void SetLimits(const UserTableSchema::Limits& limits) { limits_ = limits; }
    const UserTableSchema::Limits& limits() const { return limits_; }

    static bool IsValidVersion(const std::string& version);
    // UTC time "YYYY-MM-DDTHH:MM:SS.mmmZ".
    static std::string UtcTimestamp();

private:
    BackendResult StorageError(int code, const std::string& what) const;
    // Runs `body` inside BEGIN IMMEDIATE ... COMMIT; rolls back when it fails or the commit fails.
    BackendResult InTransaction(const std::function<BackendResult()>& body);
    BackendResult CheckOwnRow(int64_t gamerId, const std::string& table, const std::string& inDate);
    BackendResult CheckRowValues(int64_t gamerId, const BackendParams& params, BackendParams& checked);
    // The UPDATE of the account's own row (the owner is in its WHERE): 404 for no such row, 403 for a row
    // of another account.
    BackendResult WriteColumns(int64_t gamerId, const std::string& inDate, const BackendParams& params);

    std::unique_ptr<SqliteDb> db_;
    std::function<int()> faultInjector_;
    StorageProblem::Kind openProblem_ = StorageProblem::Kind::None;
    UserTableSchema::Limits limits_;
};

}  // namespace platform
