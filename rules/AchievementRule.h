// Achievements: nine ladders of steps, one per type, each step a condition on a lifetime figure of the
// player record and a gem reward. The steps of a type are its rows of the achievement table in table
// order; `achievementRewardStep` holds the position of the last claimed step per type (-1: none). A row
// shows the next step's reward, the figure against its condition and a gauge (within the band from the
// last claimed condition, absolute for the two grade types), and offers the reward once the gauge is full.
// Plain rules over the player record and the design tables; a claim re-tests the figure and succeeds whole
// or changes nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/RuleResult.h"

class AchievementTableData;
class DesignTables;
struct UserRecord;

class AchievementRule {
public:
    static constexpr int kTypeCount = 9;
    static const std::array<const char*, kTypeCount>& Types();

    struct Row {
        int step = -1;          // last claimed position
        bool finished = false;  // no next step
        int value = 0;          // the figure measured
        int condition = 0;      // of the next step
        int gemReward = 0;      // of the next step
        float gauge = 0;        // 0 ... 1
        bool claimable = false;
    };
    struct Claim : RuleResult<> {
        int gems = 0;
    };

    // The type's steps, in table order.
    static std::vector<const AchievementTableData*> Steps(const DesignTables& tables, int type);
    // The figure of the type: a counter, or the best grade ever obtained / skill level owned (0 if none).
    static int Value(const UserRecord& record, const DesignTables& tables, int type);
    static Row State(const UserRecord& record, const DesignTables& tables, int type);
    // Grants the next step's gems when its condition is met.
    static Claim ClaimReward(UserRecord& record, const DesignTables& tables, int type);
};
