#include "platform/PlatformSignIn.h"

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/SecureRandom.h"

namespace platform {

namespace {
constexpr const char* kSubjectKey = "PlatformAccountSubject";
constexpr const char* kSecretKey = "PlatformAccountSecret";
constexpr const char* kSignedInKey = "PlatformSignedIn";

// An account entry that is a non-empty text; anything else counts as missing (the store warns about
// another type, naming the file and the key).
std::optional<std::string> AccountEntry(const char* key) {
    std::optional<std::string> v = engine::DeviceStore::FindString(key);
    if (v && v->empty()) return std::nullopt;
    return v;
}

bool HasAccount() {
    return AccountEntry(kSubjectKey) && AccountEntry(kSecretKey);
}
}  // namespace

void PlatformSignIn::GuardAccount() {
    engine::DeviceStore::Guard({kSubjectKey, kSecretKey});
}

void PlatformSignIn::Initialize() {
    initialized_ = true;
    GuardAccount();
    const bool unusable = !HasAccount() && (engine::DeviceStore::HasEntry(kSubjectKey) ||
                                            engine::DeviceStore::HasEntry(kSecretKey));
    if (unusable)
        engine::Log::Warning("platform sign-in: the account kept in " + engine::DeviceStore::path() +
                             " cannot be used (" + kSubjectKey + " / " + kSecretKey + ")");
    // A store that had to come back from its previous copy without an account cannot tell whether the
    // damaged file held one: the player decides, as when nothing could be restored.
    const engine::DeviceStore::Recovery recovery = engine::DeviceStore::recovery();
    accountLost_ = unusable || recovery == engine::DeviceStore::Recovery::Lost ||
                   (recovery == engine::DeviceStore::Recovery::Restored && !HasAccount());
    if (debugLog_) engine::Log::Info("platform sign-in: initialised");
}

bool PlatformSignIn::IsAuthenticated() const {
    return engine::DeviceStore::GetInt(kSignedInKey, 0) == 1 && HasAccount();
}

// The platform's sign-in dialog, simulated: the first sign-in on a device makes its account.
void PlatformSignIn::Authenticate(std::function<void(bool)> done) {
    bool refuse = refuse_ || !initialized_;
    pending_.push_back([this, refuse, done = std::move(done)] {
        if (!refuse) {
            if (!HasAccount()) {
                engine::DeviceStore::SetString(kSubjectKey, "p" + SecureRandom::Hex(12));
                engine::DeviceStore::SetString(kSecretKey, SecureRandom::Hex(16));
            }
            engine::DeviceStore::SetInt(kSignedInKey, 1);
        }
        if (debugLog_)
            engine::Log::Info(refuse ? "platform sign-in: refused" : "platform sign-in: signed in");
        if (done) done(!refuse);
    });
}

std::optional<std::string> PlatformSignIn::GetIdToken() const {
    if (!IsAuthenticated() || !config_.requestIdToken) return std::nullopt;
    return *AccountEntry(kSubjectKey) + "." + *AccountEntry(kSecretKey);
}

void PlatformSignIn::Tick() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& f : due) f();
}

void PlatformSignIn::ForgetAccount() {
    engine::DeviceStore::DeleteKey(kSubjectKey);
    engine::DeviceStore::DeleteKey(kSecretKey);
    engine::DeviceStore::DeleteKey(kSignedInKey);
}

}  // namespace platform
