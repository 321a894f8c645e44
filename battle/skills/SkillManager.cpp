/*
 * Runs the equipped skills for one battle. Start launches a routine that waits out the start delay
 * and then activates each equipped skill, which turns its table row and level into a plan and
 * starts two independent loops: one counts down on the skill's slot, the other waits, acts and
 * repeats. Objects made through Place are listed in live_ until their effect time is over, and
 * StopAllSkills removes whatever is still listed when the battle ends.
 */
#include "battle/skills/SkillManager.h"

#include <algorithm>

#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/skills/PoisonFart.h"
#include "battle/skills/SkillDamage.h"
#include "battle/skills/SkillTemplates.h"
#include "battle/skills/Thunder.h"
#include "battle/stage/GameManager.h"
#include "common/SkillSlot.h"
#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

// The sounds of the skills: each act has its own.
constexpr const char* kThornSound = "ShelterCard";
constexpr const char* kShieldSound = "LevelUp";
constexpr const char* kBombSound = "BossDie";
constexpr const char* kPoisonSound = "PopupClose";
constexpr const char* kThunderSound = "MonsterDie";

// Fills only an unset slot, so a template assigned beforehand takes precedence over the built-in
// look.
void SetLook(Template& slot, Template look) {
    if (!slot) slot = std::move(look);
}

}  // namespace

void SkillManager::Awake() {
    SetLook(ElectricBomb, SkillTemplates::ElectricBomb());
    SetLook(ElectricThorn, SkillTemplates::ElectricThorn());
    SetLook(Shield, SkillTemplates::Shield());
    SetLook(PoisonFart, SkillTemplates::PoisonFart());
    SetLook(Thunder, SkillTemplates::Thunder());
    userData = UserData::Instance();
    if (DesignData* data = DesignData::Instance()) skillTable = data->skillTable;
    gameScene = GameScene::Instance();
    // Called only to fill the cache early; if the player does not exist yet, later calls look
    // again.
    ThePlayer();
}

void SkillManager::Start() {
    StartRoutine(SkillStartRoutine());
}

// At End the routines stop (the stage loop stops them too) and the skills' objects leave the field.
void SkillManager::Update() {
    if (!stopped_ && BattleEnded()) StopAllSkills();
}

void SkillManager::StopAllSkills() {
    // The flag keeps Update from repeating this every frame after the end. Routines stop before
    // the objects are destroyed, so no loop can place a new one behind the cleanup.
    stopped_ = true;
    StopAllRoutines();
    for (const Ref<GameObject>& ref : live_)
        if (GameObject* obj = ref.Get()) Destroy(obj);
    live_.clear();
}

bool SkillManager::BattleEnded() {
    // A missing battle manager counts as ended, so the skill loops quit rather than run without a
    // stage.
    GameManager* gm = GameManager::Instance();
    return !gm || gm->curGameState() == GameState::End;
}

std::string SkillManager::CoolTimeText(float seconds) {
    return FloatToText(seconds);
}

::Player* SkillManager::ThePlayer() {
    // Tries the cached reference, then the manager's player component, then the component on the
    // manager's player object, and caches what it finds. Routines should ask again after each wait
    // instead of keeping the pointer.
    if (::Player* p = player.Get()) return p;
    if (GameManager* gm = GameManager::Instance()) {
        if (::Player* p = gm->player.Get())
            player = p;
        else if (GameObject* obj = gm->Player.Get())
            player = obj->GetComponent<::Player>();
    }
    return player.Get();
}

Transform* SkillManager::ParentOf(const Ref<GameObject>& holder) {
    // Prefers the given holder, falls back to the player, and returns null when neither exists.
    if (GameObject* obj = holder.Get()) return &obj->transform();
    if (::Player* p = ThePlayer()) return &p->transform();
    return nullptr;
}

GameObject* SkillManager::Place(const Template& look, Transform* parent) {
    // Returns null for an unset template, so callers must check before they use the object. What
    // is created gets listed for the cleanup at the end of the battle.
    if (!look) return nullptr;
    GameObject* obj = Instantiate(look, parent);
    if (obj) live_.emplace_back(obj);
    return obj;
}

