/*
 * Runs the player's side of a battle on tracks that share the stat fields. InitialStats fills them
 * from the tables taken in Awake; the counter and multiplier setters change them afterwards.
 * Update reads the input, writes movDir and curPlayerState and ends the run at zero hit points,
 * while FixedUpdate spends or restores stamina by that state. Shooting runs in routines: GetTarget
 * stores targetEnemy, FireVolley launches at it, and the rainbow buff swaps the normal loop for a
 * ring loop through the saved handles. Contacts and the map's edge take hit points through Hp,
 * which can cancel a loss.
 */
#include "battle/player/Player.h"

#include <cmath>

#include "battle/bosses/Boss.h"
#include "battle/bosses/DodgeHazard.h"
#include "battle/monsters/Monster.h"
#include "battle/player/AdditionalMissile.h"
#include "battle/player/ArtifactManager.h"
#include "battle/player/AwakeningManager.h"
#include "battle/player/Missile.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/ObjectPoolManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rules/BaseStats.h"

using namespace engine;

namespace {

constexpr float kTwoPi = 2 * kPi;
constexpr float kCharacterScale = 2.2f;
constexpr float kTargetKeepDistance = 5;
// Distance given for a null object: farther than kTargetKeepDistance, so it never reads as near.
constexpr float kGoneDistance = 30;
constexpr float kOrbitRadius = 1.17f;

// A table row by position, held inside the table (nullptr for an empty table).
template <class Table>
const typename Table::RowType* RowAt(const Table* table, int index) {
    if (!table || table->dataArray.empty()) return nullptr;
    // With 10 rows, level 12 asks for index 11 and gets row 9, and level 0 asks for -1 and gets
    // row 0.
    int last = static_cast<int>(table->dataArray.size()) - 1;
    return &table->dataArray[static_cast<size_t>(std::clamp(index, 0, last))];
}

// Turns an angle towards a target along the shorter way by the fraction t (held in [0, 1]).
float SlerpAngle(float from, float to, float t) {
    // The remainder lies in [-180, 180]: from 350 to 10 the raw difference of -340 becomes 20, so
    // t = 0.5 gives 360 and not 180. The result is not wrapped back into one turn.
    float delta = std::remainder(to - from, 360.f);
    return from + delta * math::Clamp01(t);
}

// False for every state when there is no game manager, which is why the ring and dust loops test
// for the manager separately.
bool InState(GameState s) {
    GameManager* gm = Player::BattleManager();
    return gm && gm->curGameState() == s;
}

void PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX(name);
}

void ShowEmotion(const std::string& emotion) {
    if (GameScene* scene = Player::BattleScreen()) scene->ShowPlayerEmotion(1, "", emotion);
}

}  // namespace

GameManager* Player::BattleManager() {
    // The scene is searched only while the cached reference reads null, and only when an engine is
    // current, so the calls made on each frame stay cheap.
    static Ref<GameManager> cached;
    if (GameManager* gm = cached.Get()) return gm;
    if (!Engine::HasCurrent()) return nullptr;
    cached = FindObjectOfType<GameManager>();
    return cached.Get();
}

GameScene* Player::BattleScreen() {
    static Ref<GameScene> cached;
    if (GameScene* scene = cached.Get()) return scene;
    if (!Engine::HasCurrent()) return nullptr;
    cached = FindObjectOfType<GameScene>();
    return cached.Get();
}

Player* Player::Current() {
    GameManager* gm = Player::BattleManager();
    if (!gm) return nullptr;
    // The component reference is tried first; while it is empty, the component is looked up on the
    // manager's player object.
    if (Player* p = gm->player.Get()) return p;
    GameObject* obj = gm->Player.Get();
    return obj ? obj->GetComponent<Player>() : nullptr;
}

// Takes the record and table pointers that InitialStats and the counter setters read. Without
// design data they stay null, and RowAt then gives no row instead of failing.
void Player::Awake() {
    userData = UserData::Instance();
    if (DesignData* data = DesignData::Instance()) {
        characterTable = data->characterTable;
        characterLevelTable = data->characterLevelTable;
        missileTable = data->missileTable;
        skillBookLevelTable = data->skillBookLevelTable;
        artifactBookLevelTable = data->artifactBookLevelTable;
        tipBookLevelTable = data->tipBookLevelTable;
    }
}

