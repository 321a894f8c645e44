// The phone platform's game-services sign-in, as a local platform account kept on the device. The first
// Authenticate makes the account (a subject and a secret held in the device store) and marks it signed in;
// later runs find the local user already authenticated. GetIdToken gives the token that the backend's
// federation sign-in checks. The answer of Authenticate reaches its callback only in Tick, never inside
// the call itself.
//
// An account entry of the device store that is not a usable text (a number, an empty text) counts as
// missing: the store's warning names the file and the key. When the device had an account that can no
// longer be used (the store was damaged beyond its previous copy, or an account entry is unusable),
// `accountLost` says so from Initialize on, so that the start-up screen tells the player before a new
// account is made in its place. A store that has lost the account while its previous copy holds it is
// restored from the copy first (GuardAccount), so a new account only ever comes from the player's choice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PlatformSignInConfig {
    bool requestServerAuthCode = false;
    bool forceRefreshAuthCode = false;
    bool requestEmail = false;
    bool requestIdToken = false;
};

class PlatformSignIn {
public:
    void Configure(const PlatformSignInConfig& config) { config_ = config; }
    // Looks at the account kept on the device (see accountLost).
    void Initialize();
    void SetDebugLog(bool on) { debugLog_ = on; }
    // Makes this the device's social sign-in.
    void Activate() { active_ = true; }
    bool IsActive() const { return active_; }

    // Whether the local user is signed in (kept across runs in the device store).
    bool IsAuthenticated() const;
    // Asks the platform to sign the user in; `done(true)` on success. The answer comes in a later Tick.
    void Authenticate(std::function<void(bool)> done);
    // The id token of the signed-in account ("<subject>.<secret>"), or none when not signed in or when the
    // configuration does not ask for id tokens.
    std::optional<std::string> GetIdToken() const;

    // Whether this device's account was lost: the device store could not be restored, or an account entry
    // is there but unusable. Stays true for the run, also after Authenticate made a new account.
    bool accountLost() const { return accountLost_; }

    // Delivers pending answers. Called once per frame.
    void Tick();

    // Tests and the developer tools: make the next Authenticate refuse (the user cancels the dialog).
    void SetRefuseSignIn(bool refuse) { refuse_ = refuse; }
    // Forgets the local account (sign-out and a new account on the next Authenticate).
    static void ForgetAccount();
    // Holds the device store to the account's keys (DeviceStore::Guard): a store that has lost them while
    // its previous copy holds them comes back from the copy. The app calls it before opening the store;
    // Initialize calls it too.
    static void GuardAccount();

private:
    PlatformSignInConfig config_;
    bool initialized_ = false;
    bool debugLog_ = false;
    bool active_ = false;
    bool refuse_ = false;
    bool accountLost_ = false;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
