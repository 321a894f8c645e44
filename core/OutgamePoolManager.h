// The hub scene's one pool: the artifact slots of the hub's artifact lists.
#pragma once

#include "core/MonoSingleton.h"
#include "core/OutgamePool.h"
#include "engine/core/Object.h"

class OutgamePoolManager : public MonoSingleton<OutgamePoolManager> {
public:
    engine::Ref<OutgamePool> ArtifactSlotPool;
};
