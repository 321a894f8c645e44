// The skill tab as the character screen and the hub's skill screen draw it: the equipped skills as icon
// slots in the order they were equipped, and one row per skill the user level has unlocked (locked skills
// are left out), each with its unlock mark while it is not bought and its red dot when the inventory holds
// an upgrade material for all four parts. A press on a slot or a row opens that skill; the screens give
// what opens it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}  // namespace engine

class DesignTables;

class SkillInventoryView {
public:
    // Per skill, the parts (0 ... 4) for which `inventory` holds a copy of grade exactly level + 1; skills
    // below level 1 count 0.
    static std::vector<int> UpgradeMaterialCounts(const std::vector<int>& inventory,
                                                  const std::vector<int>& skillLevels,
                                                  const DesignTables& tables);
    // Replaces the rows under `list` by one `row` copy per listed skill; returns the number of rows.
    static int FillSkillList(engine::GameObject* list, const engine::Template& row,
                             const std::vector<int>& skillLevels, const std::vector<int>& materialCounts,
                             const std::function<void(int skill)>& open);
    // Replaces the slots under `holder` by one `slot` copy per equipped skill.
    static void FillUseSlots(engine::GameObject* holder, const engine::Template& slot,
                             const std::vector<int>& skillUse, const std::function<void(int skill)>& open);
    // Puts "Skills (listed/all)" on the header, in whichever language is chosen now or later.
    static void BindHeader(engine::Label* header, int rows, int skills);
};
