// Monsters stand in the physics' spatial grid instead of Box2D. What asks about them must find the same
// ones either way: each case lays real monsters (from their templates, standing still) around the reach
// of a skill area, an orbiting missile or the walking player, across the grid's cell borders (every 2
// units) and a hair inside or outside the reach, and runs once with the monsters in the grid and once
// with them in Box2D. The fog's edge, now a distance test, still takes the player's hit points once per
// leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "battle/field/Map.h"
#include "battle/monsters/MonsterWalker.h"
#include "battle/player/RotationMissile.h"
#include "battle/skills/Thunder.h"
#include "engine/core/Input.h"
#include "engine/physics/CircleCollider.h"
#include "tests/game/battle/SkillFixture.h"

using namespace engine;

namespace {

enum class Probe { ThunderArea, OrbitMissile, WalkingPlayer };

struct GridCase {
    const char* name;
    Probe probe;
    Vec2 at;                     // the area's or missile's place (the player starts at the origin)
    std::vector<Vec2> monsters;  // places of row-0 monsters (radius 0.36)
    std::vector<int> expected;   // the monsters found, by their place in the list
};
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

// A monster's centre `gap` beyond touching a circle of `reach` around `c`, in direction `deg`.
Vec2 Beyond(Vec2 c, float reach, float deg, float gap) {
    float r = reach + 0.36f + gap;
    float a = deg * kDeg2Rad;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

class MonsterGrid : public SkillFixture, public ::testing::WithParamInterface<GridCase> {
protected:
    std::vector<int> Found(const GridCase& c, bool grid) {
        std::vector<Ref<GameObject>> monsters;
        for (size_t i = 0; i < c.monsters.size(); ++i) {
            Monster* m = SpawnAt(0, {c.monsters[i].x, c.monsters[i].y, 0});
            m->gameObject()->name = "m" + std::to_string(i);
            m->GetComponent<CircleCollider>()->crowd = grid;
            m->GetComponent<MonsterWalker>()->SetEnabled(false);  // they stand where they are put
            monsters.emplace_back(m->gameObject());
        }
        Frames(1);
        std::vector<int> found;
        GameObject* probe = nullptr;
        auto index = [&](GameObject* obj) {
            for (size_t i = 0; i < monsters.size(); ++i)
                if (monsters[i].Get() == obj) return static_cast<int>(i);
            return -1;
        };
        switch (c.probe) {
            case Probe::ThunderArea: {
                GameObject* area = probe =
                    Instantiate(SkillTemplates::Thunder(), nullptr, Vec3(c.at.x, c.at.y, 0));
                Frames(3);
                for (const Ref<GameObject>& r : area->GetComponent<Thunder>()->targetsInRange)
                    found.push_back(index(r.Get()));
                break;
            }
            case Probe::OrbitMissile: {
                std::vector<float> full;
                for (auto& m : monsters) full.push_back(m->GetComponent<Monster>()->Hp());
                probe = Instantiate(BattleTemplates::RotationMissile(), nullptr, Vec3(c.at.x, c.at.y, 0));
                Frames(3);
                for (size_t i = 0; i < monsters.size(); ++i)
                    if (!monsters[i] || monsters[i]->GetComponent<Monster>()->Hp() < full[i])
                        found.push_back(static_cast<int>(i));
                break;
            }
            case Probe::WalkingPlayer: {
                Play();
                Input::FeedKey("Right", true);
                Frames(150);
                Input::FeedKey("Right", false);
                for (size_t i = 0; i < monsters.size(); ++i)
                    if (!monsters[i]) found.push_back(static_cast<int>(i));
                break;
            }
        }
        std::sort(found.begin(), found.end());
        if (probe) DestroyImmediate(probe);
        for (auto& m : monsters)
            if (m) DestroyImmediate(m.Get());
        return found;
    }
};

TEST_P(MonsterGrid, FindsTheSameMonstersAsBox2D) {
    const GridCase& c = GetParam();
    player->maxHp = player->hp = 1000;
    std::vector<int> inGrid = Found(c, true);
    player->transform().SetPosition(Vec3{0, 0, 0});
    Input::FeedKey("Right", false);
    std::vector<int> inBox2D = Found(c, false);
    EXPECT_EQ(inGrid, inBox2D);
    EXPECT_EQ(inGrid, c.expected);
}

constexpr float kIn = -0.002f, kOut = 0.002f;
constexpr float kThunder = SkillTemplates::kThunderRadius;
constexpr float kOrbit = 0.25f;  // the orbiting missile's trigger

INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterGrid,
    ::testing::Values(GridCase{"thunder_on_a_cell_corner",
                               Probe::ThunderArea,
                               {4, -2},
                               {Beyond({4, -2}, kThunder, 0, kIn), Beyond({4, -2}, kThunder, 90, kOut),
                                Beyond({4, -2}, kThunder, 180, kIn), Beyond({4, -2}, kThunder, 270, kOut),
                                Beyond({4, -2}, kThunder, 45, kIn), Beyond({4, -2}, kThunder, 225, kOut)},
                               {0, 2, 4}},
                      GridCase{"thunder_inside_a_cell_reaching_over_borders",
                               Probe::ThunderArea,
                               {3, 3},
                               {Beyond({3, 3}, kThunder, 30, kOut),
                                Beyond({3, 3}, kThunder, 150, kIn),
                                Beyond({3, 3}, kThunder, 300, kIn),
                                {3, 3}},
                               {1, 2, 3}},
                      GridCase{"orbit_missile_on_a_border",
                               Probe::OrbitMissile,
                               {2, 5},
                               {Beyond({2, 5}, kOrbit, 0, kIn), Beyond({2, 5}, kOrbit, 120, kOut),
                                Beyond({2, 5}, kOrbit, 240, kIn)},
                               {0, 2}},
                      // The player's body (0.4) walks right along y = 0 through monsters just off its path.
                      GridCase{"player_walks_past_and_into_monsters",
                               Probe::WalkingPlayer,
                               {},
                               {{2, 0.76f + kIn}, {2, -0.76f - 0.04f}, {4, -0.76f - kIn}, {6, 0.76f + 0.04f}},
                               {0, 2}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// The fog's edge takes all hit points once when the player's body leaves its circle; a shield charge
// cancels that loss and the edge does not ask again while the player stays out; coming back in and
// leaving again costs again. A player switched off outside does not leave when it comes back.
class FogEdge : public FieldFixture {};

TEST_F(FogEdge, TakesTheHitPointsOncePerLeaving) {
    GameObject* mapObj = Instantiate(BattleTemplates::StageMap(), nullptr, Vec3(0, 0, 0));
    Map* map = mapObj->GetComponent<Map>();
    map->SetColliderScale(5.f / Map::kEdgeRadius);  // a circle of 5
    player->maxHp = player->hp = 10;
    Frames(2);
    EXPECT_FLOAT_EQ(player->Hp(), 10);

    // Still touching: the body's circle (0.4) overlaps the edge until 5.4.
    player->transform().SetPosition(Vec3{5.39f, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(player->Hp(), 10);
    player->shieldCount = 1;
    player->transform().SetPosition(Vec3{5.41f, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(player->Hp(), 10);
    EXPECT_FLOAT_EQ(player->shieldCount, 0);
    Frames(10);
    EXPECT_FLOAT_EQ(player->Hp(), 10);

    player->transform().SetPosition(Vec3{1, 0, 0});
    Frames(2);
    player->transform().SetPosition(Vec3{0, -8, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(player->Hp(), 0);

    // Switched off while outside, back in, switched off, back out: no leaving was seen.
    player->hp = 10;
    player->transform().SetPosition(Vec3{0, 0, 0});
    Frames(2);
    player->gameObject()->SetActive(false);
    player->transform().SetPosition(Vec3{9, 0, 0});
    Frames(2);
    player->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(player->Hp(), 10);

    // A closed fog (scale 0) leaves the player outside.
    player->transform().SetPosition(Vec3{0, 0, 0});
    Frames(2);
    map->SetColliderScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(player->Hp(), 0);
}

}  // namespace
