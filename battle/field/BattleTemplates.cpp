/*
 * Turns shapes, palette colours and plain numbers into the battle's objects. Each template pairs a
 * name with a function that dresses the root object it is handed; the helpers at the top supply
 * the children, pulses, monster looks and pools used further down. The scene functions then put
 * templates to work: they fill pools with them, hand them to the player, the spawner and the
 * effect manager, or lay ground tiles at once. The pools, the spawner settings and the effect
 * settings go onto managers found through Instance(), so those managers must exist first; without
 * them the functions return null.
 */
#include "battle/field/BattleTemplates.h"

#include <cmath>
#include <numbers>

#include "battle/effects/DamageLabelTemplates.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/EffectPulse.h"
#include "battle/effects/WalkBob.h"
#include "battle/field/BackgroundController.h"
#include "battle/field/BaseMap.h"
#include "battle/field/DrawOrder.h"
#include "battle/field/Goal.h"
#include "battle/field/GoldPrefab.h"
#include "battle/field/Map.h"
#include "battle/monsters/ArmorMonster.h"
#include "battle/monsters/CatchSprite.h"
#include "battle/monsters/GiantMonster.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterHpBar.h"
#include "battle/monsters/NormalMonster.h"
#include "battle/monsters/SpeedMonster.h"
#include "battle/player/AdditionalMissile.h"
#include "battle/player/Missile.h"
#include "battle/player/MonsterDetector.h"
#include "battle/player/Player.h"
#include "battle/player/Player2DCollider.h"
#include "battle/player/RotationMissile.h"
#include "battle/player/RotationMissileGroup.h"
#include "battle/screen/CameraShake.h"
#include "battle/stage/SpawnManager.h"
#include "common/EmotionBalloon.h"
#include "core/EffectReturn.h"
#include "core/LocManager.h"
#include "core/ObjectPoolManager.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// The field's shapes carry their colour in the sprite's tint and leave the renderer white, so the hit
// flash and the fades tween the renderer's colour over the shape's own.
constexpr auto kTint = SpriteRenderer::ShapeColor::SpriteTint;

// The parent is given at creation, so `local` is an offset from it; left out, the child sits on
// the parent's own origin.
GameObject* Child(GameObject& parent, const std::string& name, Vec3 local = {}) {
    GameObject* c = GameObject::Create(name, &parent.transform());
    c->transform().SetLocalPosition(local);
    return c;
}

// Makes `target` grow from `from` to `to` times its size over `duration` seconds.
EffectPulse* Pulse(GameObject& root, SpriteRenderer* target, float duration, float from, float to) {
    // The pulse sits on the root while its target may be a child's renderer. What happens at the
    // end is left open here: callers set loop or destroyWhenDone on the returned pulse.
    auto* pulse = root.AddComponent<EffectPulse>();
    pulse->target = target;
    pulse->duration = duration;
    pulse->startScale = from;
    pulse->endScale = to;
    return pulse;
}

// A child "Sprite" showing a shape whose sprite bears the effect's name, pulsed over `life` seconds.
EffectPulse* PulsingShape(GameObject& root, const std::string& name, SpriteShape shape, Color color,
                          float size, int order, float from, float to, float life) {
    // The picture goes on a child and the pulse on the root. `size` is the full width at scale 1,
    // so the hit ring of 0.7 running from 0.3 to 1.0 grows from 0.21 to 0.7 units across.
    SpriteRenderer* r =
        SpriteRenderer::AddShape(*Child(root, "Sprite"), name, shape, color, {size, size}, order, kTint);
    return Pulse(root, r, life, from, to);
}

// A pooled effect: a sprite that grows and fades, back in its pool after `life` seconds.
Template PooledEffect(const std::string& name, SpriteShape shape, Color color, float size, float from,
                      float to, float life) {
    // The arguments are captured by value because the template outlives this call; references to
    // `name` or `color` would dangle by the time a copy is built.
    return Template{name, [=](GameObject& root) {
                        PulsingShape(root, name, shape, color, size, DrawOrder::kEffect, from, to, life);
                        // The return delay equals the pulse's length, so the copy leaves as its
                        // picture finishes. A shorter delay would cut the growth off, a longer one
                        // would keep a finished effect out of the pool.
                        root.AddComponent<EffectReturn>()->invokeTime = life;
                    }};
}

// A one-off effect that removes itself when it has played.
Template OneOffEffect(const std::string& name, SpriteShape shape, Color color, float size, float from,
                      float to, float life) {
    // There is no EffectReturn here: the pulse destroys the object, so these templates must not be
    // put in a pool, whose copies are meant to be used again.
    return Template{name, [=](GameObject& root) {
                        PulsingShape(root, name, shape, color, size, DrawOrder::kEffect, from, to, life)
                            ->destroyWhenDone = true;
                    }};
}

