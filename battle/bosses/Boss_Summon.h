// The summoning boss: near the player its area grows for 5 s, then shrinks back while ten ordinary
// monsters of the first kind appear 2 units around the goal (the spawner's cap does not hold them back).
#pragma once

#include "battle/bosses/BossPattern.h"
#include "engine/core/Engine.h"

class SpawnManager;

class Boss_Summon : public BossPattern {
public:
    engine::Ref<engine::GameObject> Image_Dodge;
    engine::Template SummonEffect;
    engine::Ref<SpawnManager> spawnManager;

    void Awake() override;
    // Ten monsters around the goal (fewer when the spawner has no monster template); returns how many.
    int SummonRing();

protected:
    engine::Routine PatternLoop() override;
};
