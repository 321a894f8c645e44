#include "core/UserData.h"

#include <algorithm>
#include <optional>

#include "core/AnalyticsManager.h"
#include "core/DesignTables.h"
#include "core/RecordListCodec.h"
#include "core/UserDataTable.h"
#include "engine/util/Log.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"

UserData::TableSizes UserData::TableSizes::Of(const DesignTables& t) {
    TableSizes s;
    s.stages = int(t.stageTable.dataArray.size());
    s.artifacts = int(t.artifactTable.dataArray.size());
    s.skills = int(t.skillTable.dataArray.size());
    s.awakenings = int(t.awakeningTable.dataArray.size());
    s.tips = int(t.tipTable.dataArray.size());
    return s;
}

namespace {

// An integer list column: its default when empty, else its pieces, padded with the default entry up to
// `length` (a longer stored list keeps its length).
bool ListField(const std::string& column, const char* name, int length, int fill, std::vector<int>& out,
               std::string& error) {
    if (column.empty()) {
        out.assign(size_t(std::max(length, 0)), fill);
        return true;
    }
    std::optional<std::vector<int>> values = RecordListCodec::SplitInts(column);
    if (!values) {
        error = std::string(name) + " holds \"" + column + "\", which is not a list of whole numbers";
        return false;
    }
    out = std::move(*values);
    if (int(out.size()) < length) out.resize(size_t(length), fill);
    return true;
}

// A list that stays as stored (the inventory and the equipped skills): empty when the column is.
bool FreeList(const std::string& column, const char* name, std::vector<int>& out, std::string& error) {
    return ListField(column, name, 0, 0, out, error);
}

}  // namespace

bool UserData::CopyFromRaw(const UserDataTable& raw, const TableSizes& sizes, const std::string& now,
                           std::string& error) {
    std::vector<int> tutorial, achievement, mission, stageArtifact, inventory, use, skillLevel, skillUse,
        awakening, artifactBook, skillBook, tipBook;
    bool ok = ListField(raw.TutorialStatus, "TutorialStatus", 10, -1, tutorial, error) &&
              ListField(raw.AchievementRewardStep, "AchievementRewardStep", 9, -1, achievement, error) &&
              ListField(raw.MissionClear, "MissionClear", sizes.stages, 0, mission, error) &&
              ListField(raw.StageArtifactGet, "StageArtifactGet", sizes.stages, 0, stageArtifact, error) &&
              FreeList(raw.Artifact_Inventory, "ArtifactInventory", inventory, error) &&
              ListField(raw.Artifact_Use, "ArtifactUse", 4, -1, use, error) &&
              ListField(raw.Skill_Level, "SkillLevel", sizes.skills, -1, skillLevel, error) &&
              FreeList(raw.Skill_Use, "SkillUse", skillUse, error) &&
              ListField(raw.Awakening_Level, "AwakeningLevel", sizes.awakenings, 0, awakening, error) &&
              ListField(raw.Artifact_BookList, "ArtifactBookList", sizes.artifacts, -1, artifactBook, error) &&
              ListField(raw.Skill_BookList, "SkillBookList", sizes.skills, -1, skillBook, error) &&
              ListField(raw.Tip_BookList, "TipBookList", sizes.tips, -1, tipBook, error);
    if (!ok) return false;
    // A new record opens the first tutorial slot (the first hub visit).
    if (raw.TutorialStatus.empty()) tutorial[0] = 0;

    saveCount = raw.SaveCount;
    userLevel = raw.UserLevel;
    userExp = raw.UserExp;
    gold = raw.Gold;
    gem = raw.Gem;
    stone = raw.Stone;
    actionPoint = raw.ActionPoint;
    characterLevel = raw.CharacterLevel;
    maxStage = raw.MaxStage;
    questStep = raw.QuestStep;
    artifactBookLevel = raw.ArtifactBookLevel;
    artifactBookExp = raw.ArtifactBookExp;
    skillBookLevel = raw.SkillBookLevel;
    skillBookExp = raw.SkillBookExp;
    tipBookLevel = raw.TipBookLevel;
    tipBookExp = raw.TipBookExp;
    totalKillCount = raw.TotalKillCount;
    totalArtifactGetCount = raw.TotalArtifactGetCount;
    totalPlayCount = raw.TotalPlayCount;
    totalGachaCount = raw.TotalGachaCount;
    totalArtifactMergeCount = raw.TotalArtifactMergeCount;
    totalSpinCount = raw.TotalSpinCount;
    totalGemSpent = raw.TotalGemSpent;
    totalAdsCount = raw.TotalAdsCount;
    totalInvestCount = raw.TotalInvestCount;
    totalAwakeningCount = raw.TotalAwakeningCount;
    nickName = raw.NickName;
    actionPointLastTime = raw.ActionPointLastTime.empty() ? now : raw.ActionPointLastTime;

    tutorialStatus = std::move(tutorial);
    achievementRewardStep = std::move(achievement);
    missionClear = std::move(mission);
    stageArtifactGet = std::move(stageArtifact);
    artifact_Inventory = std::move(inventory);
    artifact_Use = std::move(use);
    skill_Level = std::move(skillLevel);
    skill_Use = std::move(skillUse);
    awakening_Level = std::move(awakening);
    artifact_BookList = std::move(artifactBook);
    skill_BookList = std::move(skillBook);
    tip_BookList = std::move(tipBook);
    // Four investment slots; a slot never claimed is the empty text.
    investLastTime = raw.InvestLastTime.empty() ? std::vector<std::string>(4)
                                                : RecordListCodec::SplitTexts(raw.InvestLastTime);
    if (investLastTime.size() < 4) investLastTime.resize(4);
    return true;
}