// A ring that breathes around the player while a buff lasts.
Template BuffRing(const std::string& name, Color color) {
    // Neither a return nor a destroy flag is set, so the ring goes on until its owner takes it
    // away. It swings between 0.9 and 1.1 of 1.6 units, that is 1.44 to 1.76 across.
    return Template{name, [=](GameObject& root) {
                        PulsingShape(root, name, SpriteShape::Ring, color, 1.6f, DrawOrder::kEffect, 0.9f,
                                     1.1f, 0.6f)
                            ->loop = true;
                    }};
}

// Decides which walker component the switch in MonsterTemplate adds.
enum class Kind { Normal, Armor, Giant, Speed };

// The measures that differ between monsters, in world units. The rest of the figure follows from
// them, so a new look needs no other layout numbers.
struct MonsterLook {
    Kind kind;
    // Width and height of the picture; the body's radius, the shadow, the hop and the heights of
    // the mark and the health bar all derive from it.
    float size;
    // Goes to the MonsterDetector as it stands, without being scaled by the size.
    float detectRadius;
    float stride;  // units walked per hop of the picture
};

// The look of each monster row: the kinds cycle through these, and row k % 6 wears the picture
// "FieldArt/monster_<k % 6>" (drawn from above, eyes at the front).
const MonsterLook kLooks[] = {
    {Kind::Normal, 0.8f, 3.0f, 0.4f},   // the common slime
    {Kind::Speed, 0.7f, 2.5f, 0.5f},    // the runner
    {Kind::Giant, 1.3f, 4.0f, 0.7f},    // the giant
    {Kind::Armor, 0.8f, 3.0f, 0.45f},   // the one-point crystal shell
    {Kind::Armor, 0.9f, 3.0f, 0.4f},    // the armoured beetle
    {Kind::Speed, 0.65f, 2.5f, 0.35f},  // the hopper
};

