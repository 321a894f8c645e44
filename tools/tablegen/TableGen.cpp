// The design-table generator: writes every design table of the game as JSON (one file per table with
// "SheetName", "WorksheetName" and "dataArray") and the list of localization terms that the tables name.
// The output depends on nothing but the constants below, so running it again gives the same bytes; a test
// compares the committed data/tables with a fresh run.
//
//   tablegen <tables folder> <terms file>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Balance curves. Every character level adds a sixteenth of the base attack (+2 power, exactly, so the
// hub's change message always reads "(+2)") and level prices rise
// slowly, so the gold of each stage buys a level or two; stages grow longer, denser and better paid, and
// the monsters' hit points grow with the stage at about the pace of the power that stage's gold buys
// (slightly faster late on, where books, artifacts and awakening make up the rest). A boss closes every
// tenth stage; its stage spawns twice as fast, so a boss that stands too long buries the player under the
// swarm, and the upgrades bought since the last boss decide the fight. tools/autopilot plays stages 1-30
// with these tables and prints the curve.
constexpr int kStageCount = 300;
constexpr int kBossEvery = 10;                   // a boss closes every tenth stage
constexpr double kGoalDistanceBase = 26.0;       // stage 1 is short
constexpr double kGoalDistancePerStage = 0.15;   // stage 300: 70.85
constexpr double kMonsterLevelUpSeconds = 15.0;  // twelve rises before the fog closes
constexpr double kMonsterRespawnBase = 2.0;
constexpr double kMonsterRespawnPerStage = 0.004;
constexpr double kMonsterRespawnMin = 0.8;
constexpr double kBossStageRespawnFactor = 0.5;  // the swarm grows while the boss stands
constexpr double kItemRespawnBase = 6.0;
constexpr double kItemRespawnPerStage = 0.004;
constexpr double kItemRespawnMin = 4.5;
constexpr int kObstaclesBase = 4;
constexpr int kObstaclesStagesPerExtra = 25;
constexpr double kClearGoldBase = 50.0;
constexpr double kClearGoldLinear = 30.0;
constexpr double kClearGoldQuadratic = 0.3;
constexpr int kMinArtifactGradeStagesPerStep = 60;  // stages 1-60 grade 1, ..., 241-300 grade 5
constexpr int kStageFightSeconds = 180;
constexpr int kMonsterLevelRows = kStageCount + kStageFightSeconds / 15 + 8;
constexpr double kMonsterHpLinear = 0.18;
constexpr double kMonsterHpQuadratic = 0.0003;
constexpr double kMonsterAttackLinear = 0.005;

constexpr int kCharacterLevels = 1500;
constexpr double kCharacterAttackGrowth = 0.0625;  // a sixteenth of the base attack per level: +2 power
constexpr double kCharacterHpGrowth = 0.02;
constexpr double kLevelPriceBase = 50.0;
constexpr double kLevelPriceLinear = 4.0;
constexpr double kLevelPriceQuadratic = 0.004;
// The hub's level-up tutorial hands the player 10 gold and points at the level-up button: the first level
// costs exactly that, so the press it asks for always buys a level.
constexpr int kFirstLevelPrice = 10;

constexpr int kUserLevels = 50;
constexpr int kQuestRows = 1496;  // steps 0 ... 1494 and the one after
constexpr int kAwakeningPriceRows = kUserLevels + 1;

double Round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

Json Table(const std::string& name, const Json& rows) {
    Json t;
    t["SheetName"] = "DesignData";
    t["WorksheetName"] = name;
    t["dataArray"] = rows;
    return t;
}

template <class T>
Json Array(const std::vector<T>& values) {
    Json a = Json::array();
    for (const T& v : values) a.push_back(v);
    return a;
}

Json Floats(const std::vector<double>& values) {
    Json a = Json::array();
    for (double v : values) a.push_back(Round4(v));
    return a;
}

std::set<std::string> terms;

// A term as the term store holds it: the lookup key the screens build from the column text.
void Term(const std::string& key) {
    terms.insert(key);
}

