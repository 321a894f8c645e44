// The game's client of the backend service that keeps the player's progress. At launch it sets up the
// platform sign-in, initialises the backend, asks for the latest app version (a newer one raises
// `isUpdateRequired`, which the loading scene shows as its go-to-store popup), signs the player in by
// federation with the platform's id token, makes sure the player's "User" row exists, reads it into
// `UserData` and raises `isLoginSuccess`, which the loading scene waits for. It also loads the latest five
// notices and polls the backend once per frame, so that every server answer is handled on the main thread. It
// lives for the whole run: the hub and the battle read its `inDate`, `nickName` and `rankingId` long after
// the loading scene is gone.
//
// A sign-in or load that fails is not left hanging: the failure is logged, `failureTerm` names the line
// the loading screen shows, and the failed step is tried again after a growing pause (1 s, 2 s, 4 s ... up
// to 30 s) until it goes through. What trying again cannot mend stops the start with its own line, naming
// what is wrong (`failureDetail`): a database file that is damaged, a full disk, or a row the game cannot
// read (the column). When the account kept on this device could not be restored, `isAccountLost` holds
// the sign-in until the player agrees to start with a new account (`ContinueWithNewAccount`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/UserDataTable.h"
#include "platform/BackendResult.h"

class BackEndManager : public MonoSingleton<BackEndManager> {
public:
    bool isLoginSuccess = false;
    std::string inDate;
    std::string rankingId;
    std::string nickName;
    std::string defaultNickName = "Guest";
    std::string devDeviceId;
    UserDataTable userRawData;
    bool isNewAccount = false;
    std::optional<platform::BackendResult> bro_Announcement;

    // Set when the server announces a newer app version: the player must update, the hub never loads.
    bool isUpdateRequired = false;
    // Set at launch on the configured developer device: the loading scene then shows its developer tools.
    bool isDeveloperMode = false;
    // The localization term of the last failure shown on the loading screen; empty while all is well.
    std::string failureTerm;
    // What the failure line names ({0} of its text): the damaged or full file, the unreadable column.
    std::string failureDetail;
    // What the start got past with device.sqlite3 and the player is told once on the loading screen (a
    // term and the file it names): the file was damaged and replaced, or it cannot be written.
    std::string deviceNoticeTerm;
    std::string deviceNoticeDetail;
    // The device's platform account could not be restored: no new account is made before the player says so.
    bool isAccountLost = false;
    // Pause before the next try of a failed sign-in or load.
    float retryDelay = 1.f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateCheck();
    void PlatformLogin();
    std::optional<std::string> GetTokens();
    void OnSocialAuthenticated(bool success);
    void FederationLogin(const std::optional<std::string>& token);
    void OnFederationLogin(const platform::BackendResult& result);
    void CreateUserRow();
    void OnUserRowCreated(const platform::BackendResult& result);
    void LoadUserData();
    void ImportUserData(const platform::BackendResult& result);
    bool ApplyRawDataToUserData();
    void InitiateServerData();
    void ShowGoStorePopup();
    void LoadAnnouncement();
    void OnAnnouncementLoaded(const platform::BackendResult& result);
    void DeleteGuestAccount_T();
    // The loading screen's answer to a lost account: sign in with a new one.
    void ContinueWithNewAccount();

    // The ranking by highest stage (BackEndRanking.cpp): queues the record's maxStage as the player's
    // score, and reads the player's place as a percentage of all ranked players (blocking); none when the
    // read fails or the player has no entry yet.
    void UpdateRankingData_MaxStage();
    std::optional<float> GetMyRankingData_MaxStage();

    // Versions of two to four dot-separated non-negative integers; none when the text is not one.
    static std::optional<std::vector<int>> ParseVersion(const std::string& text);
    // Component by component from the left; a missing component counts lower than a present one.
    static int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);

private:
    void Fail(const std::string& term, const std::string& logLine, void (BackEndManager::*retry)());
    void RetrySignIn();
    // A failure that trying again cannot mend: its line and what it names stay on the loading screen.
    void Stop(const std::string& term, const std::string& detail, const std::string& logLine);
    // Stops on a storage answer (damaged file, full disk) of the file at `path`; false for other answers.
    bool StopOnStorageProblem(const platform::BackendResult& result, const std::string& path);
    bool ApplyRawDataToUserData(std::string& badColumn);
    // While a start-up call waits for a damaged or full database file, the loading screen says so; the
    // line goes once the call goes through.
    void ShowQueueStall();

    bool launched_ = false;
    bool announcementAsked_ = false;
    float nextRetryDelay_ = 1.f;
    bool newAccountAccepted_ = false;
    bool signInHeld_ = false;
    bool stopped_ = false;
    bool stalled_ = false;
};
