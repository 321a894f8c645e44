// The names the player record's fields are saved by, checked while the game is compiled: a `UserField`
// can only be made from a name in `kUserFieldNames`, so a misspelt field in a save or in a rule's result
// does not build. The field table of UserDataFields is written with the same names, in the same order
// (a test holds the two together). `UserFields` is an ordered list of them: what a rule changed, in the
// order it is saved.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

inline constexpr auto kUserFieldNames = std::to_array<std::string_view>({
    "saveCount",
    "userLevel",
    "userExp",
    "gold",
    "gem",
    "stone",
    "actionPoint",
    "characterLevel",
    "maxStage",
    "questStep",
    "artifactBookLevel",
    "artifactBookExp",
    "skillBookLevel",
    "skillBookExp",
    "tipBookLevel",
    "tipBookExp",
    "totalKillCount",
    "totalArtifactGetCount",
    "totalPlayCount",
    "totalGachaCount",
    "totalArtifactMergeCount",
    "totalSpinCount",
    "totalGemSpent",
    "totalAdsCount",
    "totalInvestCount",
    "totalAwakeningCount",
    "actionPointLastTime",
    "nickName",
    "tutorialStatus",
    "achievementRewardStep",
    "missionClear",
    "stageArtifactGet",
    "artifact_Inventory",
    "artifact_Use",
    "skill_Level",
    "skill_Use",
    "awakening_Level",
    "artifact_BookList",
    "skill_BookList",
    "tip_BookList",
    "investLastTime",
});

class UserField {
public:
    // Only a name of the record's field table compiles: an unknown name is not a constant expression.
    consteval UserField(const char* name) : index_(IndexOf(name)) {}

    constexpr std::string_view name() const { return kUserFieldNames[index_]; }
    constexpr bool operator==(const UserField&) const = default;

private:
    static consteval std::size_t IndexOf(std::string_view name) {
        for (std::size_t i = 0; i < kUserFieldNames.size(); ++i)
            if (kUserFieldNames[i] == name) return i;
        throw "not a field of the player record";  // stops the compilation
    }

    std::size_t index_;
};

// Fields in save order.
class UserFields {
public:
    UserFields() = default;
    UserFields(std::initializer_list<UserField> fields) : fields_(fields) {}

    void Add(UserField field) { fields_.push_back(field); }
    void Append(const UserFields& more) { fields_.insert(fields_.end(), more.begin(), more.end()); }

    bool empty() const { return fields_.empty(); }
    std::size_t size() const { return fields_.size(); }
    std::vector<UserField>::const_iterator begin() const { return fields_.begin(); }
    std::vector<UserField>::const_iterator end() const { return fields_.end(); }
    bool operator==(const UserFields&) const = default;

    // The names, in order, as a save and its note spell them.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        out.reserve(fields_.size());
        for (UserField f : fields_) out.emplace_back(f.name());
        return out;
    }

private:
    std::vector<UserField> fields_;
};