// Row 7 gives the name "Monster7" but look 7 % 6 = 1, the runner with "FieldArt/monster_1". The
// name keeps the full row, so rows that share a look stay apart.
Template MonsterTemplate(int row) {
    // The cycle is as long as kLooks, so a look added there also needs a picture with the matching
    // number.
    const size_t lookIndex = static_cast<size_t>(row) % std::size(kLooks);
    const MonsterLook look = kLooks[lookIndex];
    std::string name = "Monster" + std::to_string(row);
    std::string art = "FieldArt/monster_" + std::to_string(lookIndex);
    return Template{
        name, [look, name, art](GameObject& root) {
            root.tag = "Monster";
            // Monsters never meet each other: their bodies stay out of the physics' broad phase.
            auto* body = root.AddComponent<CircleCollider>();
            // A little under half the picture, so the body ends just inside the drawn edge: 0.36
            // for the 0.8 slime, 0.585 for the 1.3 giant.
            body->radius = look.size * 0.45f;
            body->crowd = true;
            auto* monster = root.AddComponent<Monster>();

            // A shadow on the ground that stays put while the body hops over it.
            SpriteRenderer::AddShapeChild(root, "Shadow", SpriteShape::Circle, Color::Black(),
                                          {look.size * 0.8f, look.size * 0.4f}, DrawOrder::kMonster - 1,
                                          {0, -look.size * 0.3f, 0}, kTint)
                ->color = Palette::faintWhite;
            // The body turns towards the way of travel, its eyes in front, and hops as it walks.
            GameObject* sprite = Child(root, "Sprite");
            // The picture has its own child so that turning and hopping move it alone; the
            // collider, the shadow, the mark and the bar belong to the root's side and stay level.
            auto* image = sprite->AddComponent<SpriteRenderer>();
            image->sprite = ResourceManager::Load(art);
            image->size = {look.size, look.size};
            image->sortingOrder = DrawOrder::kMonster;
            monster->Image = image;
            auto* bob = sprite->AddComponent<WalkBob>();
            bob->stride = look.stride;
            // The hop follows the size: 0.064 units for the 0.8 slime and 0.104 for the giant.
            bob->hop = look.size * 0.08f;

            // The mark and the health bar both hang from the top edge of the picture. For a size
            // of 0.8 the bar's centre is at 0.4 + 0.18 = 0.58 and the mark's at 0.4 + 0.45 = 0.85.
            GameObject* mark = Child(root, "CatchSprite", {0, look.size * 0.5f + 0.45f, 0});
            SpriteRenderer::AddShape(*mark, mark->name, SpriteShape::Diamond, Palette::monsterMark,
                                     {0.3f, 0.42f}, DrawOrder::kBar, kTint);
            // Switched off before its component is added, so that the component arrives on an
            // inactive object and the mark does not show on a fresh monster.
            mark->SetActive(false);
            mark->AddComponent<CatchSprite>();

            // The detector has a child of its own at the root's centre, so its circle travels with
            // the monster. Enemy names the root, since the detector's own object is only this
            // child.
            GameObject* ring = Child(root, "Detector");
            auto* detector = ring->AddComponent<MonsterDetector>();
            detector->Enemy = &root;
            detector->radius = look.detectRadius;

            GameObject* bar = Child(root, "HpBar", {0, look.size * 0.5f + 0.18f, 0});
            auto* hpBar = bar->AddComponent<MonsterHpBar>();
            hpBar->monster = monster;
            // Must match the width of the "Fill" shape below. The back is 0.96 x 0.14 against the
            // fill's 0.9 x 0.09, which leaves a rim of 0.03 at the sides and 0.025 above and
            // below.
            hpBar->width = 0.9f;
            GameObject* back =
                SpriteRenderer::AddShapeChild(*bar, "Back", SpriteShape::Rect, Palette::gaugeBack,
                                              {0.96f, 0.14f}, DrawOrder::kBar, {}, kTint)
                    ->gameObject();
            GameObject* fill = SpriteRenderer::AddShapeChild(*bar, "Fill", SpriteShape::Rect, Palette::danger,
                                                             {0.9f, 0.09f}, DrawOrder::kBar + 1, {}, kTint)
                                   ->gameObject();
            // Both parts start switched off, so a fresh monster shows no bar until something turns
            // them on.
            back->SetActive(false);
            fill->SetActive(false);
            hpBar->Back = back;
            hpBar->Fill = fill;

            // Each case must set this, because it is used without a check after the switch. A new
            // Kind without a case of its own would leave it null and crash there.
            MonsterWalker* walker = nullptr;
            switch (look.kind) {
                case Kind::Normal: {
                    auto* w = root.AddComponent<NormalMonster>();
                    // The mark goes to the normal and armour walkers; the giant and speed cases
                    // are not handed it.
                    w->CatchSprite = mark;
                    walker = w;
                    break;
                }
                case Kind::Armor: {
                    auto* w = root.AddComponent<ArmorMonster>();
                    w->CatchSprite = mark;
                    walker = w;
                    break;
                }
                case Kind::Giant:
                    walker = root.AddComponent<GiantMonster>();
                    break;
                case Kind::Speed:
                    walker = root.AddComponent<SpeedMonster>();
                    break;
            }
            // Set once for all kinds through the common base. It is the child that carries the
            // picture, not the root.
            walker->Sprite = sprite;
        }};
}

// The player's run: a hop each step, landing wider and flatter and stretching up as it leaves the ground.
AnimatorMotion RunSquash(float period = 0.3f, float hop = 0.06f, float amount = 0.1f) {
    // One period is one hop. With the defaults, t = 0 gives no lift and a scale of (1.1, 0.9); t =
    // 0.15 gives the full lift of 0.06, a scale of (0.9, 1.1) and a tilt of 3; t = 0.3 is back on
    // the ground.
    return [=](float t) {
        AnimatorPose pose;
        float phase = t / period * std::numbers::pi_v<float>;
        // The absolute value folds the sine's lower half upwards, so the body bounces off the
        // ground instead of dipping below it every second hop.
        pose.offset.y = hop * std::fabs(std::sin(phase));
        // The doubled phase runs a full cosine per hop, so the body is widest at both landings and
        // tallest at the top. Width gains what height loses.
        float land = amount * std::cos(2 * phase);
        pose.scale = {1 + land, 1 - land, 1};
        // No absolute value here: the tilt changes side with each hop, so the whole motion repeats
        // only after two periods, 0.6 seconds by default.
        pose.rotation.z = 3 * std::sin(phase);
        return pose;
    };
}

// Lets a missing parent through as null, which puts the new object at the scene root.
Transform* Where(GameObject* obj) {
    return obj ? &obj->transform() : nullptr;
}

// Idle and active copies have different homes: `Pool` is the new object under `poolsParent`,
// `TargetTransform` the parent for copies in use. Either parent may be null.
ObjectPool* MakePool(const std::string& name, const Template& prefab, int count, GameObject* poolsParent,
                     GameObject* target) {
    GameObject* obj = GameObject::Create(name, Where(poolsParent));
    auto* pool = obj->AddComponent<ObjectPool>();
    // The prefab and the count arrive only after AddComponent has returned, so the pool cannot
    // rely on them while it is being added.
    pool->poolingObjectPrefab = prefab;
    pool->initialPoolCount = count;
    pool->Pool = obj;
    pool->TargetTransform = target;
    return pool;
}

}  // namespace

