// Bosses and their patterns on a hand-stepped field: the arrival (stats, sound, bar), hits and the hit
// flash, the death (coin, the goal revealed, sound and effect, no kill counted), removal with the boss
// alive, the scene unload, the warning sign, and each pattern's near and far cycles, which go on after a lost
// stage.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bosses/Boss.h"
#include "battle/bosses/BossPatternRules.h"
#include "battle/bosses/BossRules.h"
#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/BossWarningSign.h"
#include "battle/bosses/Boss_Moving.h"
#include "battle/bosses/Boss_Summon.h"
#include "battle/bosses/Boss_Thorn.h"
#include "battle/bosses/HandDodge.h"
#include "battle/bosses/HpBarPrefab.h"
#include "battle/bosses/LineDodge.h"
#include "battle/effects/DamageLabelTemplates.h"
#include "battle/effects/EffectManager.h"
#include "battle/stage/SpawnManager.h"
#include "core/ObjectPool.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

TEST(BossRules, HitPointsAlwaysGrowAndAreTruncated) {
    struct Case {
        float hp, attack, hpGrowth, attackGrowth, maxHp, damage;
    } cases[] = {{400, 2, 1, 1, 400, 2},
                 {400, 2, 1.25f, 1.5f, 500, 3},
                 {7.9f, 1, 1, 1, 7, 1},
                 {0.5f, 1, 1, 1.5f, 0, 1.5f},
                 {333, 2.5f, 1.1f, 1.1f, 366, 2.75f}};
    for (const Case& c : cases) {
        BossStats s = BossRules::Stats(c.hp, c.attack, c.hpGrowth, c.attackGrowth);
        EXPECT_FLOAT_EQ(s.maxHp, c.maxHp) << c.hp;
        EXPECT_FLOAT_EQ(s.attackDamage, c.damage) << c.hp;
    }
}

TEST(BossPatternRules, NearIsBelowTenUnits) {
    EXPECT_TRUE(BossPatternRules::IsNear({0, 0, 0}, {9.99f, 0, 0}));
    EXPECT_FALSE(BossPatternRules::IsNear({0, 0, 0}, {10, 0, 0}));
    EXPECT_FALSE(BossPatternRules::IsNear({0, 0, 0}, {0, -10.01f, 0}));
}

TEST(BossPatternRules, PlacementsLungeAndSummonGeometry) {
    auto hand = BossPatternRules::HandDodgePlacement({2, 3, 0}, -120);
    EXPECT_EQ(hand.position, (Vec3{2, 3, 0}));
    EXPECT_FLOAT_EQ(hand.rotationZ, -120);
    auto line = BossPatternRules::LineDodgePlacement({2, 3, 0}, -5, 45);
    EXPECT_EQ(line.position, (Vec3{2, -2, 0}));

    Vec3 dest = BossPatternRules::LungeDestination({0, 8, 0}, {0, 0, 0});
    EXPECT_NEAR(dest.y, 3, 1e-5f);
    EXPECT_NEAR(BossPatternRules::LungeFacing({0, 8, 0}, {0, 0, 0}), 0, 1e-3f);  // straight down: -90 + 90
    EXPECT_NEAR(BossPatternRules::LungeFacing({0, 0, 0}, {1, 0, 0}), 90, 1e-3f);
    EXPECT_EQ(BossPatternRules::LungeDestination({1, 1, 0}, {1, 1, 0}), (Vec3{1, 1, 0}));

    Vec3 goal{5, -2, 0};
    EXPECT_EQ(BossPatternRules::SummonPosition(goal, {0, 0, 0.7f}), goal);  // x = y = 0: on the centre
    Vec3 ring = BossPatternRules::SummonPosition(goal, {0.1f, -0.2f, 0.9f});
    EXPECT_NEAR(Vec3::Distance(ring, goal), 2, 1e-5f);

    struct Turn {
        float from, to, end;
    } turns[] = {{170, -170, 190}, {-170, 170, -190}, {0, 90, 90}, {350, 10, 370}, {0, 180, 180}};
    for (const Turn& t : turns)
        EXPECT_NEAR(BossPatternRules::ShortestTurnEnd(t.from, t.to), t.end, 1e-3f) << t.from;
}

namespace {

struct BossField : FieldFixture {
    static constexpr int kBossRow = 5;  // after the five normal rows

