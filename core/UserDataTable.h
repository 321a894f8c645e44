// The player's server row as the client receives it: the "N" columns parsed into numbers, the "S" columns
// kept as text. The game-server client fills it from the row form of a read ({"rows":[{...}]}) and copies
// it into the player record; the list fields keep the underscore of their names ("Artifact_Inventory"),
// the columns they come from do not ("ArtifactInventory").
#pragma once

#include <nlohmann/json.hpp>
#include <string>

class UserDataTable {
public:
    int SaveCount = 0;
    int UserLevel = 0;
    int UserExp = 0;
    double Gold = 0;
    int Gem = 0;
    int Stone = 0;
    int ActionPoint = 0;
    std::string ActionPointLastTime;
    int CharacterLevel = 0;
    int MaxStage = 0;
    int QuestStep = 0;
    std::string InvestLastTime;
    int ArtifactBookLevel = 0;
    int ArtifactBookExp = 0;
    int SkillBookLevel = 0;
    int SkillBookExp = 0;
    int TipBookLevel = 0;
    int TipBookExp = 0;
    int TotalKillCount = 0;
    int TotalArtifactGetCount = 0;
    int TotalPlayCount = 0;
    int TotalGachaCount = 0;
    int TotalArtifactMergeCount = 0;
    int TotalSpinCount = 0;
    int TotalGemSpent = 0;
    int TotalAdsCount = 0;
    int TotalInvestCount = 0;
    int TotalAwakeningCount = 0;
    std::string AchievementRewardStep;
    std::string Artifact_Inventory;
    std::string Artifact_Use;
    std::string Skill_Level;
    std::string Skill_Use;
    std::string Awakening_Level;
    std::string Artifact_BookList;
    std::string Skill_BookList;
    std::string Tip_BookList;
    std::string MissionClear;
    std::string StageArtifactGet;
    std::string NickName;
    std::string TutorialStatus;

    // Reads one row object (element 0 of "rows"), column by column of the record's field table. Each column
    // is {"N": ...} or {"S": ...}, read as text; a missing column keeps its default. A number column whose
    // text is not a number fails with `error` naming the column (also given alone in `badColumn` when asked
    // for). `inDate` receives the row identifier.
    bool ReadServerRow(const nlohmann::json& row, std::string& inDate, std::string& error,
                       std::string* badColumn = nullptr);
};