Template BattleTemplates::Goal() {
    return Template{"Goal", [](GameObject& root) {
                        root.tag = "Goal";
                        auto* trigger = root.AddComponent<CircleCollider>();
                        trigger->isTrigger = true;
                        // Just beyond the core's drawn radius of 0.75, so contact comes at the
                        // bright disc and not at the wider ring.
                        trigger->radius = 0.8f;
                        // The leading :: reaches the component class; inside BattleTemplates the
                        // plain name means this function. The same holds for Map, Missile,
                        // AdditionalMissile, RotationMissile and EmotionBalloon.
                        root.AddComponent<::Goal>();
                        SpriteRenderer* ring =
                            SpriteRenderer::AddShapeChild(root, "Ring", SpriteShape::Ring, Palette::goal,
                                                          {2.2f, 2.2f}, DrawOrder::kGoalAndGold, {}, kTint);
                        // Only the ring is pulsed, between 1.98 and 2.42 units across; the core,
                        // the star and the trigger keep their size.
                        Pulse(root, ring, 1.2f, 0.9f, 1.1f)->loop = true;
                        SpriteRenderer::AddShapeChild(root, "Core", SpriteShape::Circle, Palette::goalCore,
                                                      {1.5f, 1.5f}, DrawOrder::kGoalAndGold - 1, {}, kTint);
                        SpriteRenderer::AddShapeChild(root, "Star", SpriteShape::Star, Palette::gold,
                                                      {1.0f, 1.0f}, DrawOrder::kGoalAndGold + 1, {}, kTint);
                    }};
}

// The fog circle: a fog renderer whose radius is "_FogRadius" x 800 world units, so that the stage
// loop's radius x 0.00125 is the radius in world units, and a child edge of radius 10 000 scaled by
// radius / 10 000 (a distance test, Map.h).
Template BattleTemplates::StageMap() {
    return Template{"Map", [](GameObject& root) {
                        auto* fog = root.AddComponent<SpriteRenderer>();
                        fog->sprite = MakeShapeSprite("Fog", SpriteShape::Rect, Color::White());
                        fog->size = {800, 800};
                        fog->sortingOrder = DrawOrder::kFog;
                        // Created anew for each map built, so a fog radius set on it belongs to
                        // that map's material.
                        fog->sharedMaterial = Material::Create("Fog", MaterialKind::Fog);
                        auto* map = root.AddComponent<::Map>();
                        GameObject* edge = Child(root, "MapCollider");
                        edge->tag = "Map";
                        // The starting edge: 0.0025 x 10 000 is a radius of 25 units.
                        edge->transform().SetLocalScale({0.0025f, 0.0025f, 0.0025f});
                        map->MapCollider = edge;
                    }};
}

std::vector<Template> BattleTemplates::Monsters(int count) {
    std::vector<Template> out;
    // The position in the list is the row number, so the order must not change. A count of 8 adds
    // rows 6 and 7 with looks 0 and 1; zero or less gives an empty list.
    for (int i = 0; i < count; ++i) out.push_back(MonsterTemplate(i));
    return out;
}

Template BattleTemplates::NormalMissile() {
    return Template{"Missile", [](GameObject& root) {
                        auto* body = root.AddComponent<Rigidbody>();
                        // Kinematic, so that forces and bumps do not push the shot off its course;
                        // the trigger circle reports touches without blocking.
                        body->SetKinematic(true);
                        auto* c = root.AddComponent<CircleCollider>();
                        c->isTrigger = true;
                        // Slightly more than the drawn radius of 0.17, so a touch counts as soon
                        // as the disc seems to meet its target. The additional missile does the
                        // same with 0.15 against 0.14.
                        c->radius = 0.18f;
                        SpriteRenderer::AddShape(root, root.name, SpriteShape::Circle, Palette::missile,
                                                 {0.34f, 0.34f}, DrawOrder::kMissile, kTint);
                        SpriteRenderer::AddShapeChild(root, "Glow", SpriteShape::Ring, Palette::missileGlow,
                                                      {0.5f, 0.5f}, DrawOrder::kMissile - 1, {}, kTint);
                        root.AddComponent<::Missile>();
                    }};
}