void SkillManager::Forget(GameObject* obj) {
    if (obj) Destroy(obj);
    // Also sweeps out entries whose objects have already gone. Null is accepted and does just that
    // sweep.
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [obj](const Ref<GameObject>& r) { return !r.Get() || r.Get() == obj; }),
                live_.end());
}

void SkillManager::PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX(name);
}

Routine SkillManager::SkillStartRoutine() {
    // Old slots are cleared before the delay, well ahead of the display routines that add new ones
    // to the same parent.
    if (GameScene* scene = gameScene.Get()) DestroyChildren(scene->SkillUseSlot.Get());
    // Works on a copy of the equipped list; the position in it becomes the slot number.
    if (UserData* user = userData.Get()) skillUseList = user->skill_Use;
    co_await WaitSeconds(skillStartDelay);
    for (size_t a = 0; a < skillUseList.size(); ++a) ActivateSkill(static_cast<int>(a), skillUseList[a]);
}

// The display routine starts first, then the skill routine. A skill whose row or level cannot be read
// stays idle and says why in the log.
void SkillManager::ActivateSkill(int slot, int skillIndex) {
    if (!skillTable || skillIndex < 0 || static_cast<size_t>(skillIndex) >= skillTable->dataArray.size()) {
        Log::Error("equipped skill " + std::to_string(skillIndex) + " is not in the skill table");
        return;
    }
    const SkillTableData& row = skillTable->dataArray[static_cast<size_t>(skillIndex)];
    if (row.type.empty()) return;
    UserData* user = userData.Get();
    // A skill missing from the level list counts as level 0, and the plan decides what that means.
    int level = user && static_cast<size_t>(skillIndex) < user->skill_Level.size()
                    ? user->skill_Level[static_cast<size_t>(skillIndex)]
                    : 0;
    SkillPlan plan = SkillPlan::Of(row, level);
    // An error is logged but does not end the activation by itself; only Acts() decides whether
    // the skill runs.
    if (!plan.error.empty()) Log::Error(plan.error);
    if (!plan.Acts()) return;
    // The slot gets its own display times, which may differ from the times the skill routine
    // waits.
    StartRoutine(SkillSlotCoolTimeRoutine(slot, plan.displayCoolTime, plan.displayEffectTime));
    switch (plan.kind) {
        case SkillKind::ElectricThorn:
            StartRoutine(ElectricThornRoutine(plan.coolTime, plan.effectTime));
            break;
        case SkillKind::Shield:
            StartRoutine(ShieldRoutine(plan.coolTime, plan.effectTime, plan.amount));
            break;
        case SkillKind::ElectricBomb:
            StartRoutine(ElectricBombRoutine(plan.coolTime, plan.effectTime, plan.amount, plan.damageFactor));
            break;
        case SkillKind::PoisonFart:
            StartRoutine(PoisonFartRoutine(plan.coolTime, plan.effectTime, plan.damageFactor));
            break;
        case SkillKind::Thunder:
            StartRoutine(ThunderRoutine(plan.coolTime, plan.effectTime, plan.amount, plan.damageFactor));
            break;
        case SkillKind::None:
            break;
    }
}

std::vector<GameObject*> SkillManager::FindObjectsInRange(const std::string& tag, float range) {
    std::vector<GameObject*> found;
    ::Player* p = ThePlayer();
    if (!p) return found;
    // Measures from the player's position to each object's position, the limit included; collider
    // sizes play no part. The bare pointers are meant for immediate use, not for keeping across a
    // wait.
    Vec3 centre = p->transform().position();
    for (GameObject* obj : FindGameObjectsWithTag(tag))
        if (Vec3::Distance(obj->transform().position(), centre) <= range) found.push_back(obj);
    return found;
}

