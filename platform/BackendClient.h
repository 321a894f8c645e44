// The game's client of the backend service. Behind it the server keeps the player table "User" (one row per
// account), the accounts, notices, rankings and nicknames in an embedded SQLite database (BackendServer).
//
// Every call comes in up to three forms:
// - blocking: runs at once and returns its answer; it never runs or waits for the send queue;
// - queued (the ...Queued methods): joins the send queue, which runs calls one at a time, first in first
//   out, and hands each answer to its callback during Poll;
// - asynchronous (the ...Async methods): asked at once, but its answer is held until the next Poll.
// Callbacks therefore only ever run inside Poll, which the game calls once per frame on the main thread.
// The client is not thread-safe: every call comes from the main thread.
//
// A queued call that meets a storage failure (any 5xx answer: database busy or locked, disk full, I/O
// error, a read-only or damaged file) stays at the head of the queue and is tried again after a growing
// pause, before anything queued after it; its callback runs once, with the answer of the attempt that
// finally went through. Refusals (4xx: unknown column, another account's row, a taken nickname) are
// answered at once and not retried. Shutdown (and the destructor) drain what is still queued.
//
// Row updates are also kept in the outbox of the device database (BackendOutbox) until the server has
// written or refused them, so that an update the drain could not write, or one cut off by a crash, is
// not lost: it is sent at the next sign-in of its account, in order, ahead of everything else queued in
// that run (so before the row is read). Answers of those sends go to the resend handler.
//
// Rows are answered in the row form {"rows":[{"Column":{"N":"12"}|{"S":"text"}, ..., "inDate":{"S":"..."}}]}
// where numbers are given as decimal text. Parameter sets name columns of the table's fixed list only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/BackendOutbox.h"
#include "platform/BackendParams.h"
#include "platform/BackendResult.h"
#include "platform/UserTableSchema.h"

namespace platform {

class BackendServer;

struct BackendOptions {
    // The database file; its folder is created when missing.
    std::string databasePath;
    // The device database that keeps unsent row updates (the outbox); empty: updates live in memory only.
    std::string outboxPath;
    // The ranking by highest stage: its identifier (a setting) and the "User" column that scores it.
    std::string rankingId;
    std::string rankingColumn = "MaxStage";
    // Pause before the first retry of a failed queued call; it doubles with every failure up to the cap.
    double retryBaseSeconds = 0.25;
    double retryMaxSeconds = 8.0;
    // How long Shutdown keeps trying to drain the queue.
    double shutdownDrainSeconds = 10.0;
    // Monotonic seconds; the steady clock when empty (tests step their own).
    std::function<double()> clock;
    // How long SQLite waits on a lock held by another connection before answering "busy".
    int busyTimeoutMs = 50;
    // The ends of the game's tables that the "User" row's level columns are held to.
    UserTableSchema::Limits rowLimits;
};

class BackendClient {
public:
    explicit BackendClient(BackendOptions options);
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Opens (creating when new) the database. `asyncPolling` must be true: answers are held for Poll.
    // A damaged database file answers 500 "storage_damaged", a full disk 503 "storage_full", each with a
    // message naming the file.
    BackendResult Initialize(bool asyncPolling);
    bool IsInitialized() const;
    const std::string& databasePath() const { return options_.databasePath; }
    const UserTableSchema::Limits& rowLimits() const { return options_.rowLimits; }
    // Drains the send queue (trying failed calls again until the drain time is spent), then closes the
    // database. Callbacks of the drained calls do not run; row updates that could not be written stay in
    // the outbox for the next start, and what is dropped is logged as an error.
    void Shutdown();

    // Federation sign-in with a platform id token. 200: an existing member signed in; 201: a new member was
    // made and signed in; 400 a malformed token; 401 a token that does not match the member.
    BackendResult AuthorizeFederation(const std::string& idToken, const std::string& federationType,
                                      const std::string& signUpNote);
    void AuthorizeFederationQueued(const std::string& idToken, const std::string& federationType,
                                   const std::string& signUpNote, BackendCallback callback);
    bool IsSignedIn() const { return gamerId_ != 0; }
    int64_t gamerId() const { return gamerId_; }

    // The sign-in record kept on the device (the last member signed in here) and its deletion.
    bool HasGuestInfo() const;
    void DeleteGuestInfo();

    // The latest app version: {"version":"1.2.0"}; 404 when none was published.
    void GetLatestVersionAsync(BackendCallback callback);

    // Inserts the signed-in account's row; columns not given take the table's defaults. 200 with
    // {"inDate":"..."}; 409 when the account already has its row.
    void InsertQueued(const std::string& table, const BackendParams& params, BackendCallback callback);
    BackendResult Insert(const std::string& table, const BackendParams& params);
    // Reads the signed-in account's own rows (at most `limit`) whose columns equal the values in `where`
    // (an empty set matches every own row), in the row form.
    void GetMyDataQueued(const std::string& table, const BackendParams& where, int limit,
                         BackendCallback callback);
    BackendResult GetMyData(const std::string& table, const BackendParams& where, int limit);
    // Updates the row named by its "inDate" with the given columns, in one transaction. 204 when written;
    // 403 when the row belongs to another account; 404 when there is no such row. The queued form keeps
    // the update in the outbox until it is answered for good; `note` tells what it saves (for the log).
    void UpdateQueued(const std::string& table, const std::string& inDate, const BackendParams& params,
                      BackendCallback callback, const std::string& note = "");
    BackendResult Update(const std::string& table, const std::string& inDate, const BackendParams& params);
    // The server's receipt check of a store purchase (blocking): {"granted": true | false}. An update that
    // grants a purchase carries its receipt (BackendParams::SetReceipt), which the server keeps with it.
    BackendResult CheckPurchaseGranted(const std::string& transactionId);