void Player::Start() {
    // InitialStats may have been called before the first frame; a second pass would run the
    // artifact and awakening setup again.
    if (!statsReady_) InitialStats();
}

const MissileTableData* Player::MissileRow() const {
    return RowAt(missileTable, 0);
}

// The stats of a new battle: the character's base row, the level and book factors, the missile table's
// speeds, the counters through their setters, then the artifacts and awakening.
void Player::InitialStats() {
    statsReady_ = true;
    const CharacterTableData* c = RowAt(characterTable, 0);
    int characterLevel = userData ? userData->characterLevel : 1;
    int skillBook = userData ? userData->skillBookLevel : 1;
    int artifactBook = userData ? userData->artifactBookLevel : 1;
    int tipBook = userData ? userData->tipBookLevel : 1;
    // Levels count from 1 and rows from 0, hence the - 1 here and for the books.
    const CharacterLevelTableData* level = RowAt(characterLevelTable, characterLevel - 1);
    const SkillBookLevelTableData* sb = RowAt(skillBookLevelTable, skillBook - 1);
    const ArtifactBookLevelTableData* ab = RowAt(artifactBookLevelTable, artifactBook - 1);
    const TipBookLevelTableData* tb = RowAt(tipBookLevelTable, tipBook - 1);
    if (c) {
        // The base figures, the same calculation as the hub's stats; a level outside its table uses the
        // nearest row, an empty table the factor 1.
        BaseStats base =
            BaseStats::Combine(*c, level ? level->attackdamagegrowthvalue : 1.f, ab ? ab->buffamount : 1.f,
                               sb ? sb->buffamount : 1.f, tb ? tb->buffamount : 1.f);
        // actualDeal, the figure a missile hit reads, starts equal to attackDamage.
        attackDamage = actualDeal = base.attackDamage;
        attackSpeed = base.attackSpeed;
        maxHp = base.maxHp;
        movementSpeed = base.movementSpeed;
        maxStamina = base.maxStamina;
        staminaRestore = base.staminaRestore;
        criticalChance = base.criticalChance;
        criticalDamage = base.criticalDamage;
    }
    if (const MissileTableData* m = MissileRow()) {
        missileSpeed = m->basemissilespeed;
        rotationMissileSpeed = m->baserotationmissilespeed;
    }
    // The base speeds must be in place by now, because the speed counters add to them. A step of 0
    // adds nothing, but it resets the counter, and for the orbit it clears old missiles. The
    // normal count starts at 1 because it includes the aimed shot.
    AttackDamageCount(0);
    NormalMissileCount(1);
    RotationMissileCount(0);
    RotationSpeedCount(0);
    AttackSpeedCount(0);
    MissileSpeedCount(0);
    // These come last because they build on finished base stats; run earlier, the assignments
    // above would overwrite what they add.
    ArtifactInitialize();
    AwakeningInitialize();
    curPlayerState = PlayerState::Stop;
}

// Multiplies the stat as it stands, not the base: from 100, a call with 1.1 gives 110 and a
// following 1.2 gives 132, while damageMultiplier keeps just the 1.2.
void Player::DamageMultiplier(float v) {
    damageMultiplier = v;
    attackDamage = actualDeal = attackDamage * v;
}

void Player::AttackSpeedMultiplier(float v) {
    attackSpeedMultiplier = v;
    attackSpeed = attackSpeed * v;
}

void Player::MovementSpeedMultiplier(float v) {
    movementSpeedMultiplier = v;
    movementSpeed = movementSpeed * v;
}