// Monster rows: six normal kinds, then one boss per boss template.
struct MonsterKind {
    const char* type;
    double hp, speed, attack;
    int bossIndex;
};
const MonsterKind kMonsters[] = {
    {"Normal", 40, 1.5, 1, -1},    // walker
    {"Normal", 24, 2.6, 1, -1},    // runner: keeps its line
    {"Normal", 90, 1.0, 1.5, -1},  // giant: heads straight at the player
    {"Normal", 4, 1.4, 1, -1},     // armoured: every hit takes exactly one point
    {"Normal", 60, 1.8, 1, -1},    // walker, tougher
    {"Normal", 36, 3.0, 1, -1},    // runner, faster
    {"Boss", 210, 0.8, 2, 0},      // hands
    {"Boss", 300, 0.8, 2, 1},      // lines
    {"Boss", 2000, 1.2, 2, 2},     // lunges
    {"Boss", 400, 0.6, 2, 3},      // summons
    {"Boss", 450, 0.8, 3, 4},      // thorns
};
constexpr int kNormalMonsters = 6;
constexpr int kBosses = 5;

Json Stages() {
    Json rows = Json::array();
    for (int n = 1; n <= kStageCount; ++n) {
        int k = n - 1;
        std::vector<int> monsters = {0, 0, 1};
        if (n >= 5) monsters.push_back(2);
        if (n >= 15) monsters.push_back(3);
        if (n >= 30) monsters.push_back(4);
        if (n >= 50) monsters.push_back(5);
        std::vector<int> obstacles = {0};
        if (n >= 20) obstacles.push_back(1);
        if (n >= 60) obstacles.push_back(2);
        // Three missions: the clear itself, a kill count that grows with the stages, then a timed clear on
        // odd stages and a clear without damage on even ones.
        int killMission = 4 + std::min(4, k / 60);
        int thirdMission = (n % 2 == 1) ? 1 + std::min(2, k / 100) : 9;
        int gemBonus = k / 30;
        int boss = (n % kBossEvery == 0) ? 100 + ((n / kBossEvery - 1) % kBosses) : 0;
        Json r;
        r["index"] = k;
        r["initialmonsterlevel"] = n;
        r["respawnmonster"] = Array(monsters);
        r["monsterleveluptime"] = kMonsterLevelUpSeconds;
        double respawn = std::max(kMonsterRespawnMin, kMonsterRespawnBase - kMonsterRespawnPerStage * k);
        if (boss != 0) respawn *= kBossStageRespawnFactor;
        r["monsterrespawntime"] = Round4(respawn);
        r["boss"] = boss;
        r["itemdrop"] = Array(std::vector<int>{0, 1, 1, 2, 3, 4, 4});
        r["itemrespawntime"] = Round4(std::max(kItemRespawnMin, kItemRespawnBase - kItemRespawnPerStage * k));
        r["obstaclecount"] = kObstaclesBase + k / kObstaclesStagesPerExtra;
        r["obstacletype"] = Array(obstacles);
        r["missionindex"] = Array(std::vector<int>{0, killMission, thirdMission});
        r["missioncleargemreward"] = Array(std::vector<int>{5 + gemBonus, 10 + gemBonus, 15 + gemBonus});
        r["cleargoldreward"] =
            int(std::lround(kClearGoldBase + kClearGoldLinear * k + kClearGoldQuadratic * k * k));
        r["minimumartifactgrade"] = 1 + k / kMinArtifactGradeStagesPerStep;
        r["goaldistance"] = Round4(kGoalDistanceBase + kGoalDistancePerStage * k);
        rows.push_back(r);
    }
    return Table("StageTable", rows);
}

Json Characters() {
    Json r;
    r["index"] = 0;
    r["hp"] = 6.0;
    r["attackdamage"] = 32.0;
    r["attackspeed"] = 1.2;
    r["movementspeed"] = 3.5;
    r["stamina"] = 30.0;
    r["staminarestore"] = 5.0;
    r["criticalchance"] = 0.05;
    r["criticaldamage"] = 1.5;
    return Table("CharacterTable", Json::array({r}));
}