Template BattleTemplates::AdditionalMissile() {
    return Template{"AdditionalMissile", [](GameObject& root) {
                        auto* body = root.AddComponent<Rigidbody>();
                        body->SetKinematic(true);
                        auto* c = root.AddComponent<CircleCollider>();
                        c->isTrigger = true;
                        c->radius = 0.15f;
                        SpriteRenderer::AddShape(root, root.name, SpriteShape::Circle,
                                                 Palette::additionalMissile, {0.28f, 0.28f},
                                                 DrawOrder::kMissile, kTint);
                        root.AddComponent<::AdditionalMissile>();
                    }};
}

Template BattleTemplates::RotationMissile() {
    return Template{"RotationMissile", [](GameObject& root) {
                        auto* c = root.AddComponent<CircleCollider>();
                        c->isTrigger = true;
                        // The diamond's corners lie 0.225 from its centre, so the circle reaches
                        // just past them.
                        c->radius = 0.25f;
                        SpriteRenderer::AddShape(root, root.name, SpriteShape::Diamond, Palette::orbit,
                                                 {0.45f, 0.45f}, DrawOrder::kMissile, kTint);
                        root.AddComponent<::RotationMissile>();
                    }};
}

Template BattleTemplates::Gold() {
    return Template{"GoldPrefab", [](GameObject& root) {
                        root.tag = "Item";
                        SpriteRenderer::AddShape(root, root.name, SpriteShape::Circle, Palette::gold,
                                                 {0.36f, 0.36f}, DrawOrder::kGoalAndGold, kTint);
                        SpriteRenderer::AddShapeChild(root, "Shine", SpriteShape::Circle, Palette::goldShine,
                                                      {0.14f, 0.14f}, DrawOrder::kGoalAndGold + 1, {}, kTint);
                        root.AddComponent<GoldPrefab>();
                    }};
}

// A ground tile of 15.5 x 12.4: a slate field with a darker seam and a few pebbles.
Template BattleTemplates::MapTile() {
    return Template{
        "BaseMap", [](GameObject& root) {
            SpriteRenderer::AddShape(root, root.name, SpriteShape::Rect, Palette::battleGroundTile,
                                     {BackgroundController::kTileWidth, BackgroundController::kTileHeight},
                                     DrawOrder::kGround, kTint);
            // The field is 0.12 smaller each way, which leaves a rim of 0.06 in the tile colour.
            // Where two tiles meet, the rims join into a seam 0.12 wide.
            SpriteRenderer::AddShapeChild(
                root, "Field", SpriteShape::Rect, Palette::battleGround,
                {BackgroundController::kTileWidth - 0.12f, BackgroundController::kTileHeight - 0.12f},
                DrawOrder::kGround, {}, kTint);
            // Offsets from the tile's centre. They must stay inside half a tile, 7.75 x 6.2, or a
            // pebble would spill over the seam onto the neighbour.
            const Vec3 pebbles[] = {{-5.1f, 3.2f}, {-2.0f, -4.1f}, {1.7f, 2.3f},
                                    {4.6f, -1.5f}, {6.1f, 4.4f},   {-6.3f, -2.6f}};
            int i = 0;
            for (Vec3 p : pebbles) {
                // Sizes run 0.25, 0.35, 0.45 and then repeat, so all tiles carry the same pebbles
                // and no random numbers are needed.
                float s = 0.25f + 0.1f * static_cast<float>(i++ % 3);
                SpriteRenderer::AddShapeChild(root, "Pebble", SpriteShape::Circle, Palette::battlePebble,
                                              {s, s}, DrawOrder::kGroundDetail, p, kTint);
            }
            // Tiles laid directly by CreateBackground carry this too, so they also end up in the
            // map pool once the player has left them behind.
            root.AddComponent<BaseMap>();
        }};
}