// The one damage gate. A loss always draws the dodge roll; a shield charge cancels it first, then the
// dodge; a loss that goes through marks the run as damaged and, in play, shakes and flashes the screen.
void Player::Hp(float v) {
    // v is the new total, not the loss: 50 hit points and 20 damage arrive as v = 30. Healing and
    // equal values skip the gate.
    if (v < hp) {
        float r = Random::Value();
        if (shieldCount > 0) {
            // Setting v back to the current hit points cancels the loss and still lets the clamps
            // at the end run.
            v = hp;
            shieldCount -= 1;
            if (shieldCount <= 0)
                if (GameObject* shield = FindGameObject("ShieldEffect")) Destroy(shield);
        } else if (r < add_Stats_Dodge) {
            v = hp;
            GameScene* scene = Player::BattleScreen();
            if (MissLabelPrefab && scene && scene->DamageLabel) {
                GameObject* label = Instantiate(MissLabelPrefab, &scene->DamageLabel->transform());
                Camera* cam = scene->MainCamera.Get();
                if (label && cam) {
                    // The label hangs under DamageLabel, so the player's world position goes
                    // through screen space into the target rectangle's local space. If that
                    // conversion fails, the label stays where it was created.
                    Vec2 local;
                    Vec3 screen = cam->WorldToScreenPoint(transform().position());
                    if (RectTransform::ScreenPointToLocalPointInRectangle(scene->targetRectTr.Get(),
                                                                          screen.xy(), &local))
                        label->transform().SetLocalPosition({local.x, local.y, 0});
                }
            }
        } else {
            GameManager* gm = Player::BattleManager();
            if (gm) gm->isDamagedOnce = true;
            if (gm && gm->curGameState() == GameState::Play) {
                PlaySound("CharacterHit");
                if (GameScene* scene = Player::BattleScreen()) {
                    scene->DoCameraShake(0.1f);
                    scene->ShowHpAlert();
                }
            }
        }
    }
    // The result is held in [0, maxHp], so maxHp must be set before hit points are filled: with
    // maxHp still 0, a value of 100 ends as 0.
    hp = v < 0 ? 0 : v;
    if (v > maxHp) hp = maxHp;
}

void Player::Stamina(float v) {
    // The emotion belongs to each call that lands on zero or below, so a player who keeps running
    // while empty asks for it again on every fixed step.
    if (v > 0) {
        stamina = v;
    } else {
        stamina = 0;
        ShowEmotion("game_nostamina");
    }
    if (v > maxStamina) stamina = maxStamina;
}

// The attack-damage upgrade scales every bonus already in the attack damage: the bracket is the ratio of
// the current attack damage to the character's base attack times its level growth, minus 1.
void Player::AttackDamageCount(float v) {
    attackDamageCount = v;
    const CharacterTableData* c = RowAt(characterTable, 0);
    const CharacterLevelTableData* level =
        RowAt(characterLevelTable, (userData ? userData->characterLevel : 1) - 1);
    // With base attack 10 and growth 2 the plain damage is 20. At attackDamage 30 the ratio is
    // 1.5, so v = 1 adds 0.5 * 0.5 = 0.25; at exactly 20 nothing is added. The zero tests keep the
    // divisions defined, and without both rows the damage stays as it is.
    if (c && level && c->attackdamage != 0 && level->attackdamagegrowthvalue != 0)
        attackDamage =
            attackDamage + v * 0.5f * (attackDamage / c->attackdamage / level->attackdamagegrowthvalue - 1);
    actualDeal = attackDamage;
}

void Player::NormalMissileCount(float v) {
    const MissileTableData* m = MissileRow();
    // A value equal to the cap is still taken. With a cap of 5, asking for 6 leaves this counter
    // at 5 and raises the attack-damage counter by 1. Without a missile row there is no cap. The
    // other capped counters work the same way.
    if (m && IsOverCap(v, m->maxnormalmissilecount)) {
        AttackDamageCount(attackDamageCount + 1);
        return;
    }
    normalMissileCount = v;
}

void Player::RotationMissileCount(float v) {
    const MissileTableData* m = MissileRow();
    if (m && IsOverCap(v, m->maxrotationmissilecount)) {
        AttackDamageCount(attackDamageCount + 1);
        return;
    }
    rotationMissileCount = v;
    // The count is cut to a whole number here. A value refused above has already returned, so it
    // leaves the orbit untouched.
    RebuildOrbit(static_cast<int>(v));
}

void Player::RotationSpeedCount(float v) {
    const MissileTableData* m = MissileRow();
    if (m && IsOverCap(v, m->maxrotationspeedcount)) {
        AttackDamageCount(attackDamageCount + 1);
        return;
    }
    rotationSpeedCount = v;
    // Computed afresh from the table's base, so repeated calls with the same v agree: v = 3 gives
    // the base plus 60.
    rotationMissileSpeed = v * 20 + (m ? m->baserotationmissilespeed : 0.f);
}