Json CharacterLevels() {
    Json rows = Json::array();
    for (int level = 1; level <= kCharacterLevels; ++level) {
        int k = level - 1;
        Json r;
        r["index"] = k;
        r["hpgrowthvalue"] = Round4(1.0 + kCharacterHpGrowth * k);
        r["attackdamagegrowthvalue"] = Round4(1.0 + kCharacterAttackGrowth * k);
        // The price of rising to this row's level from the one below.
        r["leveluppricegold"] = int(std::lround(kLevelPriceBase + kLevelPriceLinear * (k - 1) +
                                                kLevelPriceQuadratic * (k - 1) * (k - 1)));
        if (k == 0) r["leveluppricegold"] = 0;
        if (k == 1) r["leveluppricegold"] = kFirstLevelPrice;
        rows.push_back(r);
    }
    return Table("CharacterLevelTable", rows);
}

Json Monsters() {
    Json rows = Json::array();
    int i = 0;
    for (const MonsterKind& m : kMonsters) {
        Json r;
        r["index"] = i;
        r["type"] = m.type;
        r["hp"] = m.hp;
        r["movementspeed"] = m.speed;
        r["iconname"] =
            m.bossIndex >= 0 ? "boss_" + std::to_string(m.bossIndex) : "monster_" + std::to_string(i);
        r["attackdamage"] = m.attack;
        r["bossindex"] = m.bossIndex;
        if (m.bossIndex >= 0) {
            Term("Monster/boss_name_" + std::to_string(m.bossIndex));
            Term("Monster/boss_description_" + std::to_string(m.bossIndex));
        }
        rows.push_back(r);
        ++i;
    }
    return Table("MonsterTable", rows);
}

Json MonsterLevels() {
    Json rows = Json::array();
    for (int level = 1; level <= kMonsterLevelRows; ++level) {
        int k = level - 1;
        Json r;
        r["index"] = k;
        r["hpgrowthvalue"] = Round4(1.0 + kMonsterHpLinear * k + kMonsterHpQuadratic * k * k);
        r["attackdamagegrowthvalue"] = Round4(1.0 + kMonsterAttackLinear * k);
        rows.push_back(r);
    }
    return Table("MonsterLevelTable", rows);
}

// Artifacts: two kinds for every part and grade. Each part has its main effect; the two kinds differ in
// which upgrade counter they raise.
Json Artifacts() {
    struct Part {
        const char* type;
        const char* key;
        double values[6];
        const char* subtypes[2];
    };
    const Part parts[] = {
        {"Stats_DamageMultiplier",
         "damagemultiplier",
         {0.05, 0.1, 0.2, 0.35, 0.55, 0.8},
         {"Mirtlet_NormalMissileCount", "Mirtlet_AttackSpeedCount"}},
        {"Stats_MapHp",
         "maphp",
         {1, 1, 2, 2, 3, 4},
         {"Mirtlet_RotationMissileCount", "Mirtlet_RotationSpeedCount"}},
        {"GetMoreItem",
         "getmoreitem",
         {0.02, 0.04, 0.06, 0.08, 0.1, 0.12},
         {"Mirtlet_AttackSpeedCount", "Mirtlet_RotationMissileCount"}},
        {"Stats_MaxStamina",
         "maxstamina",
         {5, 10, 15, 20, 30, 40},
         {"Mirtlet_RotationSpeedCount", "Mirtlet_NormalMissileCount"}},
    };
    const int weights[6] = {1000, 500, 200, 60, 15, 4};
    const double subValues[6] = {1, 1, 1, 1, 2, 2};
    Json rows = Json::array();
    int index = 0;
    for (int grade = 1; grade <= 6; ++grade) {
        for (int part = 0; part < 4; ++part) {
            for (int kind = 0; kind < 2; ++kind) {
                const Part& p = parts[part];
                std::string sub = p.subtypes[kind];
                std::string subKey = sub.substr(sub.find('_') + 1);
                std::transform(subKey.begin(), subKey.end(), subKey.begin(), ::tolower);
                Json r;
                r["index"] = index;
                r["type"] = p.type;
                r["value"] = Floats({p.values[grade - 1]});
                r["rarity"] = grade;
                r["weight"] = weights[grade - 1];
                r["iconname"] = "artifact_" + std::to_string(index);
                r["name"] = "artifact_name_" + std::to_string(index);
                r["description"] = std::string("artifact_description_") + p.key;
                r["part"] = part;
                r["grade"] = grade;
                r["subtype"] = sub;
                r["subvalue"] = Floats({subValues[grade - 1]});
                r["subdecription"] = "artifact_subdescription_" + subKey;
                Term("Artifact/" + r["name"].get<std::string>());
                Term("Artifact/" + r["description"].get<std::string>());
                Term("Artifact/" + r["subdecription"].get<std::string>());
                rows.push_back(r);
                ++index;
            }
        }
    }
    return Table("ArtifactTable", rows);
}

