// Four artifacts of one grade make one artifact: with the chance 1 - `mergeProbability` of the next
// grade, otherwise of the same grade, drawn uniformly among the kinds of that grade in table order.
// `Selection` is the choice a merge screen holds (the grade tab, the candidates and the chosen
// materials, both copies of the inventory); `Merge` then consumes the materials and appends the result.
// Every step checks first and either changes its state whole or refuses and changes nothing.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignTables.h"
#include "rules/ArtifactOwnershipRule.h"
#include "rules/RuleResult.h"

struct UserRecord;

class ArtifactMergeRule {
public:
    static constexpr int kMaterialCount = 4;
    static constexpr int kTopTab = 5;  // grade tabs 1 ... 5

    struct Selection {
        int grade = 1;
        std::vector<int> candidates;  // inventory copies of the grade not chosen, in list order
        std::vector<int> materials;   // chosen, in the order chosen
    };

    // The candidates of grade g from the inventory, best first by part (ties in inventory order), and no
    // materials.
    static Selection Open(const std::vector<int>& inventory, const DesignTables& tables, int grade);
    // Per grade 1 ... 5, whether the inventory holds at least four copies (the tab's red dot).
    static std::array<bool, kTopTab> GradeDots(const std::vector<int>& inventory, const DesignTables& tables);
    // Moves one candidate copy to the materials. The refusal term when four are chosen already; an empty
    // text when done; nothing changes when the copy is not a candidate.
    static std::string Add(Selection& s, int artifact);
    // Moves one material back to the end of the candidates; false when it is not a material.
    static bool Remove(Selection& s, int artifact);
    // Returns the chosen materials to the end of the candidates, then takes the first four candidates.
    // The refusal term when fewer than four are left (the materials stay returned), else an empty text.
    static std::string Auto(Selection& s);

    struct Roll {
        int grade = 0;
        int artifact = -1;
    };
    // The result for x drawn in [0, 1] and k drawn in [0, n) among the n kinds of the rolled grade; none
    // when the table has no kind of that grade.
    static std::optional<Roll> RollWith(const DesignTables& tables, int grade, float mergeProbability,
                                        float x, const std::function<int(int n)>& drawK);
    template <class Gen>
    static std::optional<Roll> RollResult(const DesignTables& tables, int grade, float mergeProbability,
                                          Gen& rng) {
        float x = rng.Range(0.f, 1.f);
        return RollWith(tables, grade, mergeProbability, x, [&rng](int n) { return rng.Range(0, n); });
    }

    // `changed`: "artifact_Inventory", "totalArtifactMergeCount".
    struct Result : RuleResult<> {
        int artifact = -1;
        int grade = 0;           // the rolled grade
        bool raised = false;     // the grade rose (the success notice)
        bool wasNew = false;     // the book entry was -1
        UserFields bookChanged;  // "artifact_BookList" when the entry changed, saved apart
    };
    // The merge of the selection's materials. Refuses with the term of the refusal, changing nothing, when
    // fewer than four are chosen (`warning_notenoughmaterials`); refuses with an empty term when a
    // material is not of the selection's grade, is no longer in the inventory, or the rolled grade has no
    // kind. The merge is not an artifact won: `totalArtifactGetCount` stays.
    template <class Gen>
    static Result Merge(UserRecord& record, const DesignTables& tables, const Selection& s,
                        float mergeProbability, Gen& rng, std::string* refusal = nullptr) {
        Result refused;
        refused.refusal = Refused::Yes;
        if (!CanMerge(record, tables, s, refusal)) return refused;
        std::optional<Roll> roll = RollResult(tables, s.grade, mergeProbability, rng);
        if (!roll) return refused;
        return Apply(record, s, *roll);
    }

    static bool CanMerge(const UserRecord& record, const DesignTables& tables, const Selection& s,
                         std::string* refusal);
    static Result Apply(UserRecord& record, const Selection& s, const Roll& roll);
};
