// The player's progress as plain data: one field per column of the player's row of the server table
// "User", no behaviour. `UserData` is the scene's one copy of it; rules take the record and change its
// fields directly. UserDataFields lists every field once with its column, its form and its analytics
// report; load, save and the reports all go through that list.
#pragma once

#include <string>
#include <vector>

struct UserRecord {
    int saveCount = 0;
    int userLevel = 0;
    int userExp = 0;
    double gold = 0;
    int gem = 0;
    int stone = 0;
    int actionPoint = 0;
    int characterLevel = 0;
    int maxStage = 0;
    int questStep = 0;
    int artifactBookLevel = 0;
    int artifactBookExp = 0;
    int skillBookLevel = 0;
    int skillBookExp = 0;
    int tipBookLevel = 0;
    int tipBookExp = 0;
    int totalKillCount = 0;
    int totalArtifactGetCount = 0;
    int totalPlayCount = 0;
    int totalGachaCount = 0;
    int totalArtifactMergeCount = 0;
    int totalSpinCount = 0;
    int totalGemSpent = 0;
    int totalAdsCount = 0;
    int totalInvestCount = 0;
    int totalAwakeningCount = 0;
    std::string actionPointLastTime;
    std::string nickName;
    std::vector<int> tutorialStatus;
    std::vector<int> achievementRewardStep;
    std::vector<int> missionClear;
    std::vector<int> stageArtifactGet;
    std::vector<int> artifact_Inventory;
    std::vector<int> artifact_Use;
    std::vector<int> skill_Level;
    std::vector<int> skill_Use;
    std::vector<int> awakening_Level;
    std::vector<int> artifact_BookList;
    std::vector<int> skill_BookList;
    std::vector<int> tip_BookList;
    std::vector<std::string> investLastTime;
};