Json Missiles() {
    Json r;
    r["index"] = 0;
    r["damagemultiplier"] = 1.0;
    r["basemissilespeed"] = 8.0;
    r["maxnormalmissilecount"] = 5;
    r["maxrotationmissilecount"] = 6;
    r["maxmissilespeedcount"] = 5;
    r["maxrotationspeedcount"] = 5;
    r["baserotationmissilespeed"] = 120.0;
    r["maxattackspeedcount"] = 5;
    return Table("MissileTable", Json::array({r}));
}

Json Missions() {
    struct Mission {
        const char* type;
        double value;
    };
    const Mission missions[] = {{"StageClear", 0},         {"StageClearInTime", 60},
                                {"StageClearInTime", 90},  {"StageClearInTime", 120},
                                {"MonsterKillCount", 10},  {"MonsterKillCount", 20},
                                {"MonsterKillCount", 40},  {"MonsterKillCount", 60},
                                {"MonsterKillCount", 100}, {"NoDamageClear", 0}};
    Json rows = Json::array();
    int i = 0;
    for (const Mission& m : missions) {
        Json r;
        r["index"] = i++;
        r["type"] = m.type;
        r["value"] = m.value;
        r["description"] = std::string("mission_") + m.type;
        Term(r["description"].get<std::string>());
        rows.push_back(r);
    }
    return Table("MissionTable", rows);
}

// Skills: the five kinds that act in battle, each with six levels.
struct SkillKind {
    const char* type;
    const char* key;
    double cooltime, effecttime;
    int category, gemprice;
    std::vector<double> value0, value1;
};
const SkillKind kSkills[] = {
    {"ElectricThorn", "electricthorn", 0, 5, 0, 100, {12, 11, 10, 9, 8, 7}, {0, 0, 0, 0, 0, 0}},
    {"Shield", "shield", 0, 1, 1, 150, {20, 18, 16, 14, 12, 10}, {1, 1, 2, 2, 3, 3}},
    {"ElectricBomb", "electricbomb", 8, 0.5, 0, 200, {2, 2.5, 3, 3.5, 4, 5}, {3, 3.2, 3.4, 3.6, 3.8, 4}},
    {"PoisonFart", "poisonfart", 10, 5, 2, 250, {0.3, 0.4, 0.5, 0.6, 0.7, 0.8}, {0, 0, 0, 0, 0, 0}},
    {"Thunder", "thunder", 9, 0.3, 0, 300, {3, 4, 5, 6, 7, 8}, {1.5, 1.75, 2, 2.25, 2.5, 3}},
};
// The user level at which each skill becomes available.
const int kSkillUnlockLevel[] = {5, 7, 10, 14, 18};

Json Skills() {
    Json rows = Json::array();
    int i = 0;
    for (const SkillKind& s : kSkills) {
        Json r;
        r["index"] = i;
        r["type"] = s.type;
        r["name"] = std::string("skill_name_") + s.key;
        r["description"] = std::string("skill_description_") + s.key;
        r["cooltime"] = s.cooltime;
        r["effecttime"] = s.effecttime;
        r["maxlevel"] = int(s.value0.size());
        r["category"] = s.category;
        r["sortorder"] = i;
        r["value0"] = Floats(s.value0);
        r["value1"] = Floats(s.value1);
        r["value2"] = Floats(std::vector<double>(s.value0.size(), 0.0));
        r["upgradedescription"] = std::string("skill_upgradedescription_") + s.key;
        r["gemprice"] = s.gemprice;
        Term("Skill/" + r["name"].get<std::string>());
        Term("Skill/" + r["description"].get<std::string>());
        Term("Skill/" + r["upgradedescription"].get<std::string>());
        rows.push_back(r);
        ++i;
    }
    return Table("SkillTable", rows);
}

