// A battle field without the stage loop: small design tables installed for the test, a game manager and
// a battle screen that exist but do not run (so the state is whatever the test sets), the field parents,
// the player from its template and the battle pools. The engine is stepped by hand at 60 frames a
// second.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/field/BattleTemplates.h"
#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/Engine.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Random.h"

class FieldFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.f / 60;

    // Tables small enough to reason about: character attack 10, hp 5, speed 3.5; missile caps of 5 (6 for
    // the orbit); monster rows 0 (7.9 hp), 1, 2, 3 (the one-point monster, 4 hp) and 4; monster levels
    // with growth 1 and 2; one stage with a 20-unit goal.
    static std::shared_ptr<DesignTables> MakeTables() {
        auto t = std::make_shared<DesignTables>();
        CharacterTableData c;
        c.hp = 5, c.attackdamage = 10, c.attackspeed = 1.2f, c.movementspeed = 3.5f, c.stamina = 30;
        c.staminarestore = 5, c.criticalchance = 0.05f, c.criticaldamage = 1.5f;
        t->characterTable.dataArray = {c};
        CharacterLevelTableData cl;
        cl.attackdamagegrowthvalue = 1, cl.hpgrowthvalue = 1;
        t->characterLevelTable.dataArray = {cl};
        SkillBookLevelTableData sb;
        sb.buffamount = 1;
        t->skillBookLevelTable.dataArray = {sb};
        ArtifactBookLevelTableData ab;
        ab.buffamount = 1;
        t->artifactBookLevelTable.dataArray = {ab};
        TipBookLevelTableData tb;
        tb.buffamount = 1;
        t->tipBookLevelTable.dataArray = {tb};
        MissileTableData m;
        m.basemissilespeed = 8, m.maxnormalmissilecount = 5, m.maxrotationmissilecount = 6;
        m.maxmissilespeedcount = 5, m.maxrotationspeedcount = 5, m.baserotationmissilespeed = 120;
        m.maxattackspeedcount = 5;
        t->missileTable.dataArray = {m};
        auto monster = [](int index, float hp, float speed, float attack) {
            MonsterTableData r;
            r.index = index, r.type = "Normal", r.hp = hp, r.movementspeed = speed, r.attackdamage = attack;
            r.bossindex = -1;
            return r;
        };
        t->monsterTable.dataArray = {monster(0, 7.9f, 1.5f, 1), monster(1, 12, 2.6f, 1), monster(2, 45, 1, 2),
                                     monster(3, 4, 1.4f, 1), monster(4, 30, 1.8f, 1.5f)};
        MonsterLevelTableData l1, l2;
        l1.hpgrowthvalue = 1, l1.attackdamagegrowthvalue = 1;
        l2.hpgrowthvalue = 2, l2.attackdamagegrowthvalue = 1.5f;
        t->monsterLevelTable.dataArray = {l1, l2};
        StageTableData s;
        s.index = 0, s.initialmonsterlevel = 1, s.respawnmonster = {0}, s.monsterleveluptime = 15;
        s.monsterrespawntime = 2, s.itemdrop = {0}, s.itemrespawntime = 6, s.goaldistance = 20;
        t->stageTable.dataArray = {s};
        return t;
    }

    void SetUp() override {
        engine::DeviceStore::ResetInMemory();
        tables = MakeTables();
        DesignData::Install(tables);
        engine::Random::Seed(11);
        GameManager::stage = 1;

        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);
        scene = engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
        scene->SetEnabled(false);

        parents.monster = engine::GameObject::Create("Monster");
        parents.item = engine::GameObject::Create("Item");
        parents.missile = engine::GameObject::Create("Missile");
        parents.effect = engine::GameObject::Create("Effect");
        parents.dodge = engine::GameObject::Create("Dodge");
        parents.damageLabel = engine::GameObject::Create("DamageLabel");
        parents.pools = engine::GameObject::Create("Pools");
        gm->Monster = parents.monster;
        gm->Item = parents.item;
        gm->Missile = parents.missile;
        gm->Effect = parents.effect;
        scene->DamageLabel = parents.damageLabel;

        player = BattleTemplates::CreatePlayer(parents);
        gm->Player = player->gameObject();
        gm->player = player;
        player->Hp(player->MaxHp());  // as the landing does
        player->Stamina(player->MaxStamina());
        pools = BattleTemplates::CreatePools(parents);
        e.Step(kFrame);  // the pools preload, the player starts
    }

    void TearDown() override { DesignData::Install(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Step(kFrame);
    }
    void Play() { gm->SetGameState(GameState::Play); }

    // A monster of `row` at `position`, set up as the spawner does (index set before its first frame).
    Monster* SpawnAt(int row, engine::Vec3 position) {
        static std::vector<engine::Template> templates = BattleTemplates::Monsters(6);
        engine::GameObject* obj =
            engine::Instantiate(templates[static_cast<size_t>(row)], &parents.monster->transform(), position);
        Monster* m = obj->GetComponent<Monster>();
        m->monsterIndex = row;
        return m;
    }

    // Counts the active objects below `parent` whose name is `name`.
    static int CountNamed(engine::GameObject* parent, const std::string& name) {
        int n = 0;
        for (engine::Transform* c : parent->transform().children())
            if (c->gameObject()->activeInHierarchy() && c->gameObject()->name == name) ++n;
        return n;
    }

    engine::Engine e;
    std::shared_ptr<DesignTables> tables;
    GameManager* gm = nullptr;
    GameScene* scene = nullptr;
    BattleFieldParents parents;
    Player* player = nullptr;
    ObjectPoolManager* pools = nullptr;
};
