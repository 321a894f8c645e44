// The battle scene's skill runner. Each skill the player has equipped (the record's `skill_Use`) becomes
// two endless timed routines, started together 3 s after the scene opens: a skill routine that waits its
// cooldown, acts, waits its effect time and undoes what it did, and a display routine that counts the
// cooldown down on a skill slot of the battle screen and marks the effect time. The skill's table row
// decides what it does: the thorn ring, the shield, the electric bomb, the poison cloud or the thunder;
// every other kind does nothing.
//
// The routines act in any battle state until End. When the battle ends, every routine of the manager
// stops and whatever a skill still has on the field (the thorn ring, the cloud, the bomb's burst) is
// removed, so nothing of a skill acts after End.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/SkillPlan.h"
#include "core/MonoSingleton.h"
#include "core/tables/SkillTableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Player;
class UserData;
class GameScene;

class SkillManager : public MonoSingleton<SkillManager> {
public:
    // Looks of the skills; empty ones take the game's own (SkillTemplates) when the manager wakes.
    engine::Template ElectricBomb;
    engine::Template ElectricThorn;
    engine::Template Shield;
    engine::Template PoisonFart;
    engine::Template Thunder;

    engine::Ref<::Player> player;
    engine::Ref<UserData> userData;
    const SkillTable* skillTable = nullptr;
    engine::Ref<GameScene> gameScene;
    std::vector<int> skillUseList;
    float skillStartDelay = 3;

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Routine SkillStartRoutine();
    // Starts the display and skill routines of the equipped skill `skillIndex` shown in slot `slot`.
    void ActivateSkill(int slot, int skillIndex);
    // The objects carrying `tag` within `range` of the player (inclusive).
    std::vector<engine::GameObject*> FindObjectsInRange(const std::string& tag, float range);

    engine::Routine ElectricThornRoutine(float coolTime, float effectTime);
    engine::Routine ShieldRoutine(float coolTime, float effectTime, float charges);
    engine::Routine ElectricBombRoutine(float coolTime, float effectTime, float range, float damageFactor);
    engine::Routine PoisonFartRoutine(float coolTime, float effectTime, float damageFactor);
    engine::Routine ThunderRoutine(float coolTime, float effectTime, float strikes, float damageFactor);
    engine::Routine SkillSlotCoolTimeRoutine(int slot, float coolTime, float effectTime);

    // Stops every skill routine and removes what the skills still have on the field.
    void StopAllSkills();

    // The battle is over (state End) or there is no battle.
    static bool BattleEnded();
    // What the slot's countdown reads for `seconds` left (the float's short form: "12", "2.5").
    static std::string CoolTimeText(float seconds);

private:
    ::Player* ThePlayer();
    engine::Transform* ParentOf(const engine::Ref<engine::GameObject>& holder);
    engine::GameObject* Place(const engine::Template& look, engine::Transform* parent);
    void Forget(engine::GameObject* obj);
    static void PlaySound(const std::string& name);

    // What the skills have on the field right now, removed at End.
    std::vector<engine::Ref<engine::GameObject>> live_;
    bool stopped_ = false;
};