Json UserLevels() {
    Json rows = Json::array();
    for (int level = 1; level <= kUserLevels; ++level) {
        int k = level - 1;
        std::string description;
        switch (level) {
            case 2:
                description = "userlevel_unlock_artifact";
                break;
            case 3:
                description = "userlevel_unlock_invest";
                break;
            case 4:
                description = "userlevel_unlock_achievement";
                break;
            case 5:
                description = "userlevel_unlock_skill";
                break;
            case 6:
                description = "userlevel_unlock_awakening";
                break;
            case 8:
                description = "userlevel_unlock_shelter";
                break;
            default:
                break;
        }
        int unlockSkill = -1;
        for (int s = 0; s < int(std::size(kSkillUnlockLevel)); ++s)
            if (kSkillUnlockLevel[s] == level) unlockSkill = s;
        if (description.empty() && unlockSkill >= 0) description = "userlevel_unlock_newskill";
        std::vector<std::string> actions = {"Monster", "Rest"};
        if (level >= 3) actions.push_back("Invest");
        if (level >= 4) actions.push_back("Achievement");
        if (level >= 8) actions.push_back("Shelter");
        Json r;
        r["index"] = level;
        // Experience to rise from the level below to this one; level 1 is where everyone starts.
        r["requiredexp"] = k == 0 ? 0 : 1 + k;
        r["rewardgem"] = k == 0 ? 0 : 20 + 2 * k;
        r["unlockskillindex"] = unlockSkill;
        r["description"] = description;
        r["investgold"] = 500 + 250 * k;
        r["sheltergold"] = 50 + 25 * k;
        r["shopgold"] = 100 + 50 * k;
        r["autoaction"] = Array(actions);
        if (!description.empty()) Term(description);
        rows.push_back(r);
    }
    return Table("UserLevelTable", rows);
}

Json Achievements() {
    struct Ladder {
        const char* type;
        std::vector<int> conditions;
    };
    const Ladder ladders[] = {
        {"CharacterLevel", {10, 25, 50, 100, 200, 300, 500, 750, 1000, 1250, 1500}},
        {"TotalKillCount", {100, 300, 1000, 3000, 10000, 30000, 100000}},
        {"TotalPlayCount", {10, 30, 100, 300, 1000, 3000}},
        {"TotalSpinCount", {10, 50, 100, 300, 1000}},
        {"TotalInvestCount", {5, 20, 50, 100, 300, 1000}},
        {"TotalAdsCount", {5, 20, 50, 100, 300}},
        {"TotalArtifactGetCount", {10, 50, 100, 300, 1000}},
        {"GetArtifactGrade", {2, 3, 4, 5, 6}},
        {"GetSkillGrade", {2, 3, 4, 5, 6}},
    };
    Json rows = Json::array();
    int index = 0;
    for (const Ladder& l : ladders) {
        for (size_t s = 0; s < l.conditions.size(); ++s) {
            Json r;
            r["index"] = index++;
            r["type"] = l.type;
            r["step"] = int(s) + 1;
            r["condition"] = l.conditions[s];
            r["gemreward"] = 20 + 15 * int(s);
            Term(std::string("achievement_") + l.type);
            rows.push_back(r);
        }
    }
    return Table("AchievementTable", rows);
}

Json Symbols() {
    // Symbol 0 is gold (three in ten cards); the other two are trash.
    const int weights[] = {30, 35, 35};
    Json rows = Json::array();
    for (int i = 0; i < 3; ++i) {
        Json r;
        r["index"] = i;
        r["weight"] = weights[i];
        rows.push_back(r);
    }
    return Table("SymbolTable", rows);
}

