// The line a mission row reads as on a stage's mission lists (the hub's stage detail and the battle's
// list): the text of the term "mission_" + its type, filled with its value, a float ("Defeat {0}
// monsters" with 10 reads "Defeat 10 monsters").
#pragma once

#include <string>

class MissionTableData;
namespace engine {
class Label;
}

class MissionText {
public:
    static std::string Term(const MissionTableData& row);
    // The line in the current language, as it stands (a screen that no language switch reaches).
    static std::string Line(const MissionTableData& row);
    // Puts the line on the label and keeps its term with it, so a language switch redraws it.
    static engine::Label* Bind(engine::Label* label, const MissionTableData& row);
};
