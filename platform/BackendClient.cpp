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

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

BackendClient::BackendClient(BackendOptions options)
    : options_(std::move(options)), server_(std::make_unique<BackendServer>()) {}

BackendClient::~BackendClient() { Shutdown(); }

double BackendClient::Now() const { return options_.clock ? options_.clock() : SteadySeconds(); }

BackendResult BackendClient::Initialize(bool asyncPolling) {
    if (!asyncPolling)
        return BackendResult::Error(400, BackendError::kBadParameter, "answers are only delivered by polling");
    if (server_->IsOpen()) return BackendResult::Ok();
    std::string error;
    if (!server_->Open(options_.databasePath, options_.busyTimeoutMs, error)) {
        engine::Log::Error("backend: " + error);
        switch (server_->openProblem()) {
            case StorageProblem::Kind::Damaged:
                return BackendResult::Error(500, BackendError::kStorageDamaged, error);
            case StorageProblem::Kind::Full:
                return BackendResult::Error(503, BackendError::kStorageFull, error);
            default:
                return BackendResult::Error(503, BackendError::kUnavailable, error);
        }
    }
    if (!options_.rankingId.empty()) {
        BackendResult r = server_->EnsureRanking(options_.rankingId, "User", options_.rankingColumn);
        if (!r.IsSuccess()) {
            server_->Close();
            return r;
        }
    }
    shutDown_ = false;
    return BackendResult::Ok();
}

bool BackendClient::IsInitialized() const { return server_->IsOpen(); }

BackendResult BackendClient::NotReady() const {
    return BackendResult::Error(503, BackendError::kNotInitialized, "the backend is not initialised");
}

// Drains the queue: each call is tried again after its pause until the drain time is spent.
void BackendClient::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (server_->IsOpen()) {
        double deadline = SteadySeconds() + options_.shutdownDrainSeconds;
        while (!queue_.empty()) {
            QueuedCall& head = queue_.front();
            double wait = head.attempts == 0 ? 0 : std::min(options_.retryMaxSeconds,
                                                            options_.retryBaseSeconds * std::pow(2.0, head.attempts - 1));
            if (head.attempts > 0 && SteadySeconds() + wait > deadline) break;
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            BackendResult r = head.run();
            if (r.IsTransient()) {
                ++head.attempts;
                continue;
            }
            queue_.pop_front();
        }
        if (!queue_.empty())
            engine::Log::Error("backend: " + std::to_string(queue_.size()) +
                               " queued calls could not be written before shutdown");
    }
    queue_.clear();
    held_.clear();
    server_->Close();
}

void BackendClient::Enqueue(std::function<BackendResult()> run, BackendCallback callback) {
    queue_.push_back({std::move(run), std::move(callback), 0, 0});
}

void BackendClient::Hold(BackendCallback callback, BackendResult result) {
    held_.push_back({std::move(callback), std::move(result)});
}

bool BackendClient::RunHead(double now) {
    QueuedCall& head = queue_.front();
    if (now < head.notBefore) return false;
    BackendResult r = IsInitialized() ? head.run() : NotReady();
    if (r.IsTransient() && IsInitialized()) {
        // The storage failed: keep the call at the head and try again after a pause that doubles each time.
        ++head.attempts;
        double pause = std::min(options_.retryMaxSeconds, options_.retryBaseSeconds * std::pow(2.0, head.attempts - 1));
        head.notBefore = now + pause;
        engine::Log::Warning("backend: queued call failed (" + r.GetMessage() + "), attempt " +
                             std::to_string(head.attempts) + ", retrying");
        return false;
    }
    Hold(std::move(head.callback), std::move(r));
    queue_.pop_front();
    return true;
}

// Calls queued by the callbacks of this poll wait for the next one, so one poll does a bounded amount of
// work; answers are handed out in the order their calls ran.
void BackendClient::Poll() {
    if (polling_) return;
    polling_ = true;
    size_t runnable = queue_.size();
    double now = Now();
    while (runnable > 0 && !queue_.empty() && RunHead(now)) --runnable;
    std::vector<HeldAnswer> answers;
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
        gamerId_ = id;
        nlohmann::json record{{"gamerId", std::to_string(id)}, {"federation", federationType}};
        engine::DeviceStore::SetString(kGuestInfoKey, record.dump());
    }
    return r;
}

BackendResult BackendClient::AuthorizeFederation(const std::string& idToken, const std::string& federationType,
                                                 const std::string& signUpNote) {
    if (!IsInitialized()) return NotReady();
    return SignIn(idToken, federationType, signUpNote);
}

void BackendClient::AuthorizeFederationQueued(const std::string& idToken, const std::string& federationType,
                                              const std::string& signUpNote, BackendCallback callback) {
    Enqueue([this, idToken, federationType, signUpNote] { return SignIn(idToken, federationType, signUpNote); },
            std::move(callback));
}

bool BackendClient::HasGuestInfo() const { return engine::DeviceStore::HasKey(kGuestInfoKey); }
void BackendClient::DeleteGuestInfo() { engine::DeviceStore::DeleteKey(kGuestInfoKey); }

void BackendClient::GetLatestVersionAsync(BackendCallback callback) {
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

void BackendClient::InsertQueued(const std::string& table, const BackendParams& params, BackendCallback callback) {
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

BackendResult BackendClient::Update(const std::string& table, const std::string& inDate, const BackendParams& params) {
    if (!IsInitialized()) return NotReady();
    if (!IsSignedIn()) return NotSignedIn();
    return server_->UpdateRow(gamerId_, table, inDate, params);
}

void BackendClient::UpdateQueued(const std::string& table, const std::string& inDate, const BackendParams& params,
                                 BackendCallback callback) {
    Enqueue([this, table, inDate, params] { return Update(table, inDate, params); }, std::move(callback));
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
    Enqueue(
        [this, rankingId, table, inDate, params] {
            if (!IsSignedIn()) return NotSignedIn();
            return server_->UpdateRanking(gamerId_, rankingId, table, inDate, params);
        },
        std::move(callback));
}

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
            if (!IsSignedIn()) return NotSignedIn();
            return server_->CreateNickname(gamerId_, nickname);
        },
        std::move(callback));
}

}  // namespace platform