Json Shop() {
    struct Product {
        const char* type;
        const char* priceType;
        double price;
        const char* productType;
        int amount;
        const char* storeId;
        const char* key;
        int refreshHours, limit;
    };
    const Product products[] = {
        {"ArtifactChest", "Gem", 30, "Artifact", 1, "", "artifactchest_1", 0, 0},
        {"ArtifactChest", "Gem", 300, "Artifact", 10, "", "artifactchest_10", 0, 0},
        {"Gold", "Gem", 20, "Gold", 10, "", "gold_10", 0, 0},
        {"Gold", "Gem", 90, "Gold", 50, "", "gold_50", 0, 0},
        {"Gold", "Gem", 170, "Gold", 100, "", "gold_100", 0, 0},
        {"ActionPoint", "Gem", 20, "ActionPoint", 10, "", "actionpoint_10", 0, 0},
        {"ActionPoint", "Gem", 50, "ActionPoint", 30, "", "actionpoint_30", 0, 0},
        {"Gem", "Cash", 1.99, "Gem", 100, "gem_100", "gem_100", 0, 0},
        {"Gem", "Cash", 9.99, "Gem", 550, "gem_550", "gem_550", 0, 0},
        {"Gem", "Cash", 19.99, "Gem", 1200, "gem_1200", "gem_1200", 0, 0},
        {"Package", "Cash", 4.99, "Package", 1, "package_starter", "package_starter", 24, 1},
    };
    Json rows = Json::array();
    int i = 0;
    for (const Product& p : products) {
        bool package = std::string(p.type) == "Package";
        Json r;
        r["index"] = i++;
        r["type"] = p.type;
        r["pricetype"] = p.priceType;
        r["priceamount"] = Round4(p.price);
        r["producttype"] = p.productType;
        r["productamount"] = p.amount;
        r["aosid"] = p.storeId;
        r["iosid"] = p.storeId;
        // Package rows are shown as they stand; every other row names terms.
        r["name"] = package ? "Starter Package" : std::string("shop_name_") + p.key;
        r["description_0"] = package ? "Coming soon" : std::string("shop_description_") + p.key;
        r["description_1"] = "";
        r["description_2"] = "";
        r["icon_image"] = std::string("shop_") + p.key;
        r["refreshtimehour"] = p.refreshHours;
        r["purchaselimit"] = p.limit;
        if (!package) {
            Term(r["name"].get<std::string>());
            Term(r["description_0"].get<std::string>());
        }
        rows.push_back(r);
    }
    return Table("ShopTable", rows);
}

// Quests: a short introduction, then blocks of five steps that clear the next stage, raise the character,
// play, and use the hub's features in turn.
Json Quests() {
    struct Step {
        std::string type;
        int value;
    };
    std::vector<Step> steps = {
        {"StageClear", 1},       {"CharacterLevel", 2},      {"TotalPlayCount", 3},
        {"StageClear", 2},       {"ArtifactUseCount", 1},    {"CharacterLevel", 5},
        {"StageClear", 3},       {"TotalInvestCount", 1},    {"TotalMissionClearCount", 5},
        {"StageClear", 4},       {"CharacterLevel", 8},      {"SkillUseCount", 1},
        {"ArtifactUseCount", 2}, {"TotalAwakeningCount", 1}, {"TotalSpinCount", 1},
        {"ArtifactUseCount", 4},
    };
    const char* rotating[] = {"TotalInvestCount", "TotalMissionClearCount",  "TotalGachaCount",
                              "TotalSpinCount",   "TotalArtifactMergeCount", "TotalAwakeningCount"};
    const size_t intro = steps.size();
    for (int q = int(intro); q < kQuestRows; ++q) {
        int j = q - int(intro);
        int block = j / 5;
        int stage = std::min(kStageCount, 5 + block);
        switch (j % 5) {
            case 0:
                steps.push_back({"StageClear", stage});
                break;
            case 1:
                steps.push_back({"CharacterLevel", std::min(kCharacterLevels, 10 + 5 * block)});
                break;
            case 2:
                steps.push_back({"TotalPlayCount", 10 + 4 * block});
                break;
            case 3: {
                const std::string type = rotating[block % 6];
                int value = 0;
                if (type == "TotalMissionClearCount")
                    value = std::min(3 * kStageCount, 8 + 2 * block);
                else
                    value = 2 + block / 3;
                steps.push_back({type, value});
                break;
            }
            default:
                // The stage's own artifact, or the book once artifacts pile up.
                if (block % 2 == 0)
                    steps.push_back({"StageArtifactGet", stage});
                else
                    steps.push_back({"ArtifactBookCount", std::min(48, 1 + block / 4)});
                break;
        }
    }
    Json rows = Json::array();
    for (int q = 0; q < kQuestRows; ++q) {
        int tier = q < int(intro) ? 0 : (q - int(intro)) / 300;
        Json r;
        r["index"] = q;
        r["type"] = steps[q].type;
        r["value"] = steps[q].value;
        r["userlevelexpreward"] = 1 + tier;
        r["gemreward"] = 10 + 5 * tier;
        Term("quest_" + steps[q].type);
        rows.push_back(r);
    }
    return Table("QuestTable", rows);
}

