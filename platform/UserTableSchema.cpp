#include "platform/UserTableSchema.h"

namespace platform {

// A new player starts at level 1 (user, character and the three books), on stage 1, with a full bar of 30
// action points; every other number starts at 0 and every text (lists, times, the nickname) empty.
const std::vector<UserTableSchema::Column>& UserTableSchema::Columns() {
    static const std::vector<Column> columns = {
        {"SaveCount", Kind::Integer, "0"},
        {"UserLevel", Kind::Integer, "1"},
        {"UserExp", Kind::Integer, "0"},
        {"Gold", Kind::Real, "0"},
        {"Gem", Kind::Integer, "0"},
        {"Stone", Kind::Integer, "0"},
        {"ActionPoint", Kind::Integer, "30"},
        {"CharacterLevel", Kind::Integer, "1"},
        {"MaxStage", Kind::Integer, "1"},
        {"QuestStep", Kind::Integer, "0"},
        {"ArtifactBookLevel", Kind::Integer, "1"},
        {"ArtifactBookExp", Kind::Integer, "0"},
        {"SkillBookLevel", Kind::Integer, "1"},
        {"SkillBookExp", Kind::Integer, "0"},
        {"TipBookLevel", Kind::Integer, "1"},
        {"TipBookExp", Kind::Integer, "0"},
        {"TotalKillCount", Kind::Integer, "0"},
        {"TotalArtifactGetCount", Kind::Integer, "0"},
        {"TotalPlayCount", Kind::Integer, "0"},
        {"TotalGachaCount", Kind::Integer, "0"},
        {"TotalArtifactMergeCount", Kind::Integer, "0"},
        {"TotalSpinCount", Kind::Integer, "0"},
        {"TotalGemSpent", Kind::Integer, "0"},
        {"TotalAdsCount", Kind::Integer, "0"},
        {"TotalInvestCount", Kind::Integer, "0"},
        {"TotalAwakeningCount", Kind::Integer, "0"},
        {"ActionPointLastTime", Kind::Text, "''"},
        {"NickName", Kind::Text, "''"},
        {"TutorialStatus", Kind::Text, "''"},
        {"AchievementRewardStep", Kind::Text, "''"},
        {"MissionClear", Kind::Text, "''"},
        {"StageArtifactGet", Kind::Text, "''"},
        {"ArtifactInventory", Kind::Text, "''"},
        {"ArtifactUse", Kind::Text, "''"},
        {"SkillLevel", Kind::Text, "''"},
        {"SkillUse", Kind::Text, "''"},
        {"AwakeningLevel", Kind::Text, "''"},
        {"ArtifactBookList", Kind::Text, "''"},
        {"SkillBookList", Kind::Text, "''"},
        {"TipBookList", Kind::Text, "''"},
        {"InvestLastTime", Kind::Text, "''"},
    };
    return columns;
}

const UserTableSchema::Column* UserTableSchema::Find(const std::string& name) {
    for (const Column& c : Columns())
        if (name == c.name) return &c;
    return nullptr;
}

// One row per account: "owner" is unique, and the row is named by its own "inDate".
std::string UserTableSchema::CreateSql() {
    std::string sql = "CREATE TABLE IF NOT EXISTS \"User\" (\n"
                      "  inDate TEXT PRIMARY KEY NOT NULL,\n"
                      "  owner INTEGER NOT NULL UNIQUE REFERENCES accounts(gamer_id)";
    for (const Column& c : Columns()) {
        sql += ",\n  \"";
        sql += c.name;
        sql += "\" ";
        sql += c.kind == Kind::Integer ? "INTEGER" : c.kind == Kind::Real ? "REAL" : "TEXT";
        sql += " NOT NULL DEFAULT ";
        sql += c.defaultSql;
    }
    sql += "\n)";
    return sql;
}

}  // namespace platform