void Player::AttackSpeedCount(float v) {
    const MissileTableData* m = MissileRow();
    if (m && IsOverCap(v, m->maxattackspeedcount)) {
        AttackDamageCount(attackDamageCount + 1);
        return;
    }
    attackSpeedCount = v;
    // Adds to the speed as it stands, unlike the rotation speed: counts of 1 and then 2 add 0.2
    // and 0.4, together 0.6, and multipliers applied before are kept.
    attackSpeed = attackSpeed + v * 0.2f;
}

void Player::MissileSpeedCount(float v) {
    const MissileTableData* m = MissileRow();
    if (m && IsOverCap(v, m->maxmissilespeedcount)) {
        AttackDamageCount(attackDamageCount + 1);
        return;
    }
    missileSpeedCount = v;
    // Builds up like the attack speed. An aimed missile reads the speed at launch, so one already
    // in flight keeps its old velocity.
    missileSpeed = missileSpeed + v * 0.2f;
}

// The orbit is rebuilt from nothing: the old missiles go, n new ones stand evenly around the player.
void Player::RebuildOrbit(int count) {
    GameObject* group = RotationMissileGroup.Get();
    if (!group) return;
    // The old children go before anything is created, so a count of 0 just empties the orbit; the
    // loop and its division are then never entered.
    DestroyChildren(group);
    if (!RotationMissile) return;
    Vec3 centre = transform().position();
    for (int i = 1; i <= count; ++i) {
        // For 4 missiles the angles are 90, 180, 270 and 360 degrees.
        float a = i * kTwoPi / static_cast<float>(count);
        Instantiate(RotationMissile, &group->transform(),
                    centre + Vec3(std::cos(a), std::sin(a), 0) * kOrbitRadius);
    }
}

void Player::SetCharacterAnimation(const std::string& trigger) {
    static const char* const kTriggers[] = {"idle", "run_right", "run_left", "initiate", "die", "stageclear"};
    Animator* animator = CharacterAnimator.Get();
    if (!animator) return;
    // Other triggers are cleared first, so that one set earlier and not yet used cannot fire after
    // the new request. The movement code makes such a request on every frame of play.
    for (const char* t : kTriggers)
        if (trigger != t) animator->ResetTrigger(t);
    animator->SetTrigger(trigger);
}

void Player::Update() {
    if (!InState(GameState::Play)) return;
    MoveByInput();
    // Hp only lowers the number; the defeat is declared here. Once the state is no longer Play,
    // the guard above keeps this from repeating.
    if (hp <= 0) {
        ShowEmotion("game_die");
        if (GameManager* gm = Player::BattleManager()) gm->SetGameState(GameState::GameOver);
    }
}

void Player::FixedUpdate() {
    if (!InState(GameState::Play)) return;
    UpdateStamina(Time::fixedDeltaTime());
}

void Player::UpdateStamina(float stepTime) {
    // curPlayerState comes from the last MoveByInput. Running costs 1 stamina per second, so 10
    // last 10 s; standing still gives back staminaRestore per second, capped by the setter.
    if (curPlayerState == PlayerState::Stop)
        Stamina(stamina + staminaRestore * stepTime);
    else
        Stamina(stamina - stepTime);
}

