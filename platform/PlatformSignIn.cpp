#include "platform/PlatformSignIn.h"

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/SecureRandom.h"

namespace platform {

namespace {
constexpr const char* kSubjectKey = "PlatformAccountSubject";
constexpr const char* kSecretKey = "PlatformAccountSecret";
constexpr const char* kSignedInKey = "PlatformSignedIn";
}  // namespace

void PlatformSignIn::Initialize() {
    initialized_ = true;
    if (debugLog_) engine::Log::Info("platform sign-in: initialised");
}

bool PlatformSignIn::IsAuthenticated() const {
    return engine::DeviceStore::GetInt(kSignedInKey, 0) == 1 && engine::DeviceStore::HasKey(kSubjectKey) &&
           engine::DeviceStore::HasKey(kSecretKey);
}

// The platform's sign-in dialog, simulated: the first sign-in on a device makes its account.
void PlatformSignIn::Authenticate(std::function<void(bool)> done) {
    bool refuse = refuse_ || !initialized_;
    pending_.push_back([this, refuse, done = std::move(done)] {
        if (!refuse) {
            if (!engine::DeviceStore::HasKey(kSubjectKey) || !engine::DeviceStore::HasKey(kSecretKey)) {
                engine::DeviceStore::SetString(kSubjectKey, "p" + SecureRandom::Hex(12));
                engine::DeviceStore::SetString(kSecretKey, SecureRandom::Hex(16));
            }
            engine::DeviceStore::SetInt(kSignedInKey, 1);
        }
        if (debugLog_) engine::Log::Info(refuse ? "platform sign-in: refused" : "platform sign-in: signed in");
        if (done) done(!refuse);
    });
}

std::optional<std::string> PlatformSignIn::GetIdToken() const {
    if (!IsAuthenticated() || !config_.requestIdToken) return std::nullopt;
    return engine::DeviceStore::GetString(kSubjectKey) + "." + engine::DeviceStore::GetString(kSecretKey);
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
