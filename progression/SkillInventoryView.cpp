/*
 * Fills the skill list and the use slots from plain vectors, so any screen can use it without
 * handing over its own state. Levels carry the meaning throughout: below 0 a skill is locked, 0 is
 * unlocked but not bought, and 1 or more is bought. UpgradeMaterialCounts must run first, because
 * FillSkillList takes its result to decide on the red dots, and the row count that FillSkillList
 * returns goes on to BindHeader.
 */
#include "progression/SkillInventoryView.h"

#include "common/SkillSlot.h"
#include "core/DesignTables.h"
#include "core/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "progression/ProgressionUi.h"
#include "progression/SkillListSlot.h"
#include "rules/SkillUpgradeRule.h"

using namespace engine;

namespace {}  // namespace

std::vector<int> SkillInventoryView::UpgradeMaterialCounts(const std::vector<int>& inventory,
                                                           const std::vector<int>& skillLevels,
                                                           const DesignTables& tables) {
    std::vector<int> counts(skillLevels.size(), 0);
    for (size_t s = 0; s < skillLevels.size(); ++s) {
        int level = skillLevels[s];
        // A skill that is locked or not bought has nothing to upgrade, so its count stays 0.
        if (level <= 0) continue;
        for (int part = 0; part < SkillUpgradeRule::kParts; ++part)
            for (int a : inventory)
                if (SkillUpgradeRule::PartOf(tables, a) == part &&
                    SkillUpgradeRule::GradeOf(tables, a) == level + 1) {
                    // Stopping at the first match counts parts, not copies. A skill at level 2
                    // looks for grade 3: with two grade 3 items of part 0 and one of part 1 the
                    // count is 2, not 3.
                    counts[s] += 1;
                    break;
                }
    }
    return counts;
}

int SkillInventoryView::FillSkillList(GameObject* list, const Template& row,
                                      const std::vector<int>& skillLevels,
                                      const std::vector<int>& materialCounts,
                                      const std::function<void(int skill)>& open) {
    if (!list) return 0;
    // The old rows go first, so a refresh replaces the list and does not add to it.
    DestroyChildren(list);
    int rows = 0;
    for (size_t s = 0; s < skillLevels.size(); ++s) {
        int level = skillLevels[s];
        if (level < 0) continue;
        GameObject* obj = Instantiate(row, &list->transform());
        auto* slot = obj ? obj->GetComponent<SkillListSlot>() : nullptr;
        // A copy without the slot component is not wired and not counted as a row.
        if (!slot) continue;
        int skill = static_cast<int>(s);
        // The index has to be in place before the row's Start, which draws the row once from it.
        slot->skillIndex = skill;
        // The handler keeps its own copy of `open`, since the reference ends with this call and
        // the press comes later.
        if (Button* b = slot->SlotButton.Get()) b->onClick.AddListener([open, skill] { open(skill); });
        // More than 3 means all four parts have a material. The size check lets a shorter or empty
        // count list pass as "no dot".
        if (GameObject* noti = slot->Noti.Get())
            noti->SetActive(s < materialCounts.size() && materialCounts[s] > 3);
        if (GameObject* unlock = slot->Unlock.Get()) unlock->SetActive(level == 0);
        ++rows;
    }
    return rows;
}

void SkillInventoryView::FillUseSlots(GameObject* holder, const Template& slot,
                                      const std::vector<int>& skillUse,
                                      const std::function<void(int skill)>& open) {
    if (!holder) return;
    DestroyChildren(holder);
    for (int skill : skillUse) {
        GameObject* obj = Instantiate(slot, &holder->transform());
        auto* view = obj ? obj->GetComponent<SkillSlot>() : nullptr;
        if (!view) continue;
        // As with the rows, the index is set right after the copy is made, before the slot is
        // wired.
        view->skillIndex = skill;
        if (Button* b = view->Button_Slot.Get()) b->onClick.AddListener([open, skill] { open(skill); });
        // A press anywhere on the slot opens it (the slot's pictures take no presses of their own).
        if (Image* frame = view->Image_CategoryFrame.Get()) frame->raycastTarget = true;
    }
}

void SkillInventoryView::BindHeader(Label* header, int rows, int skills) {
    LocalizedText::Bind(header, "popup_character_skillinventory", [rows, skills](const std::string& text) {
        // The counts are copied into the formatter, so a text redone after a language switch
        // repeats the numbers of the last refresh.
        return Format(text + " ({0}/{1})", rows, skills);
    });
}
