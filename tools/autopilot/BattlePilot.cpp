#include "tools/autopilot/BattlePilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/bosses/LineDodge.h"
#include "battle/field/Item_Hp.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// The shots keep to a target within 5, so the pilot fights the boss from inside that ring, clear of its
// body and its thorns.
constexpr float kBossStandOff = 3.6f;
constexpr float kBossMinStandOff = 2.6f;
constexpr float kBossKeepTarget = 4.6f;
constexpr float kMonsterReach = 3.2f;
constexpr float kBossReach = 2.8f;
constexpr float kLungeSpeed = 1.5f;  // a boss moving faster than this is lunging
constexpr float kObstacleReach = 1.6f;
constexpr float kFogMargin = 2.f;
constexpr float kLineHalfLength = 7.f;  // the line hazard is 14 long
constexpr float kLineReach = 2.2f;
constexpr float kAreaHazardReach = 2.3f;

Vec3 Flat(Vec3 v) {
    return {v.x, v.y, 0};
}

Vec3 UnitOr(Vec3 v, Vec3 fallback) {
    float l = v.Length();
    return l > 1e-4f ? v / l : fallback;
}

bool Alive(const Ref<GameObject>& o) {
    return o.Get() && o->activeInHierarchy();
}

// A push away from `from` that grows from 0 at `reach` to `weight` on top of it.
Vec3 Push(Vec3 pos, Vec3 from, float reach, float weight) {
    Vec3 r = Flat(pos - from);
    float d = r.Length();
    if (d >= reach) return {};
    return UnitOr(r, {1, 0, 0}) * (weight * (reach - d) / reach);
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = Flat(b - a);
    float len2 = ab.SqrLength();
    if (len2 < 1e-8f) return a;
    float t = math::Clamp01(Vec3::Dot(Flat(p - a), ab) / len2);
    return a + ab * t;
}

}  // namespace