Routine SkillManager::ElectricThornRoutine(float coolTime, float effectTime) {
    // The cooldown comes first, so a cycle lasts both times together: with 8 s and 3 s the thorn
    // is out from 8 to 11 and again from 19 to 22. The end of the battle is tested only between
    // cycles; during a wait StopAllSkills ends the routine.
    while (!BattleEnded()) {
        co_await WaitSeconds(coolTime);
        GameScene* scene = gameScene.Get();
        GameObject* thorn = Place(ElectricThorn, ParentOf(scene ? scene->RotationObject : Ref<GameObject>{}));
        SkillTemplates::PlayAreaAppear(thorn);
        PlaySound(kThornSound);
        // The object may be destroyed during the wait, so a Ref is kept across it and read again
        // afterwards.
        Ref<GameObject> copy = thorn;
        co_await WaitSeconds(effectTime);
        Forget(copy.Get());
    }
}

// The charges come into force only when the effect time is over; the bubble stays until the player's
// gate spends the last charge or the next activation replaces it one effect time after its own.
Routine SkillManager::ShieldRoutine(float coolTime, float effectTime, float charges) {
    while (!BattleEnded()) {
        co_await WaitSeconds(coolTime);
        // The old bubble must be looked up before the new one takes the same name. With a 10 s
        // cooldown and 2 s effect, a bubble appears at 10 and its charges at 12; the next appears
        // at 22, and the old one goes at 24, when the charges are renewed.
        if (GameObject* old = FindGameObject("ShieldEffect")) Destroy(old, effectTime);
        GameScene* scene = gameScene.Get();
        if (Shield) {
            // Created without Place, because the bubble outlasts the cycle that made it.
            if (GameObject* bubble =
                    Instantiate(Shield, ParentOf(scene ? scene->Player : Ref<GameObject>{}))) {
                bubble->name = "ShieldEffect";
                SkillTemplates::PlayShieldPop(bubble);
            }
        }
        PlaySound(kShieldSound);
        co_await WaitSeconds(effectTime);
        // Sets the charges rather than adding to them: 1 left and 3 granted makes 3.
        if (::Player* p = ThePlayer()) p->shieldCount = charges;
    }
}

Routine SkillManager::ElectricBombRoutine(float coolTime, float effectTime, float range, float damageFactor) {
    while (!BattleEnded()) {
        co_await WaitSeconds(coolTime);
        ::Player* p = ThePlayer();
        GameObject* burst = Place(ElectricBomb, &transform());
        // The burst is a child of this manager, not of the player, and is only moved to where the
        // player stands at that moment.
        if (burst && p) burst->transform().SetPosition(p->transform().position());
        SkillTemplates::PlayBombBurst(burst, range, effectTime);
        PlaySound(kBombSound);
        if (p) {
            // Damage falls once, at the moment of the burst; the effect time only governs how long
            // the look stays. A deal of 40 with factor 1.5 takes 60 from each target.
            float damage = p->ActualDeal() * damageFactor;
            // The targets are collected in full before the first hit, so a kill cannot disturb the
            // search.
            for (GameObject* target : FindObjectsInRange("Monster", range))
                SkillDamage::Apply(target, damage);
        }
        Ref<GameObject> copy = burst;
        co_await WaitSeconds(effectTime);
        Forget(copy.Get());
    }
}

Routine SkillManager::PoisonFartRoutine(float coolTime, float effectTime, float damageFactor) {
    while (!BattleEnded()) {
        co_await WaitSeconds(coolTime);
        GameScene* scene = gameScene.Get();
        GameObject* cloud =
            Place(PoisonFart, ParentOf(scene ? scene->SlowRotationObject : Ref<GameObject>{}));
        // The player's deal is read once per cloud, so an upgrade gained while it is out counts
        // from the next cloud on. Without a player the damage is 0.
        if (cloud)
            if (auto* fart = cloud->GetComponent<::PoisonFart>())
                fart->damage = damageFactor * (ThePlayer() ? ThePlayer()->ActualDeal() : 0.f);
        SkillTemplates::PlayAreaAppear(cloud);
        PlaySound(kPoisonSound);
        Ref<GameObject> copy = cloud;
        co_await WaitSeconds(effectTime);
        Forget(copy.Get());
    }
}

