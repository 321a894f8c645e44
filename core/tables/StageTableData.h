// A row of the Stage table, one row per stage; stage n is row n - 1.
// `StageTable` holds them in sheet order.
#pragma once

#include <string>
#include <vector>

#include "core/tables/DesignTable.h"

// VisitColumns walks the columns in the order listed here, so moving a line changes which sheet
// column fills which field. A type with a bare comma, such as a map of two types, would be split
// into two macro arguments.
#define STAGE_TABLE_COLUMNS(X)                                        \
    X(int, index, Index)                                              \
    X(int, initialmonsterlevel, Initialmonsterlevel)                  \
    X(std::vector<int>, respawnmonster, Respawnmonster)               \
    X(float, monsterleveluptime, Monsterleveluptime)                  \
    X(float, monsterrespawntime, Monsterrespawntime)                  \
    X(int, boss, Boss)                                                \
    X(std::vector<int>, itemdrop, Itemdrop)                           \
    X(float, itemrespawntime, Itemrespawntime)                        \
    X(int, obstaclecount, Obstaclecount)                              \
    X(std::vector<int>, obstacletype, Obstacletype)                   \
    X(std::vector<int>, missionindex, Missionindex)                   \
    X(std::vector<int>, missioncleargemreward, Missioncleargemreward) \
    X(int, cleargoldreward, Cleargoldreward)                          \
    X(int, minimumartifactgrade, Minimumartifactgrade)                \
    X(float, goaldistance, Goaldistance)

class StageTableData {
public:
    // As an example, the boss line becomes a public int field boss that starts at 0, a reader
    // Boss(), a setter Boss(v) and one visit of the pair "boss" and row.boss. The list columns
    // start empty.
    DESIGN_ROW_COLUMNS(STAGE_TABLE_COLUMNS)
};

using StageTable = DesignTable<StageTableData>;