    // The latest `count` notices, newest first: {"rows":[{"title":{"S"},"postingDate":{"S"},"content":{"S"},
    // "inDate":{"S"}}]}.
    void GetNoticesQueued(int count, BackendCallback callback);
    BackendResult GetNotices(int count);

    // Ranking scored by a column of the owner's row. The score update writes the scoring column of the row
    // named by `inDate` (own rows only) and enters the account in the ranking.
    void UpdateRankingQueued(const std::string& rankingId, const std::string& table,
                             const std::string& inDate, const BackendParams& params,
                             BackendCallback callback);
    // {"rows":[{"rank":{"N"},"nickname":{"S"},"score":{"N"},"gamerInDate":{"S"}}],"totalCount":N}; best
    // first, equal scores in the order they were reached.
    BackendResult GetRankList(const std::string& rankingId, int limit);
    // The same form with the signed-in account's entry as row 0; 404 while it has no score.
    BackendResult GetMyRank(const std::string& rankingId);

    // Nicknames (NicknameRules): 1 to 16 of the letters A-Z, a-z and the digits 0-9, not "Guest" in any
    // capitals, unique among all accounts without regard to capitals.
    // The check answers 204 when the name is free, 409 when taken, 400 when not allowed.
    BackendResult CheckNicknameDuplication(const std::string& nickname);
    // Sets the signed-in account's nickname: 204, or 409 / 400 as above (uniqueness is enforced here too).
    void CreateNicknameQueued(const std::string& nickname, BackendCallback callback);

    // Runs what the send queue can run now and delivers every held answer to its callback, in order.
    // Called once per frame on the main thread; a call from inside a callback does nothing.
    void Poll();

    // Receives the answer of every update sent from the outbox of an earlier run, with its note; it runs
    // inside Poll like every callback.
    using ResendHandler = std::function<void(const std::string& note, const BackendResult& result)>;
    void SetResendHandler(ResendHandler handler) { resendHandler_ = std::move(handler); }
    // Row updates kept on the device and not yet answered for good (this run's and earlier runs').
    size_t OutboxCount() const { return outbox_.Count(); }

    // The failed answer of the call that waits at the head of the queue for its next try (a storage
    // failure: the disk full, the file damaged or locked); none while the queue moves. A lasting one
    // (BackendResult::IsLasting: damaged, read-only) is tried again too, more slowly, and its saves stay in
    // the outbox for the next start.
    const std::optional<BackendResult>& headFailure() const { return headFailure_; }
    // Whether progress is saved nowhere: a row update waits in the queue behind a failing head, and the
    // outbox could not keep it either (the same full disk). It is held in memory and tried again; a quit
    // now would lose it.
    bool SavesAtRisk() const;
    // The outbox of this client (tests' fault injection).
    BackendOutbox& outbox() { return outbox_; }

    // Calls waiting in the send queue (including one waiting for its retry), and answers held for Poll.
    size_t QueuedCount() const { return queue_.size(); }
    size_t HeldAnswerCount() const { return held_.size(); }
    // The server behind the client (admin functions, tests' fault injection).
    BackendServer& server() { return *server_; }

private:
    struct QueuedCall {
        std::function<BackendResult()> run;
        BackendCallback callback;
        int attempts = 0;
        double notBefore = 0;
        int64_t outboxId = 0;  // the update's outbox entry, 0 for other calls
        int64_t outboxGamer = 0;
        bool update = false;  // a row update (a save)
    };
    struct HeldAnswer {
        BackendCallback callback;
        BackendResult result;
    };

    void Enqueue(std::function<BackendResult()> run, BackendCallback callback);
    void Hold(BackendCallback callback, BackendResult result);
    // Runs the head once; true when it left the queue.
    bool RunHead(double now);
    // Runs a call once, noting sends from the outbox that a sign-in asks for.
    BackendResult RunCall(QueuedCall& call);
    // After a call's final answer: its update leaves the outbox when it was written or refused.
    void Settle(const QueuedCall& call, const BackendResult& result);
    // Puts the outbox entries of the signed-in account at the front of the queue (once per account).
    void ScheduleResends();
    void InsertResends();
    double RetryPause(int attempts) const;
    double Now() const;
    BackendResult SignIn(const std::string& idToken, const std::string& federationType,
                         const std::string& signUpNote);
    BackendResult NotReady() const;

    BackendOptions options_;
    std::unique_ptr<BackendServer> server_;
    std::deque<QueuedCall> queue_;
    std::vector<HeldAnswer> held_;
    BackendOutbox outbox_;
    ResendHandler resendHandler_;
    std::vector<int64_t> resentGamers_;
    std::vector<QueuedCall> resends_;  // asked for while a call ran; they go right after it
    bool runningCall_ = false;
    int64_t gamerId_ = 0;
    bool polling_ = false;
    bool shutDown_ = false;
    std::optional<BackendResult> headFailure_;
};

}  // namespace platform