// One cycle: the cooldown, then a strike every effect time, then one more effect time.
Routine SkillManager::ThunderRoutine(float coolTime, float effectTime, float strikes, float damageFactor) {
    while (!BattleEnded()) {
        co_await WaitSeconds(coolTime);
        // A fractional count rounds up: 2.5 gives strikes for k = 0, 1 and 2. With a 6 s cooldown,
        // 0.5 s effect and 3 strikes, they fall at 6, 6.5 and 7; the cycle ends at 8 and the next
        // strike comes at 14.
        for (int k = 0; static_cast<float>(k) < strikes; ++k) {
            ::Player* p = ThePlayer();
            GameManager* gm = GameManager::Instance();
            Vec3 u = Random::InsideUnitSphere();
            // Each strike lands at a random spot up to 2 units from the player's current position,
            // at the player's own z.
            Vec3 at = (p ? p->transform().position() : Vec3{}) + Vec3(2 * u.x, 2 * u.y, 0);
            Transform* parent = gm && gm->Effect ? &gm->Effect->transform() : nullptr;
            // With no template the sound and the waits still run, so the rhythm stays the same.
            if (Thunder)
                if (GameObject* strike = Instantiate(Thunder, parent, at)) {
                    if (auto* bolt = strike->GetComponent<::Thunder>())
                        bolt->damage = damageFactor * (p ? p->ActualDeal() : 0.f);
                    SkillTemplates::PlayStrike(strike);
                }
            PlaySound(kThunderSound);
            co_await WaitSeconds(effectTime);
        }
        co_await WaitSeconds(effectTime);
    }
}

// The countdown is in whole seconds from the cooldown, so a cooldown that is not a whole number shows up
// to a second longer than the skill waits; the two routines are not kept in step.
Routine SkillManager::SkillSlotCoolTimeRoutine(int slot, float coolTime, float effectTime) {
    // Stays empty when the screen, its slot template or the slot parent is missing; the loop below
    // then runs without showing anything.
    Ref<::SkillSlot> view;
    GameScene* scene = gameScene.Get();
    if (scene && scene->SkillSlot && scene->SkillUseSlot) {
        if (GameObject* obj = Instantiate(scene->SkillSlot, &scene->SkillUseSlot->transform())) {
            view = obj->GetComponent<::SkillSlot>();
            if (::SkillSlot* s = view.Get()) {
                UserData* user = userData.Get();
                const std::vector<int>& use = user ? user->skill_Use : skillUseList;
                if (slot >= 0 && static_cast<size_t>(slot) < use.size())
                    s->skillIndex = use[static_cast<size_t>(slot)];
                if (Label* label = s->Label_CoolTime.Get()) label->gameObject()->SetActive(true);
            }
        }
    }
    // Capturing view by reference is sound because it lives in the same coroutine frame as the
    // lambdas. It is read anew at each call, as the slot may vanish during a wait.
    auto setLabel = [&view](const std::string& text) {
        if (::SkillSlot* s = view.Get())
            if (Label* label = s->Label_CoolTime.Get()) label->SetText(text);
    };
    auto setFrame = [&view](bool active) {
        if (::SkillSlot* s = view.Get())
            if (Image* frame = s->Image_CategoryFrame.Get())
                frame->color = ColorManager::SkillActiveColor(active);
    };
    while (!BattleEnded()) {
        float timer = coolTime;
        setFrame(false);
        // A cooldown of 2.5 shows 2.5, 1.5 and 0.5 for a second each, 3 s in all; one of 0 or less
        // goes straight to the active frame.
        while (timer > 0) {
            setLabel(CoolTimeText(timer));
            co_await WaitSeconds(1);
            timer -= 1;
        }
        setLabel("");
        setFrame(true);
        co_await WaitSeconds(effectTime);
    }
}