    void SetUp() override {
        Audio::InitNull();
        FieldFixture::SetUp();
        for (int i = 0; i < 5; ++i) {
            MonsterTableData r;
            r.index = kBossRow + i, r.type = "Boss", r.hp = 400, r.movementspeed = 1, r.attackdamage = 2;
            r.bossindex = i;
            tables->monsterTable.dataArray.push_back(r);
        }
        gm->MonsterLevel(1);
        map = GameObject::Create("MapObject");
        gm->MapObject = map;
        goal = Instantiate(BattleTemplates::Goal(), &map->transform(), Vec3{0, 8, 0});
        goal->SetActive(false);
        gm->_Goal = goal;
        hpBarParent = GameObject::Create("HpBar");
        hpBarParent->AddComponent<RectTransform>();
        scene->HpBar = hpBarParent;
        effects = BattleTemplates::CreateEffectManager(parents.effect);
        pools->NormalDamageLabelPool = LabelPool(DamageLabelTemplates::NormalDamageLabel());
        pools->CriticalDamageLabelPool = LabelPool(DamageLabelTemplates::CriticalDamageLabel());
        pools->SkillDamageLabelPool = LabelPool(DamageLabelTemplates::SkillDamageLabel());
        Frames(1);
        Audio::ClearPlayed();
    }

    ObjectPool* LabelPool(const Template& t) {
        auto* pool = GameObject::Create(t.name + "Pool")->AddComponent<ObjectPool>();
        pool->poolingObjectPrefab = t;
        pool->TargetTransform = parents.damageLabel;
        return pool;
    }

    // The boss of `bossIndex` on the goal, made as the stage loop makes it.
    Boss* MakeBoss(int bossIndex, int row = -1) {
        GameObject* b =
            Instantiate(BossTemplates::Bosses()[static_cast<size_t>(bossIndex)], &map->transform());
        Boss* boss = b->GetComponent<Boss>();
        boss->SetMonsterIndex(row < 0 ? kBossRow + bossIndex : row);
        b->transform().SetPosition(goal->transform().position());
        gm->_Boss = b;
        return boss;
    }

    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : Audio::Played())
            if (p.clip == clip) ++n;
        return n;
    }
    int BossDieEffects() const {
        return FieldFixture::CountNamed(effects->Effect.Get(), "BossDieEffect(Clone)");
    }
    int Coins() const { return FieldFixture::CountNamed(parents.item, "GoldPrefab(Clone)"); }
    template <class T>
    static int Count() {
        return static_cast<int>(FindObjectsOfType<T>().size());
    }

    GameObject* map = nullptr;
    GameObject* goal = nullptr;
    GameObject* hpBarParent = nullptr;
    EffectManager* effects = nullptr;
};

}  // namespace

TEST_F(BossField, ArrivalSetsStatsPlaysItsSoundAndMakesAnEmptyBar) {
    gm->MonsterLevel(2);  // growth 2 and 1.5 in the fixture's level table
    Boss* boss = MakeBoss(0);
    Frames(1);
    EXPECT_FLOAT_EQ(boss->MaxHp(), 800);
    EXPECT_FLOAT_EQ(boss->Hp(), 800);
    EXPECT_FLOAT_EQ(boss->AttackDamage(), 3);
    EXPECT_EQ(Played("FX_BossDie"), 1);
    ASSERT_TRUE(boss->hpBar);
    EXPECT_EQ(boss->hpBar->transform().parent(), &hpBarParent->transform());
    auto* bar = boss->hpBar->GetComponent<HpBarPrefab>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Text_Hp->text, "");
    EXPECT_EQ(parents.damageLabel->transform().childCount(), 0);  // rising from 0 shows no number
    EXPECT_FALSE(goal->activeSelf());
}

TEST_F(BossField, HitShowsItsNumberFromThePoolOfItsKindAndFlashes) {
    Boss* boss = MakeBoss(1);
    Frames(1);
    boss->isCritical = true;
    boss->Hp(boss->Hp() - 30.7f);
    EXPECT_FALSE(boss->isCritical);
    ASSERT_TRUE(boss->damageLabel);
    EXPECT_EQ(boss->damageLabel->name, "CriticalDamageLabelPrefab(Clone)");
    EXPECT_EQ(boss->damageLabel->GetComponentInChildren<Label>()->text, "-30");
    EXPECT_EQ(boss->Image->color, Color::Red());
    Frames(4);
    EXPECT_EQ(boss->Image->color, Color::White());

    boss->isCritical = true;
    boss->isSkillDamage = true;
    boss->Hp(boss->Hp() - 1);
    EXPECT_EQ(boss->damageLabel->name, "SkillDamageLabelPrefab(Clone)");
    EXPECT_FALSE(boss->isCritical || boss->isSkillDamage);
}

