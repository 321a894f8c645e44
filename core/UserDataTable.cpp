#include "core/UserDataTable.h"

#include "core/RecordListCodec.h"

namespace {

// The text of a column whatever its tag: "N" and "S" values are both read as text.
bool ColumnText(const nlohmann::json& row, const char* column, std::string& out) {
    auto it = row.find(column);
    if (it == row.end() || !it->is_object() || it->empty()) return false;
    const nlohmann::json& v = it->begin().value();
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_number()) out = v.dump();
    else if (v.is_null()) out.clear();
    else return false;
    return true;
}

}  // namespace

bool UserDataTable::ReadServerRow(const nlohmann::json& row, std::string& inDate, std::string& error) {
    if (!row.is_object()) {
        error = "the row is not an object";
        return false;
    }
    auto number = [&](const char* column, int& field) {
        std::string text;
        if (!ColumnText(row, column, text)) return true;
        std::optional<int> v = RecordListCodec::ParseInt(text);
        if (!v) {
            error = std::string("column ") + column + " holds \"" + text + "\", not a whole number";
            return false;
        }
        field = *v;
        return true;
    };
    auto text = [&](const char* column, std::string& field) {
        std::string t;
        if (ColumnText(row, column, t)) field = t;
        return true;
    };
    std::string goldText;
    if (ColumnText(row, "Gold", goldText)) {
        std::optional<double> v = RecordListCodec::ParseDouble(goldText);
        if (!v) {
            error = "column Gold holds \"" + goldText + "\", not a number";
            return false;
        }
        Gold = *v;
    }
    bool ok = number("SaveCount", SaveCount) && number("UserLevel", UserLevel) && number("UserExp", UserExp) &&
              number("Gem", Gem) && number("Stone", Stone) && number("ActionPoint", ActionPoint) &&
              text("ActionPointLastTime", ActionPointLastTime) && number("CharacterLevel", CharacterLevel) &&
              number("MaxStage", MaxStage) && number("QuestStep", QuestStep) &&
              text("InvestLastTime", InvestLastTime) && number("ArtifactBookLevel", ArtifactBookLevel) &&
              number("ArtifactBookExp", ArtifactBookExp) && number("SkillBookLevel", SkillBookLevel) &&
              number("SkillBookExp", SkillBookExp) && number("TipBookLevel", TipBookLevel) &&
              number("TipBookExp", TipBookExp) && number("TotalKillCount", TotalKillCount) &&
              number("TotalArtifactGetCount", TotalArtifactGetCount) && number("TotalPlayCount", TotalPlayCount) &&
              number("TotalGachaCount", TotalGachaCount) &&
              number("TotalArtifactMergeCount", TotalArtifactMergeCount) &&
              number("TotalSpinCount", TotalSpinCount) && number("TotalGemSpent", TotalGemSpent) &&
              number("TotalAdsCount", TotalAdsCount) && number("TotalInvestCount", TotalInvestCount) &&
              number("TotalAwakeningCount", TotalAwakeningCount);
    if (!ok) return false;
    text("AchievementRewardStep", AchievementRewardStep);
    text("ArtifactInventory", Artifact_Inventory);
    text("ArtifactUse", Artifact_Use);
    text("SkillLevel", Skill_Level);
    text("SkillUse", Skill_Use);
    text("AwakeningLevel", Awakening_Level);
    text("ArtifactBookList", Artifact_BookList);
    text("SkillBookList", Skill_BookList);
    text("TipBookList", Tip_BookList);
    text("MissionClear", MissionClear);
    text("StageArtifactGet", StageArtifactGet);
    text("NickName", NickName);
    text("TutorialStatus", TutorialStatus);
    std::string id;
    if (ColumnText(row, "inDate", id)) inDate = id;
    return true;
}
