// Lets the current Platform send its answers once per frame: the engine module ticks the sign-in, the ads
// (in real time, so an ad's countdown runs while the game's time is stopped) and the store after the
// frame's LateUpdate. The app adds it with Engine::Current().Module<PlatformModule>().
#pragma once

#include "engine/core/Engine.h"

namespace platform {

class PlatformModule : public engine::EngineModule {
public:
    void LateFrame() override;
};

}  // namespace platform
