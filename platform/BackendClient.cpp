/*
 * Runs backend calls against a server object opened on a database file, by two routes. Direct
 * methods return their result at once; queued ones wait in queue_ until Poll runs them from the
 * head, collects the answers in held_ and then calls the callbacks. A call that fails in a
 * retryable way stays at the head and blocks those behind it, so order is kept. Queued updates are
 * also recorded in outbox_ until Settle sees a final answer, and a successful sign-in queues
 * whatever an earlier run left there.
 */
#include "platform/BackendClient.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/BackendServer.h"

namespace platform {

namespace {

// The sign-in record the client keeps on the device: the member last signed in here.
constexpr const char* kGuestInfoKey = "BackendSignIn";

// A steady clock does not jump when the system time is changed, so pauses and deadlines hold.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

BackendClient::BackendClient(BackendOptions options)
    : options_(std::move(options)), server_(std::make_unique<BackendServer>()) {
    server_->SetLimits(options_.rowLimits);
}

BackendClient::~BackendClient() {
    Shutdown();
}

double BackendClient::Now() const {
    return options_.clock ? options_.clock() : SteadySeconds();
}

BackendResult BackendClient::Initialize(bool asyncPolling) {
    if (!asyncPolling)
        return BackendResult::Error(400, BackendError::kBadParameter,
                                    "answers are only delivered by polling");
    // A repeated call on an open server succeeds without opening anything again.
    if (server_->IsOpen()) return BackendResult::Ok();
    std::string error;
    if (!server_->Open(options_.databasePath, options_.busyTimeoutMs, error)) {
        engine::Log::Error("backend: " + error);
        switch (server_->openProblem()) {
            case StorageProblem::Kind::Damaged:
                return BackendResult::Error(500, BackendError::kStorageDamaged, error);
            case StorageProblem::Kind::Full:
                return BackendResult::Error(503, BackendError::kStorageFull, error);
            case StorageProblem::Kind::ReadOnly:
                return BackendResult::Error(503, BackendError::kStorageReadOnly, error);
            default:
                return BackendResult::Error(503, BackendError::kUnavailable, error);
        }
    }
    // If the ranking cannot be set up the server is closed again, so IsInitialized stays false and
    // a later Initialize starts from the beginning.
    if (!options_.rankingId.empty()) {
        BackendResult r = server_->EnsureRanking(options_.rankingId, "User", options_.rankingColumn);
        if (!r.IsSuccess()) {
            server_->Close();
            return r;
        }
    }
    // A failing outbox does not fail the start; the backend works, but updates then have no copy
    // on the device.
    if (!options_.outboxPath.empty() && !outbox_.IsOpen() && !outbox_.Open(options_.outboxPath))
        engine::Log::Error("backend: saves are kept in memory only until they are sent");
    // Clearing the flag lets a client that was shut down be used again; while it is set,
    // UpdateQueued records nothing in the outbox and ScheduleResends does nothing.
    shutDown_ = false;
    return BackendResult::Ok();
}

bool BackendClient::IsInitialized() const {
    return server_->IsOpen();
}

BackendResult BackendClient::NotReady() const {
    return BackendResult::Error(503, BackendError::kNotInitialized, "the backend is not initialised");
}

// The attempts count must be at least 1. With a base of 1 s and a cap of 30 s, attempts 1, 2, 3
// give 1, 2, 4 s, and the sixth gives 30 instead of 32.
double BackendClient::RetryPause(int attempts) const {
    return std::min(options_.retryMaxSeconds, options_.retryBaseSeconds * std::pow(2.0, attempts - 1));
}

// Drains the queue: each call is tried again after its pause until the drain time is spent. Updates left
// over are still in the outbox; the next start sends them.
void BackendClient::Shutdown() {
    if (shutDown_) return;
    // Set before the drain, so a sign-in run by it does not add resends to the queue being
    // emptied.
    shutDown_ = true;
    if (server_->IsOpen()) {
        // Uses the steady clock even when options_.clock is set, because the loop below really
        // sleeps.
        double deadline = SteadySeconds() + options_.shutdownDrainSeconds;
        while (!queue_.empty()) {
            QueuedCall& head = queue_.front();
            double wait = head.attempts == 0 ? 0 : RetryPause(head.attempts);
            // A call not tried before gets one try even past the deadline; only retries are
            // limited. With 4 s to drain, a base of 1 s and a higher cap, a failing head runs at
            // about 0, 1 and 3 s, and the next pause of 4 s would end too late, so the loop stops.
            if (head.attempts > 0 && SteadySeconds() + wait > deadline) break;
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            BackendResult r = RunCall(head);
            if (r.IsRetryable()) {
                ++head.attempts;
                continue;
            }
            // The result only settles the outbox here. It is not held for the callback, so
            // callbacks of drained calls do not run.
            Settle(head, r);
            queue_.pop_front();
            InsertResends();
        }
        size_t kept = 0;
        // Calls with an outbox id can be sent again later; the rest of the queue is lost, hence
        // the two separate messages.
        for (const QueuedCall& c : queue_)
            if (c.outboxId) ++kept;
        if (kept > 0)
            engine::Log::Error(
                "backend: " + std::to_string(kept) +
                " saves could not be written before the game closed; they are kept on this device"
                " and sent at the next start");
        if (queue_.size() > kept)
            engine::Log::Error("backend: " + std::to_string(queue_.size() - kept) +
                               " queued calls could not be run before shutdown");
    }
    queue_.clear();
    held_.clear();
    resends_.clear();
    headFailure_.reset();
    // Forgetting who was served lets the next sign-in after a new Initialize read the outbox
    // again.
    resentGamers_.clear();
    server_->Close();
    outbox_.Close();
}

// True while the head is failing and some queued update has no outbox entry, so that its only copy
// is in memory.
bool BackendClient::SavesAtRisk() const {
    if (!headFailure_) return false;
    for (const QueuedCall& c : queue_)
        if (c.update && c.outboxId == 0) return true;
    return false;
}

// Appends at the back; UpdateQueued relies on this when it completes the new entry through
// queue_.back().
void BackendClient::Enqueue(std::function<BackendResult()> run, BackendCallback callback) {
    queue_.push_back({std::move(run), std::move(callback), 0, 0});
}

void BackendClient::Hold(BackendCallback callback, BackendResult result) {
    held_.push_back({std::move(callback), std::move(result)});
}

// Readiness is checked when the call runs, not when it is queued. The runningCall_ flag tells
// ScheduleResends that the head is still in the queue.
BackendResult BackendClient::RunCall(QueuedCall& call) {
    runningCall_ = true;
    BackendResult r = IsInitialized() ? call.run() : NotReady();
    runningCall_ = false;
    return r;
}

void BackendClient::Settle(const QueuedCall& call, const BackendResult& result) {
    if (!call.outboxId) return;
    // Success and 4xx answers are final, as the same request would be refused again, so the entry
    // is removed. Any other result, such as a 503, keeps it for a later start.
    const bool final = result.IsSuccess() || (result.statusCode() >= 400 && result.statusCode() < 500);
    if (final) outbox_.Done(call.outboxGamer, call.outboxId);
}

// Returns false when the head has to wait, which ends the poll's loop, so no later call overtakes
// it.
bool BackendClient::RunHead(double now) {
    QueuedCall& head = queue_.front();
    if (now < head.notBefore) return false;
    BackendResult r = RunCall(head);
    // With the server closed the call is not retried: it leaves the queue with the NotReady
    // answer, and since that is a 503, Settle keeps its outbox entry.
    if (r.IsRetryable() && IsInitialized()) {
        // The storage failed: keep the call at the head and try again after a pause that doubles each time.
        ++head.attempts;
        head.notBefore = now + RetryPause(head.attempts);
        headFailure_ = r;
        engine::Log::Warning(
            "backend: queued call failed (" + r.GetMessage() + "), attempt " + std::to_string(head.attempts) +
            (r.IsLasting() ? ", retrying (lasting: the file stays so until it is mended)" : ", retrying"));
        return false;
    }
    headFailure_.reset();
    // The order matters: Settle reads the call and the result before both are moved from, and head
    // refers into the queue, so it must not be used after pop_front.
    Settle(head, r);
    Hold(std::move(head.callback), std::move(r));
    queue_.pop_front();
    InsertResends();
    return true;
}

void BackendClient::ScheduleResends() {
    if (shutDown_ || !outbox_.IsOpen()) return;
    // Each member is served once per run. Updates queued since then are in the outbox too, and
    // reading it again would send them twice.
    for (int64_t g : resentGamers_)
        if (g == gamerId_) return;  // already queued in this run
    // Noted even when nothing is pending, because later updates of this run would otherwise look
    // like leftovers at the next sign-in.
    resentGamers_.push_back(gamerId_);
    std::vector<BackendOutbox::Entry> entries = outbox_.Pending(gamerId_);
    if (entries.empty()) return;
    engine::Log::Info("backend: sending " + std::to_string(entries.size()) +
                      " saves kept on this device from an earlier run");
    std::vector<QueuedCall> calls;
    for (BackendOutbox::Entry& e : entries) {
        QueuedCall c;
        // Calls Update and not UpdateQueued, which would record the same save in the outbox a
        // second time.
        c.run = [this, table = e.table, inDate = e.inDate, params = e.params] {
            return Update(table, inDate, params);
        };
        // The callback of the earlier run no longer exists, so the stored note is what tells the
        // handler which save was answered.
        c.callback = [this, note = e.note](const BackendResult& r) {
            if (resendHandler_) resendHandler_(note, r);
        };
        c.outboxId = e.id;
        c.outboxGamer = e.gamerId;
        calls.push_back(std::move(c));
    }
    if (runningCall_) {
        // The sign-in is the head being run: the sends go right after it, once it has left the queue.
        for (QueuedCall& c : calls) resends_.push_back(std::move(c));
    } else {
        // Older saves go ahead of everything queued, so a newer update of the same row is written
        // after them and wins.
        queue_.insert(queue_.begin(), std::make_move_iterator(calls.begin()),
                      std::make_move_iterator(calls.end()));
    }
}

// Must run after the finished head was popped. Inserted earlier, the resends would stand before
// the sign-in, and pop_front would remove the first of them instead.
void BackendClient::InsertResends() {
    if (resends_.empty()) return;
    queue_.insert(queue_.begin(), std::make_move_iterator(resends_.begin()),
                  std::make_move_iterator(resends_.end()));
    resends_.clear();
}

// Calls queued by the callbacks of this poll wait for the next one, so one poll does a bounded amount of
// work; answers are handed out in the order their calls ran.
void BackendClient::Poll() {
    // A callback that calls Poll itself returns here, so callbacks are not nested.
    if (polling_) return;
    polling_ = true;
    // The count is fixed at the start, but resends slip in at the front and use it up. With a
    // sign-in and two calls queued and four resends found, this poll runs the sign-in and two
    // resends; two resends and both calls are left.
    size_t runnable = queue_.size();
    double now = Now();
    while (runnable > 0 && !queue_.empty() && RunHead(now)) --runnable;
    std::vector<HeldAnswer> answers;
    // Swapped out first because a callback may add to held_, which would disturb the loop; such
    // answers go out with the next poll.
    answers.swap(held_);
    for (HeldAnswer& a : answers)
        if (a.callback) a.callback(a.result);
    polling_ = false;
}

BackendResult BackendClient::SignIn(const std::string& idToken, const std::string& federationType,
                                    const std::string& signUpNote) {
    int64_t id = 0;
    BackendResult r = server_->SignIn(idToken, federationType, signUpNote, id);
    if (r.IsSuccess()) {
        // Set only on success, so a failed sign-in leaves the previous member in place. It must
        // come before ScheduleResends, which looks up pending saves by this id.
        gamerId_ = id;
        nlohmann::json record{{"gamerId", std::to_string(id)}, {"federation", federationType}};
        engine::DeviceStore::SetString(kGuestInfoKey, record.dump());
        ScheduleResends();
    }
    return r;
}

BackendResult BackendClient::AuthorizeFederation(const std::string& idToken,
                                                 const std::string& federationType,
                                                 const std::string& signUpNote) {
    if (!IsInitialized()) return NotReady();
    return SignIn(idToken, federationType, signUpNote);
}

// Makes no readiness check here, since RunCall does it when the call's turn comes.
void BackendClient::AuthorizeFederationQueued(const std::string& idToken, const std::string& federationType,
                                              const std::string& signUpNote, BackendCallback callback) {
    Enqueue(
        [this, idToken, federationType, signUpNote] { return SignIn(idToken, federationType, signUpNote); },
        std::move(callback));
}

// Tells only that a record exists; its content is not read.
bool BackendClient::HasGuestInfo() const {
    return engine::DeviceStore::HasKey(kGuestInfoKey);
}
// Removes the record on the device but leaves gamerId_ as it is, so the current session goes on.
void BackendClient::DeleteGuestInfo() {
    engine::DeviceStore::DeleteKey(kGuestInfoKey);
}

void BackendClient::GetLatestVersionAsync(BackendCallback callback) {
    // The server is asked at once, but the answer is held until a poll, so the callback does not
    // run inside this call.
    Hold(std::move(callback), IsInitialized() ? server_->LatestVersion() : NotReady());
}

namespace {
BackendResult NotSignedIn() {
    return BackendResult::Error(401, BackendError::kUnauthorized, "not signed in");
}
}  // namespace

BackendResult BackendClient::Insert(const std::string& table, const BackendParams& params) {
    if (!IsInitialized()) return NotReady();
    if (!IsSignedIn()) return NotSignedIn();
    return server_->InsertRow(gamerId_, table, params);
}

void BackendClient::InsertQueued(const std::string& table, const BackendParams& params,
                                 BackendCallback callback) {
    // Table and parameters are captured by copy because the caller's may be gone when the call
    // runs. Sign-in is checked then too, so one queued earlier counts.
    Enqueue([this, table, params] { return Insert(table, params); }, std::move(callback));
}

BackendResult BackendClient::GetMyData(const std::string& table, const BackendParams& where, int limit) {
    if (!IsInitialized()) return NotReady();
    if (!IsSignedIn()) return NotSignedIn();
    return server_->ReadOwnRows(gamerId_, table, where, limit);
}

void BackendClient::GetMyDataQueued(const std::string& table, const BackendParams& where, int limit,
                                    BackendCallback callback) {
    Enqueue([this, table, where, limit] { return GetMyData(table, where, limit); }, std::move(callback));
}

BackendResult BackendClient::Update(const std::string& table, const std::string& inDate,
                                    const BackendParams& params) {
    if (!IsInitialized()) return NotReady();
    if (!IsSignedIn()) return NotSignedIn();
    return server_->UpdateRow(gamerId_, table, inDate, params);
}

BackendResult BackendClient::CheckPurchaseGranted(const std::string& transactionId) {
    if (!IsInitialized()) return NotReady();
    if (!IsSignedIn()) return NotSignedIn();
    return server_->PurchaseGranted(transactionId);
}

void BackendClient::UpdateQueued(const std::string& table, const std::string& inDate,
                                 const BackendParams& params, BackendCallback callback,
                                 const std::string& note) {
    // Recorded before it is queued, so the save outlasts a run that ends before it is sent.
    // Without a signed-in member there is no id to file it under, and 0 marks an update without a
    // copy.
    int64_t kept = IsSignedIn() && !shutDown_ ? outbox_.Add(gamerId_, table, inDate, params, note) : 0;
    Enqueue([this, table, inDate, params] { return Update(table, inDate, params); }, std::move(callback));
    queue_.back().outboxId = kept;
    queue_.back().outboxGamer = gamerId_;
    queue_.back().update = true;
}

BackendResult BackendClient::GetNotices(int count) {
    if (!IsInitialized()) return NotReady();
    return server_->Notices(count);
}

void BackendClient::GetNoticesQueued(int count, BackendCallback callback) {
    Enqueue([this, count] { return GetNotices(count); }, std::move(callback));
}

void BackendClient::UpdateRankingQueued(const std::string& rankingId, const std::string& table,
                                        const std::string& inDate, const BackendParams& params,
                                        BackendCallback callback) {
    // Ranking updates get no outbox entry, so one still queued after the shutdown drain is lost.
    // The call checks only the sign-in, as RunCall has already checked readiness.
    Enqueue(
        [this, rankingId, table, inDate, params] {
            if (!IsSignedIn()) return NotSignedIn();
            return server_->UpdateRanking(gamerId_, rankingId, table, inDate, params);
        },
        std::move(callback));
}

// Needs no signed-in member, unlike GetMyRank, which looks up the member's own id.
BackendResult BackendClient::GetRankList(const std::string& rankingId, int limit) {
    if (!IsInitialized()) return NotReady();
    return server_->RankList(rankingId, limit);
}

BackendResult BackendClient::GetMyRank(const std::string& rankingId) {
    if (!IsInitialized()) return NotReady();
    if (!IsSignedIn()) return NotSignedIn();
    return server_->MyRank(gamerId_, rankingId);
}

BackendResult BackendClient::CheckNicknameDuplication(const std::string& nickname) {
    if (!IsInitialized()) return NotReady();
    return server_->CheckNickname(nickname);
}

void BackendClient::CreateNicknameQueued(const std::string& nickname, BackendCallback callback) {
    Enqueue(
        [this, nickname] {
            // Checked when the call runs, so the nickname goes to whoever is signed in at that
            // moment.
            if (!IsSignedIn()) return NotSignedIn();
            return server_->CreateNickname(gamerId_, nickname);
        },
        std::move(callback));
}

}  // namespace platform
