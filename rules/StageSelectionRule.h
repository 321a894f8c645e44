// Which stage the player may choose and what a stage shows: the playable range (1 up to the furthest
// reached stage, never past the stage table), the start checks and the quick clear. The stage's mission
// marks are MissionMarks'. Plain rules over the player record and the design tables.
#pragma once

#include <string>

#include "rules/RuleResult.h"

class DesignTables;
struct UserRecord;

class StageSelectionRule {
public:
    // The highest stage that may be chosen: the smaller of the record's furthest stage and the game's
    // stage count, at least 1.
    static int StageBound(const UserRecord& record, int designMaxStage);
    static bool IsSelectable(int stage, const UserRecord& record, int designMaxStage);
    // The hub's reading of the stored choice: the stored stage as it stands, the record's furthest stage
    // when none is stored. The hub hands it to its setter, which takes it only when IsSelectable.
    static int ReadStoredStage(const UserRecord& record);
    // The horizontal position of the stage list that shows the chosen stage.
    static float ScrollPosition(int enterStage, int stageCount, int recordMaxStage);
    // `position` moved the least way that shows an item whole: the item spans itemLeft ... itemRight
    // (from the content's left edge, with its margin) of content `contentWidth` wide, seen through a view
    // `viewWidth` wide. A position that already shows it is kept; content narrower than the view does not
    // scroll.
    static float ScrollPositionShowing(float position, float itemLeft, float itemRight, float contentWidth,
                                       float viewWidth);

    // The refusal term of a start or quick clear, or the empty text when it may go ahead.
    static std::string StartRefusal(const UserRecord& record, int inventorySize);
    // A quick clear of `stage` (1-based): one action point, the stage's gold, one play and one experience
    // ("actionPoint", "gold", "totalPlayCount", "userExp"). Refused (nothing changed) without an action
    // point.
    struct QuickCleared : RuleResult<> {
        int gold = 0;  // the gold paid
    };
    static QuickCleared QuickClear(UserRecord& record, const DesignTables& tables, int stage);
};