const std::vector<std::string>& UserData::NewRowFieldNames() {
    static const std::vector<std::string> names = {
        "achievementRewardStep", "artifact_Inventory", "artifact_Use",      "skill_Level",
        "skill_Use",             "awakening_Level",    "artifact_BookList", "skill_BookList",
        "tip_BookList",          "missionClear",       "stageArtifactGet",  "investLastTime",
        "actionPointLastTime",   "nickName",           "tutorialStatus"};
    return names;
}

void UserData::SetServer(platform::BackendClient* backend, std::string rowInDate) {
    backend_ = backend;
    rowInDate_ = std::move(rowInDate);
}

platform::BackendParams UserData::BuildServerUpdate(const std::vector<std::string>& updateParams) {
    platform::BackendParams params;
    saveCount += 1;
    params.Add("SaveCount", saveCount);
    auto list = [](const std::vector<int>& v) { return RecordListCodec::JoinInts(v); };
    for (const std::string& name : updateParams) {
        if (name.empty()) continue;
        // Exact, case-sensitive names; the eight counters with a report send it right after their column.
        if (name == "userLevel") {
            params.Add("UserLevel", userLevel);
            AnalyticsManager::ReportUserLevel(userLevel);
        } else if (name == "userExp") params.Add("UserExp", userExp);
        else if (name == "gold") params.Add("Gold", gold);
        else if (name == "gem") params.Add("Gem", gem);
        else if (name == "stone") params.Add("Stone", stone);
        else if (name == "actionPoint") params.Add("ActionPoint", actionPoint);
        else if (name == "characterLevel") {
            params.Add("CharacterLevel", characterLevel);
            AnalyticsManager::ReportCharacterLevel(characterLevel);
        } else if (name == "maxStage") {
            params.Add("MaxStage", maxStage);
            AnalyticsManager::ReportMaxStage(maxStage);
        } else if (name == "questStep") {
            params.Add("QuestStep", questStep);
            AnalyticsManager::ReportQuestStep(questStep);
        } else if (name == "artifactBookLevel") params.Add("ArtifactBookLevel", artifactBookLevel);
        else if (name == "artifactBookExp") params.Add("ArtifactBookExp", artifactBookExp);
        else if (name == "skillBookLevel") params.Add("SkillBookLevel", skillBookLevel);
        else if (name == "skillBookExp") params.Add("SkillBookExp", skillBookExp);
        else if (name == "tipBookLevel") params.Add("TipBookLevel", tipBookLevel);
        else if (name == "tipBookExp") params.Add("TipBookExp", tipBookExp);
        else if (name == "totalKillCount") params.Add("TotalKillCount", totalKillCount);
        else if (name == "totalArtifactGetCount") {
            params.Add("TotalArtifactGetCount", totalArtifactGetCount);
            AnalyticsManager::ReportTotalArtifactGetCount(totalArtifactGetCount);
        } else if (name == "totalPlayCount") {
            params.Add("TotalPlayCount", totalPlayCount);
            AnalyticsManager::ReportTotalPlayCount(totalPlayCount);
        } else if (name == "totalGachaCount") {
            params.Add("TotalGachaCount", totalGachaCount);
            AnalyticsManager::ReportTotalGachaCount(totalGachaCount);
        } else if (name == "totalArtifactMergeCount") params.Add("TotalArtifactMergeCount", totalArtifactMergeCount);
        else if (name == "totalSpinCount") params.Add("TotalSpinCount", totalSpinCount);
        else if (name == "totalGemSpent") params.Add("TotalGemSpent", totalGemSpent);
        else if (name == "totalAdsCount") {
            params.Add("TotalAdsCount", totalAdsCount);
            AnalyticsManager::ReportTotalAdsCount(totalAdsCount);
        } else if (name == "totalInvestCount") params.Add("TotalInvestCount", totalInvestCount);
        else if (name == "totalAwakeningCount") params.Add("TotalAwakeningCount", totalAwakeningCount);
        else if (name == "actionPointLastTime") params.Add("ActionPointLastTime", actionPointLastTime);
        else if (name == "nickName") params.Add("NickName", nickName);
        else if (name == "tutorialStatus") params.Add("TutorialStatus", list(tutorialStatus));
        else if (name == "achievementRewardStep") params.Add("AchievementRewardStep", list(achievementRewardStep));
        else if (name == "missionClear") params.Add("MissionClear", list(missionClear));
        else if (name == "stageArtifactGet") params.Add("StageArtifactGet", list(stageArtifactGet));
        else if (name == "artifact_Inventory") params.Add("ArtifactInventory", list(artifact_Inventory));
        else if (name == "artifact_Use") params.Add("ArtifactUse", list(artifact_Use));
        else if (name == "skill_Level") params.Add("SkillLevel", list(skill_Level));
        else if (name == "skill_Use") params.Add("SkillUse", list(skill_Use));
        else if (name == "awakening_Level") params.Add("AwakeningLevel", list(awakening_Level));
        else if (name == "artifact_BookList") params.Add("ArtifactBookList", list(artifact_BookList));
        else if (name == "skill_BookList") params.Add("SkillBookList", list(skill_BookList));
        else if (name == "tip_BookList") params.Add("TipBookList", list(tip_BookList));
        else if (name == "investLastTime") params.Add("InvestLastTime", RecordListCodec::JoinTexts(investLastTime));
    }
    return params;
}

void UserData::UpdateServerData(const std::vector<std::string>& updateParams) {
    platform::BackendParams params = BuildServerUpdate(updateParams);
    platform::BackendClient* backend = backend_;
    if (!backend && platform::Platform::HasCurrent()) backend = &platform::Platform::Current().backend();
    if (!backend || rowInDate_.empty()) {
        std::string names;
        for (const std::string& n : updateParams) names += " " + n;
        engine::Log::Error("Server Data Update not sent: the player's row is not known yet. Fields:" + names);
        return;
    }
    backend->UpdateQueued("User", rowInDate_, params, [updateParams](const platform::BackendResult& result) {
        LogUpdateResult(updateParams, result);
    });
}

void UserData::LogUpdateResult(const std::vector<std::string>& updateParams, const platform::BackendResult& result) {
    std::string names;
    for (const std::string& n : updateParams) names += " " + n;
    if (result.IsSuccess()) {
        engine::Log::Info("/ ********** Server Data Update Complete ***************** /");
        engine::Log::Info(names);
    } else {
        engine::Log::Error("/ ********** Server Data Update Failed ***************** / " + result.ToString());
        engine::Log::Error(names);
    }
}
