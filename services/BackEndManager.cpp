#include "services/BackEndManager.h"

#include <algorithm>
#include <charconv>

#include "core/DesignData.h"
#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/UserTableSchema.h"

using namespace engine;

namespace {
const char* kFederationType = "platform";
constexpr float kMaxRetryDelay = 30.f;

// The loading screen's line for a storage answer of the server: a damaged file, a full disk, a file that
// cannot be written; "" for any other answer.
std::string StorageTerm(const std::string& code) {
    if (code == platform::BackendError::kStorageDamaged) return "warning_storagedamaged";
    if (code == platform::BackendError::kStorageFull) return "warning_storagefull";
    if (code == platform::BackendError::kStorageReadOnly) return "warning_storagereadonly";
    return "";
}
}  // namespace

void BackEndManager::Awake() {
    // One client for the whole run: it and the player record outlive the loading scene.
    DontDestroyOnLoad(gameObject());
    if (platform::Platform::HasCurrent()) {
        const platform::Settings& s = platform::Platform::Current().settings();
        rankingId = s.rankingId;
        devDeviceId = s.devDeviceId;
    }
    nickName = defaultNickName;
    nextRetryDelay_ = retryDelay;
}

void BackEndManager::Start() {
    if (launched_ || !platform::Platform::HasCurrent()) return;
    launched_ = true;
    platform::Platform& p = platform::Platform::Current();

    platform::PlatformSignInConfig config;
    config.requestServerAuthCode = true;
    config.forceRefreshAuthCode = false;
    config.requestEmail = true;
    config.requestIdToken = true;
    p.signIn().Configure(config);
    p.signIn().Initialize();
    p.signIn().SetDebugLog(false);
    p.signIn().Activate();

    isAccountLost = p.signIn().accountLost();
    switch (p.deviceNotice().kind) {
        case platform::Platform::DeviceNotice::Kind::Replaced:
            deviceNoticeTerm = "warning_devicereplaced";
            deviceNoticeDetail = p.deviceNotice().aside;
            break;
        case platform::Platform::DeviceNotice::Kind::ReadOnly:
            deviceNoticeTerm = "warning_devicereadonly";
            deviceNoticeDetail = p.deviceDatabasePath();
            break;
        default:
            break;
    }
    // Saves kept on the device from an earlier run are sent right after the sign-in; their answers come here.
    p.backend().SetResendHandler(&UserData::OnSaveAnswered);

    platform::BackendResult init =
        p.backend().IsInitialized() ? platform::BackendResult::Ok() : p.backend().Initialize(true);
    const platform::BackendResult& device = p.deviceStorageProblem();
    if (!device.IsSuccess()) {
        // Without the device database the saves' outbox and the purchase ledger are gone: go no further.
        if (!StopOnStorageProblem(device, p.deviceDatabasePath()))
            Stop("warning_storagefail", p.deviceDatabasePath(), device.GetMessage());
    } else if (init.IsSuccess()) {
        UpdateCheck();
        PlatformLogin();
    } else if (!StopOnStorageProblem(init, p.backend().databasePath())) {
        Fail("scene_loading_loginfail", "backend initialisation failed: " + init.ToString(), nullptr);
    }

    // Developer mode: only on the configured developer device; the shipped settings name none. The
    // device's id is made on the first start (so a developer finds it in device.json) and never logged.
    std::string deviceId = platform::Device::UniqueId();
    if (!devDeviceId.empty() && deviceId == devDeviceId) {
        isDeveloperMode = true;
        Log::Info("/ ********** DEV ACCOUNT ACTIVATED ***************** /");
    }
}

void BackEndManager::Update() {
    if (!platform::Platform::HasCurrent()) return;
    platform::Platform::Current().backend().Poll();
    ShowQueueStall();
}

void BackEndManager::ShowQueueStall() {
    if (isLoginSuccess || stopped_) return;
    platform::BackendClient& backend = platform::Platform::Current().backend();
    const std::optional<platform::BackendResult>& stall = backend.headFailure();
    const std::string code = stall ? stall->GetErrorCode() : "";
    if (!StorageTerm(code).empty()) {
        if (!stalled_) Log::Error("the start-up waits for the server's storage: " + stall->GetMessage());
        stalled_ = true;
        failureTerm = StorageTerm(code);
        failureDetail = backend.databasePath();
    } else if (stalled_) {
        stalled_ = false;
        failureTerm.clear();
        failureDetail.clear();
    }
}

// ---- version -----------------------------------------------------------------------------------------

