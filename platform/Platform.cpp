#include "platform/Platform.h"

#include <cassert>

#include "engine/util/Log.h"
#include "platform/SqliteDb.h"

namespace platform {

namespace {
Platform* current = nullptr;

// What keeps the device database from opening, told as the backend tells its own file's problems.
BackendResult DeviceProblem(const std::string& path) {
    SqliteDb probe;
    std::string detail;
    StorageProblem::Kind kind = StorageProblem::Kind::Other;
    if (!probe.Open(path, detail)) {
        kind = probe.openProblem();
    } else {
        int rc = probe.Exec("SELECT count(*) FROM sqlite_schema");
        kind = probe.ProblemOf(rc);
        detail = probe.ErrorMessage();
        if (kind == StorageProblem::Kind::None) kind = StorageProblem::Kind::Other;
        detail = StorageProblem::Describe(kind, path, detail);
    }
    switch (kind) {
        case StorageProblem::Kind::Damaged:
            return BackendResult::Error(500, BackendError::kStorageDamaged, detail);
        case StorageProblem::Kind::Full:
            return BackendResult::Error(503, BackendError::kStorageFull, detail);
        default:
            return BackendResult::Error(503, BackendError::kUnavailable, detail);
    }
}
}  // namespace

bool Platform::Open(const std::string& dataDir, const Settings& settings, std::string& error,
                    const UserTableSchema::Limits& rowLimits) {
    Close();
    if (!MakeDirectories(dataDir)) {
        error = "cannot create the data folder " + dataDir;
        return false;
    }
    dataDir_ = dataDir;
    settings_ = settings;
    const std::string devicePath = dataDir + "/device.sqlite3";
    BackendOptions options;
    options.databasePath = dataDir + "/backend.sqlite3";
    options.outboxPath = devicePath;
    options.rankingId = settings.rankingId;
    options.rowLimits = rowLimits;
    backend_ = std::make_unique<BackendClient>(std::move(options));
    ads_ = std::make_unique<AdNetwork>(settings.adUnitId);
    deviceProblem_ = BackendResult::Ok();
    if (!analytics_.Open(devicePath) || !store_.Open(devicePath)) {
        // The game still starts, far enough for its first screen to tell the player what is wrong.
        analytics_.Close();
        store_.Close();
        deviceProblem_ = DeviceProblem(devicePath);
        engine::Log::Error(deviceProblem_.GetMessage());
    }
    return true;
}

void Platform::Close() {
    if (backend_) backend_->Shutdown();
    analytics_.Close();
    store_.Close();
}

Platform::~Platform() {
    Close();
    if (current == this) current = nullptr;
}

Platform& Platform::Current() {
    assert(current && "no platform was opened");
    return *current;
}

bool Platform::HasCurrent() {
    return current != nullptr;
}
void Platform::SetCurrent(Platform* platform) {
    current = platform;
}

void Platform::Tick(float unscaledDt) {
    signIn_.Tick();
    if (ads_) ads_->Tick(unscaledDt);
    store_.Tick();
}

}  // namespace platform