Template BattleTemplates::HitEffect() {
    return PooledEffect("HitEffect", SpriteShape::Ring, Palette::missileGlow, 0.7f, 0.3f, 1.0f, 0.25f);
}
Template BattleTemplates::DieEffect() {
    return PooledEffect("DieEffect", SpriteShape::Star, Palette::monsterDie, 1.3f, 0.3f, 1.2f, 0.45f);
}
Template BattleTemplates::RunEffect() {
    // Written out instead of using PooledEffect because the dust is drawn at kDust, not kEffect.
    // The two 0.4 values, pulse length and return delay, must stay equal.
    return Template{"RunEffect", [](GameObject& root) {
                        PulsingShape(root, "RunEffect", SpriteShape::Circle, Palette::dust, 0.35f,
                                     DrawOrder::kDust, 0.6f, 1.3f, 0.4f);
                        root.AddComponent<EffectReturn>()->invokeTime = 0.4f;
                    }};
}
Template BattleTemplates::GoldGetEffect() {
    return PooledEffect("GoldGetEffect", SpriteShape::Ring, Palette::gold, 0.8f, 0.4f, 1.2f, 0.3f);
}
Template BattleTemplates::LandingEffect() {
    return OneOffEffect("LandingEffect", SpriteShape::Ring, Palette::landing, 3.0f, 0.2f, 1.2f, 0.5f);
}
Template BattleTemplates::StageClearEffect() {
    // The longest of the one-off effects: the star grows from 0.6 to 4.8 units across in 1.5
    // seconds and is then destroyed.
    return OneOffEffect("StageClearEffect", SpriteShape::Star, Palette::gold, 3.0f, 0.2f, 1.6f, 1.5f);
}
Template BattleTemplates::BossDieEffect() {
    return OneOffEffect("BossDieEffect", SpriteShape::Star, Palette::danger, 4.0f, 0.2f, 1.5f, 1.0f);
}
Template BattleTemplates::RainbowBeanBuffEffect() {
    return BuffRing("ItemRainbowBeanBuffEffect", Palette::gem);
}
Template BattleTemplates::MovementBuffEffect() {
    return BuffRing("ItemMovementBuffEffect", Palette::runner);
}

// The damage numbers and the miss label are the label templates' own (their pop and pooled return).
Template BattleTemplates::NormalDamageLabel() {
    return DamageLabelTemplates::NormalDamageLabel();
}
Template BattleTemplates::CriticalDamageLabel() {
    return DamageLabelTemplates::CriticalDamageLabel();
}
Template BattleTemplates::SkillDamageLabel() {
    return DamageLabelTemplates::SkillDamageLabel();
}
Template BattleTemplates::MissLabel() {
    return DamageLabelTemplates::MissLabel();
}

Template BattleTemplates::EmotionBalloon() {
    return Template{
        "EmotionBalloon", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {300, 110};
            rect->SetAnchoredPosition({0, -10});  // just over the head, below the play panel
            auto* balloon = root.AddComponent<::EmotionBalloon>();
            UiFactory::CreatePanel(&root.transform(), "Panel", {300, 110}, Palette::text);
            // The text and the icon have separate holders over the same panel, and the balloon is
            // given each holder as an object, so one can be shown without the other.
            RectTransform* talk = UiFactory::CreateRect(&root.transform(), "Talk", {280, 100});
            balloon->Talk = talk->gameObject();
            Label* talkText = UiFactory::CreateLabel(&talk->transform(), "Label_Talk", "", Theme::kTextSmall,
                                                     Palette::textDark, Alignment::MiddleCenter, {270, 96});
            talkText->overflow = Label::Overflow::Shrink;  // a long line in English still fits
            balloon->Label_Talk = talkText;
            RectTransform* emotion = UiFactory::CreateRect(&root.transform(), "Emotion", {100, 100});
            balloon->Emotion = emotion->gameObject();
            // Must be filled before the image is made, which takes its first entry; the icon list
            // therefore needs at least one.
            balloon->EmotionIcon = ::EmotionBalloon::Icons();
            balloon->Image_Emotion = UiFactory::CreateImage(&emotion->transform(), "Image_Emotion", {72, 72},
                                                            Color::White(), balloon->EmotionIcon[0]);
        }};
}