Vec3 BattlePilot::Direction(GameManager& gm, Player& player) {
    Vec3 pos = Flat(gm.PlayerPosition());
    GameObject* boss = gm._Boss.Get();
    GameObject* goal = gm._Goal.Get();
    Vec3 centre = gm.mapInstance ? Flat(gm.mapInstance->transform().position())
                                 : (goal ? Flat(goal->transform().position()) : Vec3{});

    // Where to go: the boss's edge while it stands, then the stage's artifact, then the goal.
    Vec3 target = goal ? Flat(goal->transform().position()) : pos;
    if (boss) {
        Vec3 b = Flat(boss->transform().position());
        float standOff = std::clamp(gm.fogRadius - kFogMargin - 0.5f, kBossMinStandOff, kBossStandOff);
        target = b + UnitOr(pos - b, {0, -1, 0}) * standOff;
    } else if (Alive(gm.artifactItem)) {
        target = Flat(gm.artifactItem->transform().position());
    }
    Vec3 toTarget = target - pos;
    float dist = toTarget.Length();
    Vec3 move = dist > 0.15f ? toTarget / dist * std::min(1.f, dist / 0.6f) : Vec3{};
    // The shots keep to the boss only while it is within 5: near that edge, closing in beats dodging.
    float monsterWeight = 2.6f;
    if (boss) {
        float toBoss = Vec3::Distance(pos, Flat(boss->transform().position()));
        if (toBoss > kBossKeepTarget) move = move * 3.f;
        monsterWeight = 1.4f;
    }

    // A heart when hurt, any pick-up close by.
    if (GameObject* items = gm.Item.Get()) {
        for (Transform* t : items->transform().children()) {
            GameObject* item = t->gameObject();
            if (!item->activeInHierarchy()) continue;
            Vec3 r = Flat(item->transform().position()) - pos;
            float d = r.Length();
            bool heart = item->GetComponent<Item_Hp>() != nullptr;
            float reach = heart && player.hp < player.maxHp ? 7.f : 2.5f;
            if (d < reach && d > 1e-3f) move += r / d * (heart ? 0.9f : 0.5f);
        }
    }

    // Keep off the monsters, the boss, its hazards and the obstacles.
    Vec3 push{};
    for (const Ref<GameObject>& m : gm.RestEnemy) {
        GameObject* o = m.Get();
        if (!o || o == boss || !o->activeInHierarchy()) continue;
        push += Push(pos, Flat(o->transform().position()), kMonsterReach, monsterWeight);
    }
    if (boss) {
        Vec3 b = Flat(boss->transform().position());
        push += Push(pos, b, kBossReach, 4.f);
        // A lunge: get off its line, to the side the player already leans to.
        Vec3 v = (b - lastBossPosition_) * 60.f;
        if (hadBoss_ && v.Length() > kLungeSpeed) {
            Vec3 u = UnitOr(v, {1, 0, 0});
            Vec3 side{-u.y, u.x, 0};
            if (Vec3::Dot(pos - b, side) < 0) side = -side;
            push += side * 4.f;
        }
        lastBossPosition_ = b;
        hadBoss_ = true;
    } else {
        hadBoss_ = false;
    }
    for (GameObject* h : FindGameObjectsWithTag("Dodge")) {
        if (!h->activeInHierarchy()) continue;
        if (h->GetComponent<LineDodge>()) {
            Vec3 a = Flat(h->transform().TransformPoint({-kLineHalfLength, 0, 0}));
            Vec3 b = Flat(h->transform().TransformPoint({kLineHalfLength, 0, 0}));
            Vec3 c = ClosestOnSegment(pos, a, b);
            Vec3 side = Flat(h->transform().TransformPoint({0, 1, 0})) - Flat(h->transform().position());
            Vec3 r = pos - c;
            if (r.Length() < kLineReach)
                push += UnitOr(r, UnitOr(side, {0, 1, 0})) * (9.f * (kLineReach - r.Length()) / kLineReach);
        } else if (!boss || Vec3::Distance(Flat(h->transform().position()),
                                           Flat(boss->transform().position())) > 0.5f) {
            push += Push(pos, Flat(h->transform().position()), kAreaHazardReach, 3.f);
        }
    }
    for (const Ref<GameObject>& o : gm.obstacles)
        if (Alive(o)) push += Push(pos, Flat(o->transform().position()), kObstacleReach, 2.f);

    // Inside the fog, with a margin.
    float fromCentre = (pos - centre).Length();
    float safe = std::max(0.5f, gm.fogRadius - kFogMargin);
    if (fromCentre > safe) push += UnitOr(centre - pos, {}) * (1.5f + 2.f * (fromCentre - safe));

    Vec3 dir = move + push;

    // Held in place while trying to move: step sideways for a while.
    if (sidestepFrames_ > 0) {
        --sidestepFrames_;
        Vec3 u = UnitOr(dir, UnitOr(toTarget, {1, 0, 0}));
        dir = Vec3{-u.y, u.x, 0} * sidestepSign_ + u * 0.3f;
    } else if (dir.Length() > 0.3f) {
        stuckFrames_ = Vec3::Distance(pos, lastPosition_) < 0.01f ? stuckFrames_ + 1 : 0;
        if (stuckFrames_ > 12) {
            stuckFrames_ = 0;
            sidestepFrames_ = 40;
            sidestepSign_ = (frame_ / 97) % 2 == 0 ? 1.f : -1.f;
        }
    }
    lastPosition_ = pos;
    return dir.Length() < 0.2f ? Vec3{} : UnitOr(dir, {});
}

void BattlePilot::Steer(GameManager& gm, Player& player) {
    ++frame_;
    Hold(Direction(gm, player));
}

void BattlePilot::Hold(Vec3 direction) {
    if (!pressed_) {
        Joystick* stick = FindObjectOfType<Joystick>();
        RectTransform* rt = stick ? stick->GetComponent<RectTransform>() : nullptr;
        if (!rt || !stick->isActiveAndEnabled()) return;
        Rect r = rt->rect();
        radius_ = std::min(r.w, r.h) / 2 * stick->handleRange;
        centre_ = r.Center();
        Input::FeedPointer(rt->LocalToCanvasPoint(centre_), true);
        pressed_ = true;
        // The stick takes the press on the next frame; the offset follows as a drag.
    }
    Joystick* stick = FindObjectOfType<Joystick>();
    RectTransform* rt = stick ? stick->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // Canvas y runs down, the stick's vertical axis up.
    Vec2 offset{direction.x * radius_ * 0.95f, -direction.y * radius_ * 0.95f};
    Input::FeedPointerMove(rt->LocalToCanvasPoint(centre_ + offset));
}

void BattlePilot::Release() {
    if (pressed_) {
        Input::FeedPointer(Input::pointerPosition(), false);
        pressed_ = false;
    }
    stuckFrames_ = sidestepFrames_ = 0;
}
