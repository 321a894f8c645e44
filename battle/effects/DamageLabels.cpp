/*
 * Picks a pool by hit kind, takes a label from it, writes the loss into it and moves it to the
 * world point's place in the screen's target rectangle. Text and position are separate steps, so a
 * label can be returned with either one not set.
 */
#include "battle/effects/DamageLabels.h"

#include "battle/effects/DamageLabelRules.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "core/ObjectPoolManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

GameObject* DamageLabels::Show(Vec3 worldPoint, float newHp, float oldHp, bool critical, bool skill) {
    DamageLabelKind kind = DamageLabelRules::KindOf(critical, skill);
    ObjectPool* pool = kind == DamageLabelKind::Skill
                           ? ObjectPoolManager::PoolOf(&ObjectPoolManager::SkillDamageLabelPool)
                       : kind == DamageLabelKind::Critical
                           ? ObjectPoolManager::PoolOf(&ObjectPoolManager::CriticalDamageLabelPool)
                           : ObjectPoolManager::PoolOf(&ObjectPoolManager::NormalDamageLabelPool);
    GameObject* label = pool ? pool->GetObject() : nullptr;
    // No pool or no label from it means the hit goes unmarked; callers must accept null.
    if (!label) return nullptr;
    if (Label* text = label->GetComponentInChildren<Label>())
        text->SetText(DamageLabelRules::DamageText(newHp, oldHp));
    GameScene* scene = Player::BattleScreen();
    Camera* cam = scene ? scene->MainCamera.Get() : nullptr;
    Vec2 local;
    // A non-null camera implies a non-null scene, so `targetRectTr` can be read here; without a
    // conversion the label keeps the position it had.
    if (cam && RectTransform::ScreenPointToLocalPointInRectangle(
                   scene->targetRectTr.Get(), cam->WorldToScreenPoint(worldPoint).xy(), &local))
        label->transform().SetLocalPosition({local.x, local.y, 0});
    // The label returns itself to the pool after its 0.3 s, so the pointer must not be kept
    // longer.
    return label;
}