Json Invests() {
    struct Invest {
        int minutes;
        const char* type;
        int amount;
        const char* icon;
    };
    const Invest invests[] = {{60, "Gold", 0, "res_gold"},
                              {120, "ActionPoint", 5, "res_actionpoint"},
                              {240, "Artifact", 1, "res_artifact"},
                              {480, "Gem", 20, "res_gem"}};
    Json rows = Json::array();
    for (int i = 0; i < 4; ++i) {
        Json r;
        r["index"] = i;
        r["requiredtimemin"] = invests[i].minutes;
        r["rewardtype"] = invests[i].type;
        r["rewardamount"] = invests[i].amount;
        r["name"] = "popup_invest_" + std::to_string(i);
        r["iconname"] = invests[i].icon;
        Term(r["name"].get<std::string>());
        rows.push_back(r);
    }
    return Table("InvestTable", rows);
}

// A book's levels: the experience to rise to each level (one point per registration) stays within the
// entries the book can hold, so the top level is reachable.
Json BookLevels(const char* name, const std::vector<int>& requiredExp, double buffStep) {
    Json rows = Json::array();
    for (size_t k = 0; k < requiredExp.size(); ++k) {
        Json r;
        r["index"] = int(k);
        r["requiredexp"] = requiredExp[k];
        r["buffamount"] = Round4(1.0 + buffStep * double(k));
        r["gemreward"] = 50;
        rows.push_back(r);
    }
    return Table(name, rows);
}

constexpr int kTipCount = 30;

Json Tips() {
    Json rows = Json::array();
    for (int i = 0; i < kTipCount; ++i) {
        // Ten tips for everyone, ten from level 5, ten from level 15.
        Json r;
        r["index"] = i;
        r["minuserlevel"] = i < 10 ? 1 : (i < 20 ? 5 : 15);
        r["maxuserlevel"] = kUserLevels;
        Term("Tip/tip_" + std::to_string(i));
        rows.push_back(r);
    }
    return Table("TipTable", rows);
}

Json Talks() {
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i) {
        Json r;
        r["index"] = i;
        r["talk"] = "talk_" + std::to_string(i);
        r["minuserlevel"] = i < 8 ? 1 : (i < 14 ? 5 : 12);
        r["maxuserlevel"] = i < 4 ? 10 : kUserLevels;
        Term("Talk/" + r["talk"].get<std::string>());
        rows.push_back(r);
    }
    return Table("TalkTable", rows);
}

