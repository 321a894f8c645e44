// Every design table of the game, loaded once from the data folder and never changed while the game runs.
// Loading runs in three steps: read (each JSON file into its rows, with the right types), resolve (the
// derived facts the checks need: the normal and boss rows of the monster table) and check (the limits
// the readers rely on). A bad table stops the load with a DesignDataError that names its file, row and
// column, and the game does not start.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/DesignLimits.h"
#include "core/tables/AchievementTableData.h"
#include "core/tables/ArtifactBookLevelTableData.h"
#include "core/tables/ArtifactTableData.h"
#include "core/tables/AwakeningPriceTableData.h"
#include "core/tables/AwakeningTableData.h"
#include "core/tables/CharacterLevelTableData.h"
#include "core/tables/CharacterTableData.h"
#include "core/tables/InvestTableData.h"
#include "core/tables/ItemTableData.h"
#include "core/tables/MissileTableData.h"
#include "core/tables/MissionTableData.h"
#include "core/tables/MonsterLevelTableData.h"
#include "core/tables/MonsterTableData.h"
#include "core/tables/QuestTableData.h"
#include "core/tables/ShopTableData.h"
#include "core/tables/SkillBookLevelTableData.h"
#include "core/tables/SkillTableData.h"
#include "core/tables/StageTableData.h"
#include "core/tables/SymbolTableData.h"
#include "core/tables/TalkTableData.h"
#include "core/tables/TipBookLevelTableData.h"
#include "core/tables/TipTableData.h"
#include "core/tables/UserLevelTableData.h"

class DesignTables {
public:
    StageTable stageTable;
    CharacterTable characterTable;
    MonsterTable monsterTable;
    ArtifactTable artifactTable;
    MissileTable missileTable;
    MonsterLevelTable monsterLevelTable;
    CharacterLevelTable characterLevelTable;
    MissionTable missionTable;
    UserLevelTable userLevelTable;
    SkillTable skillTable;
    AchievementTable achievementTable;
    SymbolTable symbolTable;
    ShopTable shopTable;
    QuestTable questTable;
    InvestTable investTable;
    ArtifactBookLevelTable artifactBookLevelTable;
    SkillBookLevelTable skillBookLevelTable;
    TipTable tipTable;
    TipBookLevelTable tipBookLevelTable;
    TalkTable talkTable;
    AwakeningTable awakeningTable;
    AwakeningPriceTable awakeningPriceTable;
    ItemTable itemTable;

    // Walks the 23 tables with their file names ("StageTable" for StageTable.json), in a fixed order.
    template <class Visitor>
    void VisitTables(Visitor&& visit);

    // Reads every table of `directory`, resolves and checks them against `limits`; throws DesignDataError.
    static std::shared_ptr<const DesignTables> Load(const std::filesystem::path& directory,
                                                    const DesignLimits& limits = DesignLimits{});
    // The tables folder of the repository's data folder.
    static std::filesystem::path DefaultDirectory();
};

template <class Visitor>
void DesignTables::VisitTables(Visitor&& visit) {
    visit("StageTable", stageTable);
    visit("CharacterTable", characterTable);
    visit("MonsterTable", monsterTable);
    visit("ArtifactTable", artifactTable);
    visit("MissileTable", missileTable);
    visit("MonsterLevelTable", monsterLevelTable);
    visit("CharacterLevelTable", characterLevelTable);
    visit("MissionTable", missionTable);
    visit("UserLevelTable", userLevelTable);
    visit("SkillTable", skillTable);
    visit("AchievementTable", achievementTable);
    visit("SymbolTable", symbolTable);
    visit("ShopTable", shopTable);
    visit("QuestTable", questTable);
    visit("InvestTable", investTable);
    visit("ArtifactBookLevelTable", artifactBookLevelTable);
    visit("SkillBookLevelTable", skillBookLevelTable);
    visit("TipTable", tipTable);
    visit("TipBookLevelTable", tipBookLevelTable);
    visit("TalkTable", talkTable);
    visit("AwakeningTable", awakeningTable);
    visit("AwakeningPriceTable", awakeningPriceTable);
    visit("ItemTable", itemTable);
}
