// Which stage the player may choose and what a stage shows: the playable range (1 up to the furthest
// reached stage, never past the stage table), the mission marks of a stage (decimal digit i of its
// `missionClear` entry is 1 when mission i is cleared), the start checks and the quick clear. Plain rules
// over the player record and the design tables.
#pragma once

#include <string>
#include <vector>

class DesignTables;
class UserData;

class StageSelectionRule {
public:
    // The highest stage that may be chosen: the smaller of the record's furthest stage and the game's
    // stage count, at least 1.
    static int StageBound(const UserData& record, int designMaxStage);
    static bool IsSelectable(int stage, const UserData& record, int designMaxStage);
    // A stored choice brought into 1 ... StageBound.
    static int ResolveStage(int stored, const UserData& record, int designMaxStage);

    // Decimal digit i of a stage's mission marks is 1.
    static bool IsMissionCleared(int marks, int i);
    // Cleared missions of the stage row `stageIndex` (0-based), counted over its mission list.
    static int CountStageMissionClear(const UserData& record, const DesignTables& tables, int stageIndex);
    // The horizontal position of the stage list that shows the chosen stage.
    static float ScrollPosition(int enterStage, int stageCount, int recordMaxStage);

    // The refusal term of a start or quick clear, or the empty text when it may go ahead.
    static std::string StartRefusal(const UserData& record, int inventorySize);
    // A quick clear of `stage` (1-based): one point, the stage's gold, one play and one experience. Returns
    // the gold paid; the caller has checked StartRefusal. Saved fields: QuickClearFields().
    static int QuickClear(UserData& record, const DesignTables& tables, int stage);
    static const std::vector<std::string>& QuickClearFields();
};