// A killing hit shows the number without a flash, drops one coin, reveals the goal, plays the death sound
// and shows the death effect; the kill count does not move.
TEST_F(BossField, DeathDropsACoinRevealsTheGoalAndCountsNoKill) {
    Boss* boss = MakeBoss(2);
    Frames(1);
    Ref<GameObject> obj(boss->gameObject());
    Ref<GameObject> bar = boss->hpBar;
    int kills = gm->MonsterKillCount();
    boss->Hp(boss->Hp() - 1000);
    EXPECT_EQ(boss->damageLabel->GetComponentInChildren<Label>()->text, "-1000");
    EXPECT_NE(boss->Image->color, Color::Red());
    Frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(bar);
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(goal->activeSelf());
    EXPECT_EQ(Played("FX_MonsterDie_0") + Played("FX_MonsterDie_1") + Played("FX_MonsterDie_2"), 1);
    EXPECT_EQ(BossDieEffects(), 1);
    EXPECT_EQ(gm->MonsterKillCount(), kills);

    // The revealed goal ends the stage once.
    Play();
    player->transform().SetPosition(goal->transform().position());
    Frames(3);
    EXPECT_EQ(gm->curGameState(), GameState::StageClear);
}

// Leaving a lost boss stage clears the map with the boss alive: the effect shows and the bar goes, but
// no coin drops and the goal stays hidden.
TEST_F(BossField, ClearedWhileAliveShowsTheEffectOnly) {
    Boss* boss = MakeBoss(3);
    Frames(1);
    Ref<GameObject> bar = boss->hpBar;
    Ref<GameObject> goalRef(goal);
    gm->EliminateExistMapObject();
    Frames(1);
    EXPECT_FALSE(bar);
    EXPECT_EQ(BossDieEffects(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(goalRef && goalRef->activeSelf());  // the goal goes with the map, never shown
    EXPECT_EQ(Played("FX_MonsterDie_0") + Played("FX_MonsterDie_1") + Played("FX_MonsterDie_2"), 0);
}

TEST_F(BossField, ARowWithLessThanOneHitPointFallsAtOnceAndRevealsTheGoal) {
    tables->monsterTable.dataArray[kBossRow].hp = 0.5f;
    Boss* boss = MakeBoss(0);
    Ref<GameObject> obj(boss->gameObject());
    Frames(2);
    EXPECT_FALSE(obj);
    EXPECT_TRUE(goal->activeSelf());
    EXPECT_EQ(Coins(), 1);
}

// While the scene unloads the boss's removal takes nothing from the pools and makes nothing, even for a
// boss whose hit points have just reached 0.
TEST_F(BossField, SceneUnloadTakesNothingFromPoolsAndMakesNothing) {
    ObjectPool* gold = pools->GoldPrefabPool.Get();
    DontDestroyOnLoad(gold->gameObject());
    DontDestroyOnLoad(parents.effect);
    DontDestroyOnLoad(parents.item);
    Boss* boss = MakeBoss(4);
    Frames(1);
    size_t idle = gold->poolingObjectQueue.size();
    boss->Hp(0);
    e.RegisterScene(7, [] {});
    e.LoadSceneNow(7);
    EXPECT_EQ(gold->poolingObjectQueue.size(), idle);
    EXPECT_EQ(parents.item->transform().childCount(), 0);
    int made = 0;
    for (Transform* c : parents.effect->transform().children()) made += c->childCount();
    EXPECT_EQ(made, 0);
    Frames(2);
}

// The sign shows once, for 2 s, however often the player leaves and comes back.
TEST_F(BossField, WarningSignShowsOnceForTwoSeconds) {
    GameObject* sign = GameObject::Create("BossWarningSign");
    sign->SetActive(false);
    sign->AddComponent<BossWarningSign>();
    Ref<GameObject> ref(sign);
    sign->SetActive(true);
    Frames(60);
    sign->SetActive(false);
    Frames(10);
    sign->SetActive(true);
    Frames(45);
    EXPECT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);  // 2 s after it was first shown
}

// Standing 10 units or more away: no hazards, no growth, no lunge, no summons and no warning.
TEST_F(BossField, FarPlayerSeesNoPatternAtAll) {
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        Boss* boss = MakeBoss(index);
        player->transform().SetPosition({0, -2.f, 0});  // exactly 10 from the goal at (0, 8)
        Frames(1);
        GameObject* body = boss->gameObject();
        Vec3 start = body->transform().position();
        int monsters = parents.monster->transform().childCount();
        Vec3 imageScale{};
        GameObject* image = nullptr;
        if (auto* p = body->GetComponent<Boss_Summon>()) image = p->Image_Dodge.Get();
        if (auto* p = body->GetComponent<Boss_Thorn>()) image = p->Image_Dodge.Get();
        if (image) imageScale = image->transform().localScale();
        for (int i = 0; i < 60 * 8; ++i) {
            e.Step(kFrame);
            ASSERT_FALSE(boss->isWarningStatus);
        }
        EXPECT_EQ(Count<HandDodge>() + Count<LineDodge>(), 0);
        EXPECT_EQ(body->transform().position(), start);
        EXPECT_EQ(parents.monster->transform().childCount(), monsters);
        if (image) {
            EXPECT_EQ(image->transform().localScale(), imageScale);
        }
        Destroy(body);
        Frames(1);
    }
}

