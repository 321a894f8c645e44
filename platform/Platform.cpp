#include "platform/Platform.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <filesystem>

#include "engine/util/Log.h"
#include "platform/SqliteDb.h"

namespace platform {

namespace {
Platform* current = nullptr;

std::function<int()>& DeviceWriteFault() {
    static std::function<int()> fault;
    return fault;
}

// Whether the device database at `path` is whole and can be written: it opens, its pages read (a quick
// check) and a write goes through (rolled back). None for a new or sound file.
StorageProblem::Kind CheckDevice(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return StorageProblem::Kind::None;
    SqliteDb probe;
    std::string detail;
    if (!probe.Open(path, detail)) return probe.openProblem();
    {
        auto check = probe.Prepare("PRAGMA quick_check");
        int rc = check.Step();
        if (rc != SQLITE_ROW)
            return probe.ProblemOf(rc) == StorageProblem::Kind::None ? StorageProblem::Kind::Other
                                                                     : probe.ProblemOf(rc);
        if (check.ColumnText(0) != "ok") return StorageProblem::Kind::Damaged;
    }
    int rc = probe.Exec(
        "SAVEPOINT device_check; CREATE TABLE device_write_check (x); ROLLBACK TO device_check;"
        " RELEASE device_check");
    if (rc == SQLITE_OK && DeviceWriteFault()) rc = DeviceWriteFault()();
    return rc == SQLITE_OK ? StorageProblem::Kind::None : probe.ProblemOf(rc);
}

// Moves a damaged database and its journal files out of the way: "<path>.corrupt-<time>" (and its
// "-wal", "-shm", "-journal"). The name set aside, or "" when it could not be moved.
std::string SetAsideDatabase(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n)
        aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("the damaged " + path + " could not be set aside: " + ec.message());
        return "";
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored))
            std::filesystem::rename(path + suffix, aside + suffix, ignored);
    }
    return aside;
}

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
    CloseFolderToOthers(dataDir);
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
    deviceNotice_ = {};
    // A damaged device database holds nothing the game cannot do without (the progress is the server's):
    // it is set aside and a new one started, and the start-up screen says what went with it. One that
    // cannot be written is used as it is, and said so too.
    const StorageProblem::Kind found = CheckDevice(devicePath);
    if (found == StorageProblem::Kind::Damaged) {
        std::string aside = SetAsideDatabase(devicePath);
        if (!aside.empty()) {
            engine::Log::Error(
                "device database: " + devicePath + " is damaged; set aside as " + aside +
                " and started anew (saves not yet sent and purchases not yet granted in it are lost)");
            deviceNotice_ = {DeviceNotice::Kind::Replaced, aside};
        }
    } else if (found == StorageProblem::Kind::ReadOnly) {
        engine::Log::Error("device database: " + devicePath +
                           " cannot be written; saves are kept in memory only until the server has them");
        deviceNotice_ = {DeviceNotice::Kind::ReadOnly, ""};
    }
    if (!analytics_.Open(devicePath) || !store_.Open(devicePath)) {
        // The game still starts, far enough for its first screen to tell the player what is wrong.
        analytics_.Close();
        store_.Close();
        deviceProblem_ = DeviceProblem(devicePath);
        engine::Log::Error(deviceProblem_.GetMessage());
    }
    return true;
}

void Platform::SetDeviceWriteFault(std::function<int()> fault) {
    DeviceWriteFault() = std::move(fault);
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