Json Awakenings() {
    struct Ability {
        const char* type;
        double step;
        double bonus;
    };
    // Each level adds one more step of its stat; the top level also multiplies attack damage.
    const Ability abilities[] = {
        {"Stats_CriticalChance", 0.02, 1.05}, {"ItemBuff_Hp", 0.5, 1.05},
        {"Stats_Dodge", 0.02, 1.05},          {"ItemBuff_Stamina", 0.1, 1.05},
        {"Stats_CriticalDamage", 0.1, 1.05},  {"Stats_MovementSpeed", 0.02, 1.05},
        {"InstantDeath", 0.005, 1.05},        {"ItemGetRange", 0.1, 1.05},
        {"BossMoreDamage", 0.05, 1.1},
    };
    constexpr int kMaxCount = 6;
    Json rows = Json::array();
    int i = 0;
    for (const Ability& a : abilities) {
        std::vector<double> values;
        for (int l = 1; l <= kMaxCount; ++l) values.push_back(a.step * l);
        Json r;
        r["index"] = i;
        r["type"] = a.type;
        r["value"] = Floats(values);
        r["iconname"] = "awakening_" + std::to_string(i);
        r["maxcount"] = kMaxCount;
        r["maxcountbonus"] = Round4(a.bonus);
        Term("Awakening/awakening_name_" + std::to_string(i));
        Term("Awakening/awakening_description_" + std::to_string(i));
        rows.push_back(r);
        ++i;
    }
    return Table("AwakeningTable", rows);
}

Json AwakeningPrices() {
    Json rows = Json::array();
    for (int n = 0; n < kAwakeningPriceRows; ++n) {
        Json r;
        r["index"] = n;
        r["goldpriceamount"] = 150 + 100 * n + 10 * n * n;
        rows.push_back(r);
    }
    return Table("AwakeningPriceTable", rows);
}

Json Items() {
    struct Item {
        const char* type;
        double value;
    };
    // The pick-up kinds the stages drop, by kind number.
    const Item items[] = {
        {"Hp", 1}, {"Stamina", 30}, {"MovementSpeed", 1.3}, {"RainbowBean", 5}, {"Mirtlet", 1}};
    Json rows = Json::array();
    int i = 0;
    for (const Item& it : items) {
        std::string key = it.type;
        std::transform(key.begin(), key.end(), key.begin(), ::tolower);
        Json r;
        r["index"] = i++;
        r["type"] = it.type;
        r["value"] = it.value;
        r["name"] = "item_name_" + key;
        Term(r["name"].get<std::string>());
        rows.push_back(r);
    }
    return Table("ItemTable", rows);
}

bool Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "tablegen: cannot write " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tablegen <tables folder> <terms file>\n";
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "tablegen: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    const std::vector<std::pair<const char*, Json>> tables = {
        {"StageTable", Stages()},
        {"CharacterTable", Characters()},
        {"MonsterTable", Monsters()},
        {"ArtifactTable", Artifacts()},
        {"MissileTable", Missiles()},
        {"MonsterLevelTable", MonsterLevels()},
        {"CharacterLevelTable", CharacterLevels()},
        {"MissionTable", Missions()},
        {"UserLevelTable", UserLevels()},
        {"SkillTable", Skills()},
        {"AchievementTable", Achievements()},
        {"SymbolTable", Symbols()},
        {"ShopTable", Shop()},
        {"QuestTable", Quests()},
        {"InvestTable", Invests()},
        {"ArtifactBookLevelTable",
         BookLevels("ArtifactBookLevelTable", {0, 2, 3, 4, 4, 5, 5, 6, 6, 7}, 0.05)},
        {"SkillBookLevelTable", BookLevels("SkillBookLevelTable", {0, 2, 3, 3, 4, 4, 5, 5}, 0.05)},
        {"TipTable", Tips()},
        {"TipBookLevelTable", BookLevels("TipBookLevelTable", {0, 2, 3, 3, 4, 4, 5, 5}, 0.05)},
        {"TalkTable", Talks()},
        {"AwakeningTable", Awakenings()},
        {"AwakeningPriceTable", AwakeningPrices()},
        {"ItemTable", Items()},
    };
    for (const auto& [name, json] : tables)
        if (!Write(dir / (std::string(name) + ".json"), json.dump(1, '\t') + "\n")) return 1;

    std::string list;
    for (const std::string& t : terms) list += t + "\n";
    if (!Write(argv[2], list)) return 1;
    return 0;
}