// The character: a round body that faces left or right, a pointer that turns with the way of travel,
// a solid body for touching monsters and a flat trigger for the flat hazards.
Player* BattleTemplates::CreatePlayer(const BattleFieldParents& parents) {
    // The order matters here: the root and its children come first, then the separate orbit
    // objects, then the Player component that is given them all, and last the starting stats.
    GameObject* root = GameObject::Create("Player");
    root->tag = "Player";
    auto* body = root->AddComponent<Rigidbody>();
    // Keeps the root upright when monsters push against it; otherwise the shadow, the character
    // and the holders below it would turn along.
    body->SetFreezeRotation(true);
    auto* solid = root->AddComponent<CircleCollider>();
    solid->radius = 0.4f;

    // Hangs on the root rather than on the character, so it stays on the ground during a hop. Two
    // orders below the body puts it beneath the outline and the pointer as well.
    SpriteRenderer::AddShapeChild(*root, "Shadow", SpriteShape::Circle, Color::Black(), {0.8f, 0.3f},
                                  DrawOrder::kPlayer - 2, {0, -0.42f, 0}, kTint)
        ->color = Palette::softWhite;
    GameObject* character = Child(*root, "Character");
    // Scales everything under the character: the body's 0.42 shows as 0.924 units and the
    // outline's 0.47 as 1.034, leaving a rim of 0.055. The solid circle of 0.4 sits on the root
    // and is not scaled.
    character->transform().SetLocalScale({2.2f, 2.2f, 2.2f});
    SpriteRenderer::AddShape(*character, character->name, SpriteShape::Circle, Palette::runner,
                             {0.42f, 0.42f}, DrawOrder::kPlayer, kTint);
    // A dark rim, a light on the upper left, two eyes looking ahead and the scarf.
    SpriteRenderer::AddShapeChild(*character, "Outline", SpriteShape::Circle, Palette::background,
                                  {0.47f, 0.47f}, DrawOrder::kPlayer - 1, {}, kTint);
    SpriteRenderer::AddShapeChild(*character, "Shine", SpriteShape::Circle, Palette::runnerShine,
                                  {0.1f, 0.1f}, DrawOrder::kPlayer + 1, {-0.07f, 0.08f, 0}, kTint);
    // Both eyes sit right of the middle, at 0.05 and 0.13, so the unturned picture looks to the
    // right.
    SpriteRenderer::AddShapeChild(*character, "Eye", SpriteShape::Circle, Palette::background, {0.05f, 0.08f},
                                  DrawOrder::kPlayer + 1, {0.05f, 0.05f, 0}, kTint);
    SpriteRenderer::AddShapeChild(*character, "Eye2", SpriteShape::Circle, Palette::background,
                                  {0.05f, 0.08f}, DrawOrder::kPlayer + 1, {0.13f, 0.05f, 0}, kTint);
    SpriteRenderer::AddShapeChild(*character, "Scarf", SpriteShape::RoundedRect, Palette::danger,
                                  {0.4f, 0.08f}, DrawOrder::kPlayer + 1, {-0.02f, -0.09f, 0}, kTint);
    auto* animator = character->AddComponent<Animator>();
    animator->AddState("idle", Animator::Bob());
    // Both run states play the same motion, which never mirrors the picture; the facing has to be
    // set apart from them.
    animator->AddState("run_right", RunSquash());
    animator->AddState("run_left", RunSquash());
    animator->AddState("initiate", Animator::Still());
    animator->AddState("die", Animator::Squash(0.4f, 0.4f));
    animator->AddState("stageclear", Animator::Pulse(0.2f, 0.4f));
    // Gives each state a transition under its own name. A state added above must be listed here
    // too, or no transition leads to it.
    for (const char* s : {"idle", "run_right", "run_left", "initiate", "die", "stageclear"})
        animator->AddTransition("*", s, s);

    // The pointer sits 0.75 above the holder's centre, so turning the holder swings it around the
    // player.
    GameObject* fast = Child(*root, "RotationObject");
    SpriteRenderer::AddShapeChild(*fast, "Pointer", SpriteShape::Triangle, Palette::landing, {0.26f, 0.2f},
                                  DrawOrder::kPlayer - 1, {0, 0.75f, 0}, kTint);
    GameObject* slow = Child(*root, "SlowRotationObject");

    // A child of its own keeps this trigger apart from the solid body. Its radius of 0.35 is less
    // than the body's 0.4, so a flat hazard must reach a little under the edge to touch it.
    GameObject* flat = Child(*root, "Player2DCollider");
    auto* flatTrigger = flat->AddComponent<CircleCollider>();
    flatTrigger->isTrigger = true;
    flatTrigger->family = ContactFamily::Physics2D;
    flatTrigger->radius = 0.35f;

    // Created without a parent, unlike the holders above, so it does not move, turn or vanish with
    // the player's object by itself. Player is therefore handed both the outer object and the
    // group.
    GameObject* orbitObject = GameObject::Create("RotationMissileObject");
    GameObject* orbit = Child(*orbitObject, "RotationMissileGroup");
    orbit->AddComponent<RotationMissileGroup>();

    auto* player = root->AddComponent<Player>();
    flat->AddComponent<Player2DCollider>()->player = player;
    player->Character = character;
    player->CharacterAnimator = animator;
    player->RotationObject = fast;
    player->SlowRotationObject = slow;
    player->Monster = parents.monster;
    player->Missile = parents.missile;
    player->Dodge = parents.dodge;
    player->RotationMissileGroup = orbit;
    player->RotationMissileObject = orbitObject;
    // These calls are this class's own template functions: Player receives recipes to build copies
    // from, not live objects.
    player->RotationMissile = RotationMissile();
    player->LandingEffect = LandingEffect();
    player->ItemRainbowBeanBuffEffect = RainbowBeanBuffEffect();
    player->ItemMovementBuffEffect = MovementBuffEffect();
    player->MissLabelPrefab = MissLabel();
    orbit->GetComponent<RotationMissileGroup>()->player = player;
    // Comes last, when the references above are in place; anything wired after it would still be
    // empty while it runs.
    player->InitialStats();
    return player;
}