// Movement from the stick and the keys: full speed with stamina left, 70 % without; the visual faces
// left or right, and the two rotation holders turn toward the way of travel, one fast and one slow.
void Player::MoveByInput() {
    movDir = Vec3(Joystick::GetAxis("Horizontal"), Joystick::GetAxis("Vertical"), 0);
    Rigidbody* body = GetComponent<Rigidbody>();
    bool moving = movDir.x != 0 || movDir.y != 0;
    if (moving) {
        curPlayerState = PlayerState::Move;
        // Normalizing makes the speed independent of how far the stick is pushed, and keeps
        // diagonals from being faster.
        Vec3 velocity = movDir.Normalized() * movementSpeed;
        if (!(stamina > 0)) velocity = velocity * 0.7f;
        if (body) body->SetVelocity(velocity);
        GameObject* character = Character.Get();
        // Facing left is a mirrored x scale. Travel straight up or down leaves the scale alone, so
        // the last facing stays.
        if (movDir.x > 0) {
            if (character)
                character->transform().SetLocalScale({kCharacterScale, kCharacterScale, kCharacterScale});
            SetCharacterAnimation("run_right");
        } else if (movDir.x < 0) {
            if (character)
                character->transform().SetLocalScale({-kCharacterScale, kCharacterScale, kCharacterScale});
            SetCharacterAnimation("run_left");
        } else {
            SetCharacterAnimation("run_right");
        }
    } else {
        if (body) body->SetVelocity(Vec3{});
        curPlayerState = PlayerState::Stop;
        SetCharacterAnimation("idle");
    }
    if (moving) {
        // Taking off 90 degrees makes straight up the holders' zero angle.
        float target = math::AngleDeg(movDir.xy()) - 90;
        float dt = Time::deltaTime();
        // The fraction grows with the frame time: at 0.02 s the fast holder covers 0.4 of the
        // remaining angle and the slow one 0.06. From 0.05 s on, the clamp lets the fast one
        // arrive at once.
        if (GameObject* fast = RotationObject.Get())
            fast->transform().SetRotationZ(SlerpAngle(fast->transform().rotationZ(), target, dt * 20));
        if (GameObject* slow = SlowRotationObject.Get())
            slow->transform().SetRotationZ(SlerpAngle(slow->transform().rotationZ(), target, dt * 3));
    }
}

void Player::OnTriggerEnter(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj) return;
    if (obj->CompareTag("Dodge")) {
        DodgeHazard::Touch(obj, *this, ContactFamily::Physics3D);
    } else if (obj->CompareTag("Goal")) {
        Log::Info("Stage Clear!");
        if (GameManager* gm = Player::BattleManager()) gm->SetGameState(GameState::StageClear);
    }
}

void Player::OnTriggerExit(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (obj && obj->CompareTag("Map")) MapOut();
}

void Player::MapOut() {
    // This is a loss like any other, so a shield charge or a dodge can cancel it. If it goes
    // through, Update ends the run.
    Hp(0);
    Log::Info("Map Out!!!");
}

// Touching a monster costs its attack damage and removes it (without lowering its hit points, so it
// counts no kill); touching a boss costs its attack damage at every new collision and the boss stays.
void Player::OnCollisionEnter(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    // An object already being destroyed is skipped, so one monster cannot charge its damage twice.
    if (!obj || !obj->CompareTag("Monster") || obj->IsDestroying()) return;
    // The boss lookup comes first and returns early, so an object with a boss component never
    // reaches the Destroy below.
    if (Boss* boss = obj->GetComponent<Boss>()) {
        boss->Setup();
        Hp(hp - boss->AttackDamage());
        return;
    }
    ::Monster* monster = obj->GetComponent<::Monster>();
    if (!monster) return;
    monster->Setup();  // a monster touched before its first frame already has its attack
    // The monster is removed even when a shield charge or a dodge cancels the loss.
    Hp(hp - monster->AttackDamage());
    Destroy(obj);
}

float Player::DistanceToPlayer(GameObject* obj) const {
    if (!obj) return kGoneDistance;
    return Vec3::Distance(obj->transform().position(), transform().position());
}

GameObject* Player::GetTarget() {
    GameObject* container = Monster.Get();
    // With nothing under the container the last target is returned as it stands, which may be
    // null.
    if (!container || container->transform().childCount() == 0) return targetEnemy.Get();
    // Staying on a target within 5 units keeps the aim from jumping between monsters at similar
    // distances; beyond that the nearest is chosen anew.
    if (GameObject* current = targetEnemy.Get(); current && DistanceToPlayer(current) <= kTargetKeepDistance)
        return current;
    targetEnemy = FindNearestEnemy();
    return targetEnemy.Get();
}

