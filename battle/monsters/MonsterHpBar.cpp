/*
 * Lays the bar out after the frame's updates, comparing the new ratio with shownRatio_ to skip
 * unchanged frames.
 */
#include "battle/monsters/MonsterHpBar.h"

#include "battle/monsters/Monster.h"

using namespace engine;

void MonsterHpBar::OnEnable() {
    // A ratio lies between 0 and 1, so -1 never matches and the next LateUpdate lays the bar out.
    shownRatio_ = -1;
}

void MonsterHpBar::LateUpdate() {
    Monster* m = monster.Get();
    if (!m) return;
    float maxHp = m->MaxHp();
    // A maximum of 0, as before the monster's set-up, gives ratio 0 and a hidden bar instead of a
    // division by zero.
    float ratio = maxHp > 0 ? math::Clamp01(m->Hp() / maxHp) : 0.f;
    if (ratio == shownRatio_) return;
    shownRatio_ = ratio;
    bool show = ratio < 1 && ratio > 0;
    if (GameObject* back = Back.Get(); back && back->activeSelf() != show) back->SetActive(show);
    if (GameObject* fill = Fill.Get()) {
        if (fill->activeSelf() != show) fill->SetActive(show);
        Vec3 s = fill->transform().localScale();
        fill->transform().SetLocalScale({ratio, s.y, s.z});
        // The fill shrinks towards the bar's left end.
        Vec3 p = fill->transform().localPosition();
        // At width 0.9 and ratio 0.5 the centre moves to x = -0.225, which holds the left end at
        // -0.45.
        fill->transform().SetLocalPosition({-width * (1 - ratio) / 2, p.y, p.z});
    }
}
