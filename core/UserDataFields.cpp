/*
 * Builds, on first use, the list that ties each field of the player record to its server column,
 * its member in the record and its member in the raw row. Small helpers fill one entry per form,
 * MakeFields strings them together in save-name order, and All hands out the single shared list.
 * Named looks entries up through an index of pointers into that same list, so the list must stay
 * unchanged once built. UserDataTable::ReadServerRow walks it to parse a row.
 */
#include "core/UserDataFields.h"

#include <unordered_map>

#include "core/AnalyticsManager.h"
#include "core/UserDataTable.h"

namespace {

using F = UserDataField;
using K = UserDataField::Kind;
using L = UserDataField::Length;

// Each name is a UserField, so the table holds only the names of kUserFieldNames.
F Int(UserField name, const char* column, int UserRecord::*field, int UserDataTable::*raw,
      void (*report)(int) = nullptr) {
    // The name pointer can be kept as a C string because each view in kUserFieldNames spans a
    // whole string literal: it ends in a null and lives as long as the program.
    F f{name.name().data(), column, K::Int};
    f.intField = field;
    // ReadServerRow chooses how to parse by which raw pointer is set, not by `kind`, so an entry
    // sets exactly one of rawInt, rawDouble and rawText.
    f.rawInt = raw;
    f.report = report;
    return f;
}

F Text(UserField name, const char* column, std::string UserRecord::*field, std::string UserDataTable::*raw) {
    F f{name.name().data(), column, K::Text};
    f.textField = field;
    f.rawText = raw;
    return f;
}

// `fill` and `count` are easy to swap, as both are plain ints: tutorialStatus passes -1 and 10, a
// list of ten entries with -1 as filler. `count` matters only with L::Fixed; the lengths taken
// from a design table leave it 0.
F List(UserField name, const char* column, std::vector<int> UserRecord::*field,
       std::string UserDataTable::*raw, L length, int fill, int count = 0) {
    F f{name.name().data(), column, K::IntList};
    f.listField = field;
    // The list stays raw text at this stage; ReadServerRow stores it without checking its numbers.
    f.rawText = raw;
    f.length = length;
    f.fill = fill;
    f.count = count;
    return f;
}

std::vector<UserDataField> MakeFields() {
    using R = UserRecord;
    using T = UserDataTable;
    using A = AnalyticsManager;
    std::vector<F> f = {
        Int("saveCount", "SaveCount", &R::saveCount, &T::SaveCount),
        Int("userLevel", "UserLevel", &R::userLevel, &T::UserLevel, &A::ReportUserLevel),
        Int("userExp", "UserExp", &R::userExp, &T::UserExp),
    };
    // The only Double field, so it is filled in by hand. It sits between userExp and gem to keep
    // the order of kUserFieldNames, which is why the list is built in pieces.
    F gold{UserField("gold").name().data(), "Gold", K::Double};
    gold.doubleField = &R::gold;
    gold.rawDouble = &T::Gold;
    f.push_back(gold);
    std::vector<F> rest = {
        Int("gem", "Gem", &R::gem, &T::Gem),
        Int("stone", "Stone", &R::stone, &T::Stone),
        Int("actionPoint", "ActionPoint", &R::actionPoint, &T::ActionPoint),
        Int("characterLevel", "CharacterLevel", &R::characterLevel, &T::CharacterLevel,
            &A::ReportCharacterLevel),
        Int("maxStage", "MaxStage", &R::maxStage, &T::MaxStage, &A::ReportMaxStage),
        Int("questStep", "QuestStep", &R::questStep, &T::QuestStep, &A::ReportQuestStep),
        Int("artifactBookLevel", "ArtifactBookLevel", &R::artifactBookLevel, &T::ArtifactBookLevel),
        Int("artifactBookExp", "ArtifactBookExp", &R::artifactBookExp, &T::ArtifactBookExp),
        Int("skillBookLevel", "SkillBookLevel", &R::skillBookLevel, &T::SkillBookLevel),
        Int("skillBookExp", "SkillBookExp", &R::skillBookExp, &T::SkillBookExp),
        Int("tipBookLevel", "TipBookLevel", &R::tipBookLevel, &T::TipBookLevel),
        Int("tipBookExp", "TipBookExp", &R::tipBookExp, &T::TipBookExp),
        Int("totalKillCount", "TotalKillCount", &R::totalKillCount, &T::TotalKillCount),
        Int("totalArtifactGetCount", "TotalArtifactGetCount", &R::totalArtifactGetCount,
            &T::TotalArtifactGetCount, &A::ReportTotalArtifactGetCount),
        Int("totalPlayCount", "TotalPlayCount", &R::totalPlayCount, &T::TotalPlayCount,
            &A::ReportTotalPlayCount),
        Int("totalGachaCount", "TotalGachaCount", &R::totalGachaCount, &T::TotalGachaCount,
            &A::ReportTotalGachaCount),
        Int("totalArtifactMergeCount", "TotalArtifactMergeCount", &R::totalArtifactMergeCount,
            &T::TotalArtifactMergeCount),
        Int("totalSpinCount", "TotalSpinCount", &R::totalSpinCount, &T::TotalSpinCount),
        Int("totalGemSpent", "TotalGemSpent", &R::totalGemSpent, &T::TotalGemSpent),
        Int("totalAdsCount", "TotalAdsCount", &R::totalAdsCount, &T::TotalAdsCount, &A::ReportTotalAdsCount),
        Int("totalInvestCount", "TotalInvestCount", &R::totalInvestCount, &T::TotalInvestCount),
        Int("totalAwakeningCount", "TotalAwakeningCount", &R::totalAwakeningCount, &T::TotalAwakeningCount),
        Text("actionPointLastTime", "ActionPointLastTime", &R::actionPointLastTime, &T::ActionPointLastTime),
        Text("nickName", "NickName", &R::nickName, &T::NickName),
        List("tutorialStatus", "TutorialStatus", &R::tutorialStatus, &T::TutorialStatus, L::Fixed, -1, 10),
        List("achievementRewardStep", "AchievementRewardStep", &R::achievementRewardStep,
             &T::AchievementRewardStep, L::Fixed, -1, 9),
        List("missionClear", "MissionClear", &R::missionClear, &T::MissionClear, L::Stages, 0),
        List("stageArtifactGet", "StageArtifactGet", &R::stageArtifactGet, &T::StageArtifactGet, L::Stages,
             0),
        List("artifact_Inventory", "ArtifactInventory", &R::artifact_Inventory, &T::Artifact_Inventory,
             L::AsStored, 0),
        List("artifact_Use", "ArtifactUse", &R::artifact_Use, &T::Artifact_Use, L::Fixed, -1, 4),
        List("skill_Level", "SkillLevel", &R::skill_Level, &T::Skill_Level, L::Skills, -1),
        List("skill_Use", "SkillUse", &R::skill_Use, &T::Skill_Use, L::AsStored, 0),
        List("awakening_Level", "AwakeningLevel", &R::awakening_Level, &T::Awakening_Level, L::Awakenings, 0),
        List("artifact_BookList", "ArtifactBookList", &R::artifact_BookList, &T::Artifact_BookList,
             L::Artifacts, -1),
        List("skill_BookList", "SkillBookList", &R::skill_BookList, &T::Skill_BookList, L::Skills, -1),
        List("tip_BookList", "TipBookList", &R::tip_BookList, &T::Tip_BookList, L::Tips, -1),
    };
    f.insert(f.end(), rest.begin(), rest.end());
    // Four investment slots; a slot never claimed is the empty text.
    F invest{UserField("investLastTime").name().data(), "InvestLastTime", K::TextList};
    invest.textListField = &R::investLastTime;
    // Stored as one text column like the integer lists, though its entries are texts; `fill` does
    // not apply to it.
    invest.rawText = &T::InvestLastTime;
    invest.length = L::Fixed;
    invest.count = 4;
    f.push_back(invest);
    // Entry 0 must be saveCount. The flag is set by position, so a field placed before it would
    // lose its saving by name instead.
    f[0].savedByName = false;
    return f;
}

}  // namespace

const std::vector<UserDataField>& UserDataFields::All() {
    // Built once, at the first call; later calls return the same vector, so references and
    // pointers to its entries stay valid.
    static const std::vector<UserDataField> fields = MakeFields();
    return fields;
}

// Matches the record name, not the column: "gold" finds the entry, "Gold" gives nullptr.
const UserDataField* UserDataFields::Named(const std::string& name) {
    static const std::unordered_map<std::string, const UserDataField*> byName = [] {
        std::unordered_map<std::string, const UserDataField*> m;
        // The loop must go by reference: the address of a copy would dangle after each pass. If a
        // name came twice, emplace would keep the first entry.
        for (const UserDataField& f : All()) m.emplace(f.name, &f);
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}
