/*
 * Looks the spawner up in Awake, then loops: grow the area, wait, start the shrink, play the
 * effect and sound, and call SummonRing. SummonRing draws its template from the spawner and its
 * centre and parent from the game manager, and tolerates either being absent. A cycle refused by
 * BeginCycle only waits.
 */
#include "battle/bosses/Boss_Summon.h"

#include "battle/bosses/BossPatternRules.h"
#include "battle/monsters/Monster.h"
#include "battle/stage/GameManager.h"
#include "battle/stage/SpawnManager.h"
#include "engine/anim/Tweens.h"
#include "engine/util/Random.h"

using namespace engine;

void Boss_Summon::Awake() {
    BossPattern::Awake();
    spawnManager = SpawnManager::Instance();
}

int Boss_Summon::SummonRing() {
    SpawnManager* spawner = spawnManager.Get();
    GameManager* gm = gameManager.Get();
    if (!spawner || spawner->MonsterObjects.empty() || !spawner->MonsterObjects[0]) return 0;
    // Without a goal the ring forms around the boss itself.
    Vec3 goal = gm && gm->_Goal ? gm->_Goal->transform().position() : transform().position();
    Transform* parent = gm && gm->Monster ? &gm->Monster->transform() : nullptr;
    int made = 0;
    for (int i = 0; i < BossPatternRules::kSummonCount; ++i) {
        GameObject* m = Instantiate(spawner->MonsterObjects[0], parent);
        // A failed copy is skipped and left out of the returned count.
        if (!m) continue;
        if (auto* monster = m->GetComponent<Monster>()) monster->monsterIndex = 0;
        m->transform().SetPosition(BossPatternRules::SummonPosition(goal, Random::InsideUnitSphere()));
        ++made;
    }
    return made;
}

// A near cycle grows the area for 5 s, then starts the shrink, summons and begins the next cycle at once
// (a near cycle then grows the area again while the shrink still runs).
Routine Boss_Summon::PatternLoop() {
    while (Running()) {
        if (!BeginCycle()) {
            co_await WaitSeconds(BossPatternRules::kFarWait);
            continue;
        }
        if (GameObject* area = Image_Dodge.Get())
            Tweens::Scale(area->transform(), 1.5f, 5).SetEase(Ease::Linear);
        // The only suspension in an accepted cycle; without it the loop would never yield.
        co_await WaitSeconds(5);
        if (!Running()) break;
        if (GameObject* area = Image_Dodge.Get())
            Tweens::Scale(area->transform(), 0.5f, 1).SetEase(Ease::OutQuad);
        if (SummonEffect) Instantiate(SummonEffect, nullptr, transform().position());
        PlaySound("PopupClose");
        SummonRing();
    }
}
