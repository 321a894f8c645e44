// The outside world of one run of the game, in one place: the backend client, the platform sign-in, the ad
// network, analytics, the store and the deployment settings, all kept under one data folder. The app makes
// one at start-up (Open) and the game reaches it through Platform::Current(); tests make their own over a
// temporary folder. Tick, called once per frame, lets the sign-in, the ads and the store send their answers;
// the backend answers in its own Poll, which the game's server client calls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/BackendClient.h"
#include "platform/PlatformSignIn.h"
#include "platform/Settings.h"
#include "platform/Store.h"

namespace platform {

class Platform {
public:
    // Opens every service under `dataDir` (created when missing): backend.sqlite3 for the server,
    // device.sqlite3 for analytics, the store ledger and the outbox of unsent saves. Returns false with
    // `error` set when the folder cannot be made. A device database that cannot be used (damaged, the
    // disk full) does not stop the start: `deviceStorageProblem` tells it, so that the start-up screen
    // can say so. The device store itself is opened by the app.
    // `rowLimits`: the ends of the game's tables, which the server holds the player's row to.
    bool Open(const std::string& dataDir, const Settings& settings, std::string& error,
              const UserTableSchema::Limits& rowLimits = UserTableSchema::Limits{});
    // Drains the backend's send queue and closes everything.
    void Close();
    ~Platform();

    static Platform& Current();
    static bool HasCurrent();
    static void SetCurrent(Platform* platform);

    void Tick(float unscaledDt);

    const std::string& dataDir() const { return dataDir_; }
    const Settings& settings() const { return settings_; }
    BackendClient& backend() { return *backend_; }
    PlatformSignIn& signIn() { return signIn_; }
    AdNetwork& ads() { return *ads_; }
    Analytics& analytics() { return analytics_; }
    Store& store() { return store_; }
    // Why device.sqlite3 could not be opened: 500 storage_damaged, 503 storage_full or 503 unavailable,
    // the message naming the file; success when it opened.
    const BackendResult& deviceStorageProblem() const { return deviceProblem_; }
    // What the start found wrong with device.sqlite3 that it could get past, for the start-up screen to
    // tell once: the file was damaged (it does not open as a database, or a page does not read) and was
    // set aside under `aside` with a new one started in its place, losing the saves not yet sent and the
    // purchases not yet granted that it held; or the file cannot be written, so saves live only in memory
    // until the server has them.
    struct DeviceNotice {
        enum class Kind { None, Replaced, ReadOnly };
        Kind kind = Kind::None;
        std::string aside;
    };
    const DeviceNotice& deviceNotice() const { return deviceNotice_; }
    // Tests: a non-zero SQLite result code makes the start's write check of device.sqlite3 fail so (a
    // read-only file, say).
    static void SetDeviceWriteFault(std::function<int()> fault);
    std::string deviceDatabasePath() const { return dataDir_ + "/device.sqlite3"; }

private:
    std::string dataDir_;
    Settings settings_;
    std::unique_ptr<BackendClient> backend_;
    PlatformSignIn signIn_;
    std::unique_ptr<AdNetwork> ads_;
    Analytics analytics_;
    Store store_;
    BackendResult deviceProblem_ = BackendResult::Ok();
    DeviceNotice deviceNotice_;
};

}  // namespace platform
