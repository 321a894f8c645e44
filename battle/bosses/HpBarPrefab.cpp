/*
 * Each LateUpdate turns the boss's hit points into a fill ratio and projects a point above the
 * boss into the parent's rectangle. Nothing is remembered between frames, so the bar needs no
 * notice when the hit points change.
 */
#include "battle/bosses/HpBarPrefab.h"

#include <algorithm>

#include "battle/bosses/Boss.h"
#include "battle/screen/GameScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// The bar stands over the boss on screen and its fill shrinks from the right with the boss's hit points.
void HpBarPrefab::LateUpdate() {
    Boss* b = boss.Get();
    if (!b) return;
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25, a
    // fill 40 wide when `width` is 160.
    float ratio = b->MaxHp() > 0 ? std::clamp(b->Hp() / b->MaxHp(), 0.f, 1.f) : 0.f;
    if (GameObject* fill = Fill.Get()) {
        if (auto* rect = fill->GetComponent<RectTransform>()) {
            Vec2 size = rect->size();
            rect->SetSize({width * ratio, size.y});
        } else {
            Vec3 s = fill->transform().localScale();
            fill->transform().SetLocalScale({ratio, s.y, s.z});
        }
    }
    GameScene* scene = GameScene::Instance();
    Camera* cam = scene ? scene->MainCamera.Get() : nullptr;
    auto* parent =
        transform().parent() ? transform().parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
    Vec2 local;
    // If any part of the projection fails, the bar keeps its last position.
    if (cam && parent &&
        RectTransform::ScreenPointToLocalPointInRectangle(
            parent, cam->WorldToScreenPoint(b->transform().position() + Vec3{0, 1.5f, 0}).xy(), &local))
        transform().SetLocalPosition({local.x, local.y, 0});
}