// Near the player the hand boss drops one hand every 3 s, centred on the player at that moment.
TEST_F(BossField, HandFallsOnThePlayerEveryThreeSeconds) {
    player->transform().SetPosition({1, 2, 0});
    Boss* boss = MakeBoss(0);
    Frames(1);
    EXPECT_TRUE(boss->isWarningStatus);
    auto hands = FindObjectsOfType<HandDodge>();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0]->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(hands[0]->transform().parent(), &parents.dodge->transform());
    player->transform().SetPosition({-2, 3, 0});
    Frames(150);  // 2.5 s: the first hand has gone after its 1 s
    EXPECT_EQ(Count<HandDodge>(), 0);
    Frames(35);
    hands = FindObjectsOfType<HandDodge>();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_NEAR(hands[0]->transform().position().x, player->transform().position().x, 0.05f);
    EXPECT_NEAR(hands[0]->transform().position().y, player->transform().position().y, 0.05f);
}

// Near the player the line boss drops one line every 2 s, within 5 units above or below the player.
TEST_F(BossField, LineFallsNearThePlayerEveryTwoSeconds) {
    player->transform().SetPosition({0, 3, 0});
    MakeBoss(1);
    int made = 0;
    std::vector<Ref<LineDodge>> seen;
    for (int i = 0; i < 60 * 10 + 30; ++i) {
        e.Step(kFrame);
        for (LineDodge* l : FindObjectsOfType<LineDodge>()) {
            bool known = false;
            for (auto& r : seen) known = known || r.Get() == l;
            if (known) continue;
            seen.emplace_back(l);
            ++made;
            Vec3 at = l->transform().position();
            Vec3 p = player->transform().position();
            EXPECT_NEAR(at.x, p.x, 0.05f);
            EXPECT_LE(std::fabs(at.y - p.y), 5.05f);
        }
    }
    EXPECT_EQ(made, 6);                // at 0, 2, 4, 6, 8 and 10 s
    EXPECT_LE(Count<LineDodge>(), 2);  // each lives 3 s
}

