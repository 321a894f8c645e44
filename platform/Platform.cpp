#include "platform/Platform.h"

#include <cassert>

#include "platform/SqliteDb.h"

namespace platform {

namespace {
Platform* current = nullptr;
}

bool Platform::Open(const std::string& dataDir, const Settings& settings, std::string& error) {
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
    backend_ = std::make_unique<BackendClient>(std::move(options));
    ads_ = std::make_unique<AdNetwork>(settings.adUnitId);
    if (!analytics_.Open(devicePath) || !store_.Open(devicePath)) {
        error = "cannot open " + devicePath;
        return false;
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

bool Platform::HasCurrent() { return current != nullptr; }
void Platform::SetCurrent(Platform* platform) { current = platform; }

void Platform::Tick(float unscaledDt) {
    signIn_.Tick();
    if (ads_) ads_->Tick(unscaledDt);
    store_.Tick();
}

}  // namespace platform