// The nearest of the living monsters (the first of equals), else any object tagged "Monster".
GameObject* Player::FindNearestEnemy() {
    GameManager* gm = Player::BattleManager();
    GameObject* container = Monster.Get();
    GameObject* best = nullptr;
    float bestDistance = 0;
    bool found = false;
    if (gm) {
        for (const Ref<GameObject>& ref : gm->RestEnemy) {
            GameObject* obj = ref.Get();
            // The monsters' container is no target, even if the list should hold it.
            if (obj && obj == container) continue;
            float d = DistanceToPlayer(obj);
            if (!found || d < bestDistance) {
                best = obj;
                bestDistance = d;
                found = true;
            }
        }
    }
    if (best) return best;
    return FindWithTag("Monster");
}

void Player::StartShootMissile() {
    // The handle is kept because RainbowBeanBuff stops the loop through it. Start the loop once: a
    // second call would replace the handle while the first loop goes on.
    shootRoutine = StartRoutine(ShootRoutine(attackSpeed > 0 ? 1 / attackSpeed : 1.f));
}

void Player::ShowRunEffect() {
    StartRoutine(RunEffectRoutine());
}

// One aimed missile at the target and n - 1 more spread evenly around the full circle.
void Player::FireVolley(GameObject* target) {
    Vec3 here = transform().position();
    if (ObjectPool* pool = ObjectPoolManager::PoolOf(&ObjectPoolManager::NormalMissilePool)) {
        if (GameObject* shot = pool->GetObject()) {
            shot->transform().SetPosition(here);
            // The missile aims at the player's targetEnemy, not at the parameter, so GetTarget has
            // to run before this method. The leading :: is needed because the member named Missile
            // hides the class.
            if (::Missile* m = shot->GetComponent<::Missile>()) m->InvokeInitialize();
        }
    }
    Vec3 d = (target->transform().position() - here);
    d.z = 0;
    d = d.Normalized();
    float theta = std::atan2(d.y, d.x);
    float n = normalMissileCount;
    // The aimed shot is the first of n. With n = 3 the extra ones leave at 120 and 240 degrees
    // from the aim; with n = 1 the loop does not run.
    for (int i = 1; static_cast<float>(i) < n; ++i) {
        float a = theta + i * kTwoPi / n;
        LaunchAdditional(Vec3(std::cos(a), std::sin(a), 0).Normalized());
    }
}

void Player::LaunchAdditional(Vec3 direction) {
    ObjectPool* pool = ObjectPoolManager::PoolOf(&ObjectPoolManager::AdditionalMissilePool);
    if (!pool) return;
    GameObject* shot = pool->GetObject();
    if (!shot) return;
    shot->transform().SetPosition(transform().position());
    if (::AdditionalMissile* m = shot->GetComponent<::AdditionalMissile>()) {
        // The direction goes in before the launch, since the launch turns it into velocity.
        m->moveDir = direction;
        m->InvokeInitialize();
    }
}

Routine Player::ShootRoutine(float attackDelay) {
    while (true) {
        GameManager* gm = Player::BattleManager();
        // Only End or a missing manager finishes the loop. In other states it keeps cycling, so
        // shooting resumes by itself when Play returns.
        if (!gm || gm->curGameState() == GameState::End) co_return;
        // Read anew each cycle in place of the argument, so a changed attack speed counts from the
        // next interval without a restart: a speed of 2 waits 0.5 s.
        attackDelay = 1 / attackSpeed;
        if (gm->curGameState() == GameState::Play)
            if (GameObject* target = GetTarget()) FireVolley(target);
        PlaySound("CharacterShoot");
        co_await WaitSeconds(attackDelay);
    }
}

Routine Player::CircleShootRoutine(float attackDelay, int ringSize) {
    while (true) {
        if (InState(GameState::End) || !Player::BattleManager()) co_return;
        if (GetTarget()) {
            // The ring ignores attack speed and missile count. As the buff starts it, 15 missiles
            // leave 24 degrees apart every 0.15 s, all from the additional pool.
            for (int i = 1; i <= ringSize; ++i) {
                float a = i * kTwoPi / static_cast<float>(ringSize);
                LaunchAdditional(Vec3(std::cos(a), std::sin(a), 0).Normalized());
            }
        }
        PlaySound("CharacterShoot");
        co_await WaitSeconds(attackDelay);
    }
}