// The lunge goes exactly 5 units along the line to the player measured 1 s before it starts; a near
// cycle takes 4 s.
TEST_F(BossField, MovingBossLungesFiveUnitsAlongTheLineItMeasured) {
    player->transform().SetPosition({0, 0, 0});
    Boss* boss = MakeBoss(2);
    GameObject* body = boss->gameObject();
    Frames(1);
    player->transform().SetPosition({6, 0, 0});  // moving after the measurement changes nothing
    Frames(58);
    EXPECT_EQ(body->transform().position(), (Vec3{0, 8, 0}));
    Frames(65);  // 2.05 s: the move of 1 s is over
    EXPECT_NEAR(body->transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(body->transform().position().y, 3, 1e-3f);
    auto* pattern = body->GetComponent<Boss_Moving>();
    float facing = pattern->Image_Dodge->transform().rotationZ();
    EXPECT_NEAR(std::remainder(facing, 360.f), 0, 0.5f);  // straight down, + 90
    // The next cycle measures from the new place at 4 s: toward (6, 0).
    Frames(60 * 2 + 5);  // 4.1 s
    Frames(60 * 2);      // 6.1 s: the second lunge is over
    Vec3 d = (Vec3{6, 0, 0} - Vec3{0, 3, 0}).Normalized();
    EXPECT_NEAR(body->transform().position().x, d.x * 5, 0.05f);
    EXPECT_NEAR(body->transform().position().y, 3 + d.y * 5, 0.05f);
}

// Near the player the summoner grows its area for 5 s, then ten monsters of row 0 stand 2 units around
// the goal (the spawner's cap does not hold them back).
TEST_F(BossField, SummonerRingsTheGoalWithTenMonstersEveryFiveSeconds) {
    SpawnManager* spawner = BattleTemplates::CreateSpawner(parents);
    spawner->monsterCap = 0;
    player->transform().SetPosition({0, 3, 0});
    Boss* boss = MakeBoss(3);
    auto* pattern = boss->gameObject()->GetComponent<Boss_Summon>();
    Frames(1);
    EXPECT_TRUE(boss->isWarningStatus);
    Frames(150);
    Vec3 s = pattern->Image_Dodge->transform().localScale();
    EXPECT_NEAR(s.x, 0.5f + (1.5f - 0.5f) * 0.5f, 0.03f);  // linear growth, half way
    EXPECT_EQ(parents.monster->transform().childCount(), 0);
    Frames(151);
    ASSERT_EQ(parents.monster->transform().childCount(), 10);
    for (Transform* t : parents.monster->transform().children()) {
        auto* m = t->gameObject()->GetComponent<Monster>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->monsterIndex, 0);
        float d = Vec3::Distance(t->position(), goal->transform().position());
        EXPECT_TRUE(std::fabs(d - 2) < 0.05f || d < 0.05f) << d;
    }
}

// A near thorn cycle takes 4.5 s: the ring turns for 1 s, pulses to twice its size, then back to three
// quarters.
TEST_F(BossField, ThornTurnsThenPulsesOutAndBack) {
    player->transform().SetPosition({0, 3, 0});
    Boss* boss = MakeBoss(4);
    auto* pattern = boss->gameObject()->GetComponent<Boss_Thorn>();
    GameObject* ring = pattern->Image_Dodge.Get();
    Frames(1);
    Frames(89);  // 1.5 s
    EXPECT_NEAR(ring->transform().localScale().x, 0.75f, 1e-3f);
    Frames(33);  // 2.05 s
    EXPECT_NEAR(ring->transform().localScale().x, 2, 1e-3f);
    Frames(60);  // 3.05 s
    EXPECT_NEAR(ring->transform().localScale().x, 0.75f, 1e-3f);
    float settled = ring->transform().rotationZ();
    Frames(80);  // 4.38 s: still resting
    EXPECT_FLOAT_EQ(ring->transform().rotationZ(), settled);
    Frames(30);  // 4.88 s: the next cycle turns again
    EXPECT_NE(ring->transform().rotationZ(), settled);
}

// A stage lost with the boss standing: the patterns do not look at the battle's state, so the boss goes
// on dropping hazards, summoning and raising its warning status behind the result popup.
TEST_F(BossField, PatternsGoOnAfterALostStage) {
    SpawnManager* spawner = BattleTemplates::CreateSpawner(parents);
    spawner->monsterCap = 0;
    player->transform().SetPosition({0, 3, 0});
    Boss* hand = MakeBoss(0);
    Boss* line = MakeBoss(1);
    Boss* summoner = MakeBoss(3);
    Frames(1);
    gm->SetGameState(GameState::End);
    Frames(60 * 4);  // the hazards of the last cycle before the end are gone by now
    bool hands = false, lines = false;
    for (int f = 0; f < 60 * 2; ++f) {
        Frames(1);
        hands = hands || Count<HandDodge>() > 0;
        lines = lines || Count<LineDodge>() > 0;
    }
    EXPECT_EQ(gm->curGameState(), GameState::End);
    EXPECT_TRUE(hands && lines);
    EXPECT_EQ(parents.monster->transform().childCount(), 10) << "the summoner rang the goal after the end";
    EXPECT_TRUE(hand->isWarningStatus && line->isWarningStatus && summoner->isWarningStatus);
}
