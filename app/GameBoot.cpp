#include "app/GameBoot.h"

#include <filesystem>
#include <memory>

#include "core/DesignData.h"
#include "core/DesignDataError.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace {
std::unique_ptr<platform::Platform> gPlatform;
}

bool GameBoot::Open(const std::string& dataDir, std::string& error, const std::string& gameDataDir) {
    engine::Paths::SetAppName(GAME_SHORT_NAME);
    std::filesystem::path data = gameDataDir.empty() ? std::filesystem::path(engine::Paths::DataDir()) : std::filesystem::path(gameDataDir);
    std::optional<platform::Settings> settings = platform::Settings::Load((data / "settings.json").string(), error);
    if (!settings) return false;
    try {
        DesignData::LoadAndInstall(data / "tables");
    } catch (const DesignDataError& e) {
        error = e.what();
        return false;
    }
    auto p = std::make_unique<platform::Platform>();
    if (!p->Open(dataDir, *settings, error)) return false;
    gPlatform = std::move(p);
    platform::Platform::SetCurrent(gPlatform.get());
    return true;
}

void GameBoot::Close() {
    if (!gPlatform) return;
    gPlatform->Close();
    platform::Platform::SetCurrent(nullptr);
    gPlatform.reset();
}

bool GameBoot::IsOpen() { return gPlatform != nullptr; }
