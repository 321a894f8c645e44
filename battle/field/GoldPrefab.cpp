/*
 * Drives one coin: each frame GoldFlyStep gives the next delay and position, and a taken coin
 * leaves the field. While no player is known, the coin stays put and its delay does not run.
 */
#include "battle/field/GoldPrefab.h"

#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/Time.h"

using namespace engine;

void GoldPrefab::Awake() {
    if (!player)
        if (GameManager* gm = GameManager::Instance()) player = gm->player;
}

void GoldPrefab::OnEnable() {
    // A reused coin still holds the spent delay of its last flight, so it is refilled here.
    flyDelay = PickUpRules::kGoldFlyDelay;
}

void GoldPrefab::Update() {
    Player* p = player.Get();
    if (!p) return;
    Vec3 target = p->transform().position();
    PickUpRules::GoldStep step =
        PickUpRules::GoldFlyStep(transform().position(), target, flyDelay, Time::deltaTime(), flySpeed);
    flyDelay = step.flyDelay;
    transform().SetPosition(step.position);
    if (!step.taken) return;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (!pools) return;
    if (ObjectPool* fxPool = pools->GoldGetEffectPool.Get())
        if (GameObject* fx = fxPool->GetObject()) fx->transform().SetPosition(target);
    // The coin is destroyed only when there is no gold pool to take it back.
    if (ObjectPool* goldPool = pools->GoldPrefabPool.Get())
        goldPool->ReturnObject(gameObject());
    else
        Destroy(gameObject());
}
