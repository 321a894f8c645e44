// The battle field of the skill tests: the field fixture plus a skill table with one row of each acting
// kind and one inert row, the screen parents the skills hang their objects on, and the skill manager.
// Targets are still monsters and bosses (a monster or boss component on an object tagged "Monster" with
// a solid circle), so that they stand where they are put.
#pragma once

#include <cmath>
#include <string>

#include "battle/bosses/Boss.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillTemplates.h"
#include "common/SkillSlot.h"
#include "core/UserData.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/battle/FieldFixture.h"

class SkillFixture : public FieldFixture {
public:
    enum Row { kThorn = 0, kShield = 1, kBomb = 2, kPoison = 3, kThunder = 4, kMeteor = 5 };

    static SkillTableData SkillRow(int index, const char* type, float cooltime, float effecttime,
                                   std::vector<float> v0, std::vector<float> v1) {
        SkillTableData r;
        r.index = index;
        r.type = type;
        r.cooltime = cooltime;
        r.effecttime = effecttime;
        r.value0 = std::move(v0);
        r.value1 = std::move(v1);
        return r;
    }

    void SetUp() override {
        FieldFixture::SetUp();
        tables->skillTable.dataArray = {
            SkillRow(kThorn, "ElectricThorn", 0, 1, {2, 2.5f}, {0, 0}),
            SkillRow(kShield, "Shield", 0, 1, {2, 2}, {2, 3}),
            SkillRow(kBomb, "ElectricBomb", 2, 0.5f, {2, 2}, {3, 3}),
            SkillRow(kPoison, "PoisonFart", 2, 2, {0.5f, 0.5f}, {}),
            SkillRow(kThunder, "Thunder", 2, 2, {3, 3}, {1.5f, 1.5f}),
            SkillRow(kMeteor, "Meteor", 1, 1, {1}, {1}),
        };
        gm->MonsterLevel(1);
        user = UserData::Instance();
        user->skill_Level = {1, 1, 1, 1, 1, 1};
        user->skill_Use.clear();

        player->attackDamage = player->actualDeal = 10;
        scene->Player = player->gameObject();
        scene->RotationObject = player->RotationObject;
        scene->SlowRotationObject = player->SlowRotationObject;
        engine::GameObject* holder = engine::GameObject::Create("SkillUseSlot");
        holder->AddComponent<engine::RectTransform>();
        scene->SkillUseSlot = holder;
        scene->SkillSlot = SkillTemplates::SkillSlot();
    }

    // Creates the manager as the scene does; its routines start on the next frame.
    SkillManager* StartSkills(std::vector<int> equipped) {
        user->skill_Use = std::move(equipped);
        manager = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        return manager;
    }

    // Steps until `seconds` of game time have passed since the manager started (frames of 1/60 s).
    void RunUntil(double seconds) {
        while (elapsed + kFrame / 2 < seconds) {
            e.Step(kFrame);
            elapsed += kFrame;
        }
    }

    // A monster of `row` (or a boss of that row) standing still at `position`.
    engine::GameObject* Target(engine::Vec3 position, int row = 2, bool boss = false) {
        engine::GameObject* obj =
            engine::GameObject::Create(boss ? "Boss" : "Target", &parents.monster->transform());
        obj->tag = "Monster";
        obj->transform().SetPosition(position);
        obj->AddComponent<engine::CircleCollider>()->radius = 0.3f;
        if (boss)
            obj->AddComponent<Boss>()->monsterIndex = row;
        else
            obj->AddComponent<Monster>()->monsterIndex = row;
        return obj;
    }
    static float HpOf(engine::GameObject* obj) {
        if (!obj) return -1;
        if (Boss* b = obj->GetComponent<Boss>()) return b->Hp();
        if (Monster* m = obj->GetComponent<Monster>()) return m->Hp();
        return -1;
    }

    int SlotCount() const { return scene->SkillUseSlot->transform().childCount(); }
    SkillSlot* SlotAt(int i) const {
        return scene->SkillUseSlot->transform().GetChild(i)->gameObject()->GetComponent<SkillSlot>();
    }
    static int Named(engine::GameObject* parent, const std::string& name) {
        int n = 0;
        for (engine::Transform* c : parent->transform().children())
            if (!c->gameObject()->IsDestroying() && c->gameObject()->name == name) ++n;
        return n;
    }

    UserData* user = nullptr;
    SkillManager* manager = nullptr;
    double elapsed = 0;
};