std::optional<std::vector<int>> BackEndManager::ParseVersion(const std::string& text) {
    std::vector<int> parts;
    size_t pos = 0;
    while (true) {
        size_t dot = text.find('.', pos);
        std::string piece = text.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (dot == std::string::npos) break;
        pos = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

int BackEndManager::CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void BackEndManager::UpdateCheck() {
    std::string installedText = platform::Device::AppVersion();
    std::optional<std::vector<int>> installed = ParseVersion(installedText);
    Log::Info("clientVersion: " + installedText);
    platform::Platform::Current().backend().GetLatestVersionAsync([this, installed](
                                                                      const platform::BackendResult& r) {
        if (!r.IsSuccess()) {
            Log::Error("버전 정보를 조회하는데 실패하였습니다.\n" + r.ToString());
            return;
        }
        const nlohmann::json& body = r.GetJson();
        std::string serverText =
            body.contains("version") && body["version"].is_string() ? body["version"].get<std::string>() : "";
        std::optional<std::vector<int>> server = ParseVersion(serverText);
        if (!server) return;
        if (!installed) {
            Log::Error("클라이언트 버전 정보가 null 입니다.");
            return;
        }
        if (CompareVersions(*server, *installed) > 0) ShowGoStorePopup();
    });
}

void BackEndManager::ShowGoStorePopup() {
    isUpdateRequired = true;
}

// ---- sign-in -----------------------------------------------------------------------------------------

void BackEndManager::PlatformLogin() {
    platform::PlatformSignIn& signIn = platform::Platform::Current().signIn();
    if (isAccountLost && !newAccountAccepted_ && !signIn.IsAuthenticated()) {
        // A new account would take the lost one's place for good: the player decides first.
        signInHeld_ = true;
        Log::Warning(
            "the platform account kept on this device could not be restored; waiting for the player");
        return;
    }
    if (signIn.IsAuthenticated()) {
        platform::BackendResult r = platform::Platform::Current().backend().AuthorizeFederation(
            GetTokens().value_or(""), kFederationType, kFederationType);
        OnFederationLogin(r);
        return;
    }
    signIn.Authenticate([this](bool ok) { OnSocialAuthenticated(ok); });
}

std::optional<std::string> BackEndManager::GetTokens() {
    platform::PlatformSignIn& signIn = platform::Platform::Current().signIn();
    if (signIn.IsAuthenticated()) return signIn.GetIdToken();
    Log::Info("접속되어 있지 않습니다. authenticated :  fail");
    return std::nullopt;
}

void BackEndManager::OnSocialAuthenticated(bool success) {
    if (!success) {
        Fail("scene_loading_loginfail", "Login failed for some reason", &BackEndManager::RetrySignIn);
        return;
    }
    FederationLogin(GetTokens());
}

void BackEndManager::FederationLogin(const std::optional<std::string>& token) {
    platform::Platform::Current().backend().AuthorizeFederationQueued(
        token.value_or(""), kFederationType, "플랫폼 계정으로 가입함",
        [this](const platform::BackendResult& r) { OnFederationLogin(r); });
}

void BackEndManager::OnFederationLogin(const platform::BackendResult& result) {
    // The server's file is damaged or cannot be written (its accounts table, say): trying again will not
    // mend it, and "Sign-in failed" would not tell the player which file or what is wrong.
    if (result.IsLasting() &&
        StopOnStorageProblem(result, platform::Platform::Current().backend().databasePath()))
        return;
    if (!result.IsSuccess()) {
        Fail("scene_loading_loginfail", result.GetStatusCode() + result.GetErrorCode() + result.GetMessage(),
             &BackEndManager::RetrySignIn);
        // A full disk may clear: the sign-in is tried again, and meanwhile the line names the file.
        if (result.GetErrorCode() == platform::BackendError::kStorageFull) {
            failureTerm = "warning_storagefull";
            failureDetail = platform::Platform::Current().backend().databasePath();
        }
        return;
    }
    nextRetryDelay_ = retryDelay;
    if (result.GetStatusCode() == "201")
        CreateUserRow();
    else
        LoadUserData();
    LoadAnnouncement();
}

void BackEndManager::RetrySignIn() {
    PlatformLogin();
}

void BackEndManager::ContinueWithNewAccount() {
    newAccountAccepted_ = true;
    if (!signInHeld_) return;
    signInHeld_ = false;
    PlatformLogin();
}

void BackEndManager::Stop(const std::string& term, const std::string& detail, const std::string& logLine) {
    Log::Error(logLine);
    stopped_ = true;
    failureTerm = term;
    failureDetail = detail;
}

bool BackEndManager::StopOnStorageProblem(const platform::BackendResult& result, const std::string& path) {
    const std::string term = StorageTerm(result.GetErrorCode());
    if (term.empty()) return false;
    Stop(term, path, result.GetMessage());
    return true;
}

void BackEndManager::Fail(const std::string& term, const std::string& logLine,
                          void (BackEndManager::*retry)()) {
    Log::Error(logLine);
    failureTerm = term;
    failureDetail.clear();
    if (!retry) return;
    float delay = nextRetryDelay_;
    nextRetryDelay_ = std::min(kMaxRetryDelay, nextRetryDelay_ * 2);
    Invoke(
        "Retry", [this, retry] { (this->*retry)(); }, delay);
}

// ---- the player's row --------------------------------------------------------------------------------

void BackEndManager::CreateUserRow() {
    isNewAccount = true;
    platform::Platform::Current().backend().InsertQueued(
        "User", {}, [this](const platform::BackendResult& r) { OnUserRowCreated(r); });
}

void BackEndManager::OnUserRowCreated(const platform::BackendResult& result) {
    // 409: the row is already there (an earlier insert went through); reading it is all that is left.
    if (!result.IsSuccess() && result.statusCode() != 409) {
        Fail("scene_loading_dataloadfail", "the player's row could not be created: " + result.ToString(),
             &BackEndManager::CreateUserRow);
        return;
    }
    Log::Info("Success Create New Account!!");
    LoadUserData();
}

void BackEndManager::LoadUserData() {
    platform::Platform::Current().backend().GetMyDataQueued(
        "User", {}, 1, [this](const platform::BackendResult& r) { ImportUserData(r); });
}

void BackEndManager::ImportUserData(const platform::BackendResult& result) {
    if (!result.IsSuccess()) {
        Fail("scene_loading_dataloadfail", "the player's row could not be read: " + result.ToString(),
             &BackEndManager::LoadUserData);
        return;
    }
    const nlohmann::json& body = result.GetJson();
    const nlohmann::json* rows = body.contains("rows") && body["rows"].is_array() ? &body["rows"] : nullptr;
    if (!rows || rows->empty()) {
        // Signed in but without a row (an insert of an earlier run failed): make it now.
        CreateUserRow();
        return;
    }
    // A row that does not read will not read better on the next try: its column is named on screen.
    UserDataTable raw;
    std::string rowInDate, error, column;
    if (!raw.ReadServerRow((*rows)[0], rowInDate, error, &column)) {
        Stop("warning_rowunreadable", column, "the player's row does not read: " + error);
        return;
    }
    // A value the game could never have written (a level outside its table, a count below 0, a time its
    // reader refuses) is named on screen the same way: the server refuses such values, so it was put there
    // around it.
    for (const platform::UserTableSchema::Column& c : platform::UserTableSchema::Columns()) {
        const nlohmann::json& row = (*rows)[0];
        const char* tag = c.IsNumber() ? "N" : "S";
        if (!row.contains(c.name) || !row[c.name].is_object() || !row[c.name].contains(tag) ||
            !row[c.name][tag].is_string())
            continue;
        std::string why;
        if (!platform::UserTableSchema::CheckStoredText(
                c, row[c.name][tag].get<std::string>(), why,
                platform::Platform::Current().backend().rowLimits())) {
            Stop("warning_rowunreadable", c.name,
                 "the player's row holds a value the game cannot use: " + why);
            return;
        }
    }
    userRawData = raw;
    inDate = rowInDate;
    Log::Info("/ ********** Data Import From Server Complete ***************** /");
    if (!ApplyRawDataToUserData(column)) return;
    Log::Info("/ ********** Data Save To Game Data Complete ***************** /");
    nickName = userRawData.NickName.empty() ? defaultNickName : userRawData.NickName;
    if (isNewAccount) InitiateServerData();
    failureTerm.clear();
    failureDetail.clear();
    isLoginSuccess = true;
}

bool BackEndManager::ApplyRawDataToUserData() {
    std::string column;
    return ApplyRawDataToUserData(column);
}

bool BackEndManager::ApplyRawDataToUserData(std::string& badColumn) {
    UserData* user = UserData::Instance();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) {
        Fail("scene_loading_dataloadfail", "the player's row could not be applied",
             &BackEndManager::LoadUserData);
        return false;
    }
    std::string error;
    if (!user->CopyFromRaw(userRawData, UserData::TableSizes::Of(*tables), StoredTimeText::Now(), error,
                           &badColumn)) {
        Stop("warning_rowunreadable", badColumn, "the player's row could not be copied: " + error);
        return false;
    }
    user->SetServer(&platform::Platform::Current().backend(), inDate);
    return true;
}

void BackEndManager::InitiateServerData() {
    if (UserData* user = UserData::Instance()) user->UpdateServerData(UserData::NewRowFieldNames());
    Log::Info("/ ********** Data INITIATE COMPLETE ***************** /");
}

// ---- notices and developer tools ---------------------------------------------------------------------

void BackEndManager::LoadAnnouncement() {
    if (announcementAsked_) return;  // one notice list per run
    announcementAsked_ = true;
    platform::Platform::Current().backend().GetNoticesQueued(
        5, [this](const platform::BackendResult& r) { OnAnnouncementLoaded(r); });
}

void BackEndManager::OnAnnouncementLoaded(const platform::BackendResult& result) {
    if (result.IsSuccess()) bro_Announcement = result;
}

void BackEndManager::DeleteGuestAccount_T() {
    platform::Platform::Current().backend().DeleteGuestInfo();
    Log::Info("게스트 계정을 지워버렸습니다.");
}