ObjectPoolManager* BattleTemplates::CreatePools(const BattleFieldParents& p) {
    ObjectPoolManager* m = ObjectPoolManager::Instance();
    if (!m) return nullptr;
    // Each call makes a new set of pools and overwrites the manager's pointers, so it should run
    // once per battle. The fourth argument is where idle copies wait, the fifth where active ones
    // go.
    m->HitEffectPool = MakePool("HitEffectPool", HitEffect(), 20, p.pools, p.effect);
    m->DieEffectPool = MakePool("DieEffectPool", DieEffect(), 20, p.pools, p.effect);
    m->RunEffectPool = MakePool("RunEffectPool", RunEffect(), 5, p.pools, p.effect);
    m->GoldGetEffectPool = MakePool("GoldGetEffectPool", GoldGetEffect(), 5, p.pools, p.effect);
    m->NormalMissilePool = MakePool("NormalMissilePool", NormalMissile(), 10, p.pools, p.missile);
    m->AdditionalMissilePool = MakePool("AdditionalMissilePool", AdditionalMissile(), 30, p.pools, p.missile);
    m->GoldPrefabPool = MakePool("GoldPrefabPool", Gold(), 20, p.pools, p.item);
    // The labels go under a screen rectangle instead of a world parent, since they are interface
    // pieces.
    m->NormalDamageLabelPool =
        MakePool("NormalDamageLabelPool", NormalDamageLabel(), 20, p.pools, p.damageLabel);
    m->CriticalDamageLabelPool =
        MakePool("CriticalDamageLabelPool", CriticalDamageLabel(), 10, p.pools, p.damageLabel);
    m->SkillDamageLabelPool =
        MakePool("SkillDamageLabelPool", SkillDamageLabel(), 10, p.pools, p.damageLabel);
    // Nine tiles make one 3 x 3 block, and the null target gives active tiles no parent. The nine
    // that CreateBackground lays are built separately and come on top of these.
    m->MapPool = MakePool("MapPool", MapTile(), 9, p.pools, nullptr);
    return m;
}

SpawnManager* BattleTemplates::CreateSpawner(const BattleFieldParents& parents) {
    SpawnManager* spawner = SpawnManager::Instance();
    if (!spawner) return nullptr;
    spawner->Monster = parents.monster;
    spawner->Item = parents.item;
    // The default six templates, in row order, so an index into this list is a monster row.
    spawner->MonsterObjects = Monsters();
    return spawner;
}

// The first tile at the start, with its eight neighbours already laid (named after their places, so the
// controller never doubles them) so that no edge of the ground shows before the player has moved.
BackgroundController* BattleTemplates::CreateBackground() {
    // The centre tile keeps its template's name and is known to the controller through
    // BaseMapDummy instead of a position name.
    GameObject* dummy = Instantiate(MapTile(), nullptr, Vec3(0, 0, 0.1f));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            // The first tile already stands here; a second one would lie exactly over it.
            if (dx == 0 && dy == 0) continue;
            Vec3 p(dx * BackgroundController::kTileWidth, dy * BackgroundController::kTileHeight, 0.1f);
            // For dx = 1 and dy = -1 the name is "(15.5, -12.4, 0.1)". The depth is part of the
            // text, so a tile is recognised only if the controller asks with the same 0.1.
            if (GameObject* tile = Instantiate(MapTile(), nullptr, p))
                tile->name = BackgroundController::PositionText(p);
        }
    GameObject* obj = GameObject::Create("BackgroundController");
    auto* controller = obj->AddComponent<BackgroundController>();
    controller->BaseMapDummy = dummy;
    return controller;
}

EffectManager* BattleTemplates::CreateEffectManager(GameObject* effectParent) {
    EffectManager* manager = EffectManager::Instance();
    if (!manager) return nullptr;
    // Made only after the manager is known to exist, so a failed call leaves no stray holder in
    // the scene.
    GameObject* holder = GameObject::Create("EffectHolder", Where(effectParent));
    manager->Effect = holder;
    manager->StageClearEffect = StageClearEffect();
    manager->BossDieEffect = BossDieEffect();
    return manager;
}

CameraShake* BattleTemplates::AddCameraShake(Camera* camera) {
    if (!camera) return nullptr;
    // Goes on the camera's own object. Each call adds another shake, so call it once per camera.
    auto* shake = camera->gameObject()->AddComponent<CameraShake>();
    shake->PlayCam = camera;
    return shake;
}