// A second bean during the buff restarts its full duration; buffs never add up.
void Player::RainbowBeanBuff(float buffTime) {
    // The normal loop and the ring must not run together. On a restart the running sequence is
    // stopped as well, since its last steps would otherwise start the normal loop beside the new
    // ring.
    if (isItemRainbowBeanBuffStatus) {
        isItemRainbowBeanBuffStatus = false;
        StopRoutine(rainbowBeanBuffRoutine);
        StopRoutine(circleShootRoutine);
        if (GameObject* fx = rainbowBeanBuffEffectInstance.Get()) Destroy(fx, 0.25f);
    } else {
        StopRoutine(shootRoutine);
    }
    rainbowBeanBuffRoutine = StartRoutine(RainbowBeanBuffSequence(buffTime));
}

Routine Player::RainbowBeanBuffSequence(float buffTime) {
    circleShootRoutine = StartRoutine(CircleShootRoutine(0.15f, 15));
    isItemRainbowBeanBuffStatus = true;
    rainbowBeanBuffEffectInstance =
        ItemRainbowBeanBuffEffect ? Instantiate(ItemRainbowBeanBuffEffect, &transform()) : nullptr;
    // The multiplier stretches the item's time: 5 s at 1.2 last 6 s.
    co_await WaitSeconds(buffTime * itemBuffTimeMultiplier_RainbowBean);
    StopRoutine(circleShootRoutine);
    // The new handle replaces the stopped one, so that the next bean can stop this loop too. The
    // interval uses the attack speed of now, including upgrades taken during the buff.
    shootRoutine = StartRoutine(ShootRoutine(1 / attackSpeed));
    isItemRainbowBeanBuffStatus = false;
    if (GameObject* fx = rainbowBeanBuffEffectInstance.Get()) Destroy(fx);
}

// A second pick during the buff restarts the duration at the speed of the first pick.
void Player::MovementSpeedBuff(float multiplier, float buffTime) {
    if (isItemMovementBuffStatus) {
        // A speed of 4 with multiplier 1.5 runs at 6. A second pick goes back to 4 and the new
        // sequence sets the stored 6 again; the second multiplier is not used.
        movementSpeed = speedBeforeBuff;
        isItemMovementBuffStatus = false;
        StopRoutine(movementBuffRoutine);
        if (GameObject* fx = movementBuffEffectInstance.Get()) Destroy(fx, 0.25f);
    } else {
        // Saved on a first pick only: saving during a buff would take the boosted speed for the
        // normal one, and the end of the buff would then keep it.
        speedBeforeBuff = movementSpeed;
        buffedMovementSpeed = movementSpeed * multiplier;
    }
    movementBuffRoutine = StartRoutine(MovementSpeedBuffSequence(buffTime));
}

Routine Player::MovementSpeedBuffSequence(float buffTime) {
    movementSpeed = buffedMovementSpeed;
    isItemMovementBuffStatus = true;
    movementBuffEffectInstance =
        ItemMovementBuffEffect ? Instantiate(ItemMovementBuffEffect, &transform()) : nullptr;
    co_await WaitSeconds(buffTime * itemBuffTimeMultiplier_MovementSpeed);
    movementSpeed = speedBeforeBuff;
    isItemMovementBuffStatus = false;
    if (GameObject* fx = movementBuffEffectInstance.Get()) Destroy(fx);
}

Routine Player::RunEffectRoutine() {
    co_await WaitSeconds(0.5);
    while (true) {
        if (InState(GameState::End) || !Player::BattleManager()) co_return;
        // movDir is what MoveByInput last read. A standing player leaves no dust, but the loop
        // goes on and looks again 0.3 s later.
        if (movDir.x != 0 || movDir.y != 0)
            if (ObjectPool* pool = ObjectPoolManager::PoolOf(&ObjectPoolManager::RunEffectPool))
                if (GameObject* dust = pool->GetObject())
                    dust->transform().SetPosition(transform().position());
        co_await WaitSeconds(0.3);
    }
}

// The equipped artifacts and the raised awakening abilities take effect when the player starts.
void Player::ArtifactInitialize() {
    ArtifactManager::InitializeFor(*this);
}
void Player::AwakeningInitialize() {
    AwakeningManager::InitializeFor(*this);
}
