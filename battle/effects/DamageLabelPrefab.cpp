/*
 * Takes a pooled label through one use: InvokeInitialize resets its scale, fires the pop and
 * schedules ReturnToPool, which clears the trigger and hands the object back. The pool is found by
 * object name, so the name must still match when FindPool first runs.
 */
#include "battle/effects/DamageLabelPrefab.h"

#include "battle/effects/DamageLabelRules.h"
#include "core/ObjectPoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;

void DamageLabelPrefab::Start() {
    FindPool();
}

void DamageLabelPrefab::FindPool() {
    if (poolSearched_) return;
    // Set before the lookup, so a failed search is not repeated.
    poolSearched_ = true;
    if (ObjectPoolManager* manager = ObjectPoolManager::Instance())
        pool = manager->ObjectPoolFinder(gameObject()->name);
}

void DamageLabelPrefab::InvokeInitialize() {
    transform().SetLocalScale(Vec3::One());
    if (engine::Animator* anim = Animator.Get()) anim->SetTrigger("Initialize");
    Invoke(
        "ReturnToPool", [this] { ReturnToPool(); }, DamageLabelRules::kLabelLifetime);
}

// A label whose pool cannot be found (a copy made outside the pools) is removed rather than left on screen.
void DamageLabelPrefab::ReturnToPool() {
    // An unused trigger must not carry over into the label's next use.
    if (engine::Animator* anim = Animator.Get()) anim->ResetTrigger("Initialize");
    // Covers a label returned before its Start has run.
    FindPool();
    if (ObjectPool* p = pool.Get())
        p->ReturnObject(gameObject());
    else
        Destroy(gameObject());
}

void DamageLabelPrefab::MainSceneLabelDestroyer() {
    Destroy(gameObject(), DamageLabelRules::kLabelLifetime);
}
