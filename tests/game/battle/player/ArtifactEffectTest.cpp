// The equipped artifacts at the battle's start: each adds its main effect to a stat and its second effect
// to an upgrade counter (through the counter's capped setter), with one status line for each.
#include <gtest/gtest.h>

#include <functional>

#include "battle/player/ArtifactManager.h"
#include "core/UserData.h"
#include "engine/ui/Label.h"
#include "tests/game/battle/player/StatusPanelFixture.h"

using namespace engine;

namespace {

class ArtifactEffectTest : public StatusPanelFixture {
protected:
    static ArtifactTableData Artifact(const char* type, float v, const char* sub, float sv) {
        ArtifactTableData a;
        a.type = type;
        a.value = {v};
        a.subtype = sub;
        a.subvalue = {sv};
        return a;
    }

    void SetUp() override {
        StatusPanelFixture::SetUp();
        tables->artifactTable.dataArray = {
            Artifact("Stats_DamageMultiplier", 0.1f, "Mirtlet_NormalMissileCount", 1),
            Artifact("Stats_DamageMultiplier", 0.2f, "Mirtlet_RotationSpeedCount", 2),
            Artifact("Stats_MapHp", 2, "Mirtlet_RotationMissileCount", 3),
            Artifact("Stats_MaxStamina", 5, "Mirtlet_AttackSpeedCount", 1),
            Artifact("GetMoreItem", 0.02f, "Mirtlet_Unknown", 5),
            Artifact("Stats_Unknown", 9, "Mirtlet_NormalMissileCount", 5),
        };
    }

    // A new battle player (its own start sees nothing equipped), then the artifacts of `equipped`.
    Player* StartWith(std::vector<int> equipped) {
        user->artifact_Use = {-1, -1, -1, -1};
        Player* fresh = FreshPlayer();
        user->artifact_Use = std::move(equipped);
        ArtifactManager::InitializeFor(*fresh);
        return fresh;
    }
};

struct ArtifactCase {
    const char* name;
    std::vector<int> equipped;
    std::function<void(const Player&)> check;
    std::vector<std::string> lines;
};

TEST_F(ArtifactEffectTest, EquippedArtifactsAddTheirEffectsAtTheStart) {
    const ArtifactCase cases[] = {
        {"nothing equipped",
         {-1, -1, -1, -1},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10);
             EXPECT_FLOAT_EQ(p.DamageMultiplier(), 1);
             EXPECT_FLOAT_EQ(p.NormalMissileCount(), 1);
             EXPECT_FLOAT_EQ(p.MaxHp(), 5);
         },
         {}},
        // Each multiplier step rescales attack damage by the whole new multiplier: 10 x 1.1 x 1.3.
        {"two damage multipliers",
         {0, 1, -1, -1},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.DamageMultiplier(), 1.3f);
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10 * 1.1f * 1.3f);
             EXPECT_FLOAT_EQ(p.ActualDeal(), p.AttackDamage());
             EXPECT_FLOAT_EQ(p.NormalMissileCount(), 2);
             EXPECT_FLOAT_EQ(p.RotationSpeedCount(), 2);
             EXPECT_FLOAT_EQ(p.RotationMissileSpeed(), 2 * 20 + 120);
         },
         {"Stats_DamageMultiplier 0.1", "[SUB] Mirtlet_NormalMissileCount 1", "Stats_DamageMultiplier 0.2",
          "[SUB] Mirtlet_RotationSpeedCount 2"}},
        {"hit points, stamina, pick-ups, orbit and attack speed",
         {2, -1, 3, 4},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.MaxHp(), 7);
             EXPECT_FLOAT_EQ(p.MaxStamina(), 35);
             EXPECT_FLOAT_EQ(p.add_GetMoreItem, 0.02f);
             EXPECT_FLOAT_EQ(p.RotationMissileCount(), 3);
             EXPECT_EQ(p.RotationMissileGroup->transform().childCount(), 3);
             EXPECT_FLOAT_EQ(p.AttackSpeed(), 1.2f + 0.2f);
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10);
         },
         {"Stats_MapHp 2", "[SUB] Mirtlet_RotationMissileCount 3", "Stats_MaxStamina 5",
          "[SUB] Mirtlet_AttackSpeedCount 1", "GetMoreItem 0.02", "[SUB] Mirtlet_Unknown 5"}},
        // 2 + 5 normal missiles is past the cap of 5: one attack-damage upgrade instead, scaled by the
        // bonus already in the attack damage (11 is 10 % above the base of 10).
        {"a second effect past its cap",
         {0, 5, -1, -1},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.NormalMissileCount(), 2);
             EXPECT_FLOAT_EQ(p.AttackDamageCount(), 1);
             EXPECT_FLOAT_EQ(p.AttackDamage(), 11 + 0.5f * (11.f / 10 - 1));
         },
         {"Stats_DamageMultiplier 0.1", "[SUB] Mirtlet_NormalMissileCount 1", "Stats_Unknown 9",
          "[SUB] Mirtlet_NormalMissileCount 5"}},
        {"an artifact missing from the table is skipped",
         {48, -1, -1, -1},
         [](const Player& p) { EXPECT_FLOAT_EQ(p.AttackDamage(), 10); },
         {}},
    };
    for (const ArtifactCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player* p = StartWith(c.equipped);
        c.check(*p);
        EXPECT_EQ(Lines(), c.lines);
        DestroyImmediate(p->gameObject());
        for (Transform* t : std::vector<Transform*>(status->transform().children()))
            DestroyImmediate(t->gameObject());
    }
}

}  // namespace
