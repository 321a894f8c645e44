/*
 * Brings up what the scenes rely on, each step feeding the next: settings, then design tables,
 * then the limits taken from those tables, then the platform opened with both. The first step that
 * fails ends the start with a message in `error`. The opened platform is held here and published
 * as the current one until Close.
 */
#include "app/GameBoot.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/DesignData.h"
#include "core/DesignDataError.h"
#include "core/DesignLimits.h"
#include "core/DesignTables.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace {
// Owns the platform; non-null exactly while the game counts as open.
std::unique_ptr<platform::Platform> gPlatform;
}

bool GameBoot::Open(const std::string& dataDir, std::string& error, const std::string& gameDataDir) {
    engine::Paths::SetAppName(GAME_SHORT_NAME);
    std::filesystem::path data = gameDataDir.empty() ? std::filesystem::path(engine::Paths::DataDir())
                                                     : std::filesystem::path(gameDataDir);
    std::optional<platform::Settings> settings =
        platform::Settings::Load((data / "settings.json").string(), error);
    if (!settings) return false;
    try {
        DesignData::LoadAndInstall(data / "tables");
    } catch (const DesignDataError& e) {
        error = e.what();
        return false;
    }
    // The server holds the player's row to the ends of these tables.
    platform::UserTableSchema::Limits limits;
    if (std::shared_ptr<const DesignTables> tables = DesignData::Installed()) {
        const DesignLimits d;
        // The lower of the two bounds holds: a limit of 100 with a table of 80 rows would give 80.
        limits.maxUserLevel =
            std::min<int64_t>(d.maxUserLevel, int64_t(tables->userLevelTable.dataArray.size()));
        limits.maxCharacterLevel = d.maxCharacterLevel;
        limits.maxStage = int64_t(d.maxStage) + 1;  // clearing the last stage raises maxStage past it
        limits.maxQuestStep = int64_t(tables->questTable.dataArray.size());
        limits.maxArtifactBookLevel = int64_t(tables->artifactBookLevelTable.dataArray.size());
        limits.maxSkillBookLevel = int64_t(tables->skillBookLevelTable.dataArray.size());
        limits.maxTipBookLevel = int64_t(tables->tipBookLevelTable.dataArray.size());
    }
    auto p = std::make_unique<platform::Platform>();
    // Opened through a local pointer, so a failed open destroys the new platform and leaves
    // gPlatform untouched.
    if (!p->Open(dataDir, *settings, error, limits)) return false;
    gPlatform = std::move(p);
    platform::Platform::SetCurrent(gPlatform.get());
    return true;
}

// Does nothing when not open, so a second call is harmless. The platform closes while still
// current, and the current pointer is cleared before the object it points to is destroyed.
void GameBoot::Close() {
    if (!gPlatform) return;
    gPlatform->Close();
    platform::Platform::SetCurrent(nullptr);
    gPlatform.reset();
}

bool GameBoot::IsOpen() {
    return gPlatform != nullptr;
}
