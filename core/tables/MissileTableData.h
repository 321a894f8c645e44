// A row of the Missile table, the player's missile tuning; row 0 is used.
// `MissileTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define MISSILE_TABLE_COLUMNS(X)                                 \
    X(int, index, Index)                                         \
    X(float, damagemultiplier, Damagemultiplier)                 \
    X(float, basemissilespeed, Basemissilespeed)                 \
    X(int, maxnormalmissilecount, Maxnormalmissilecount)         \
    X(int, maxrotationmissilecount, Maxrotationmissilecount)     \
    X(int, maxmissilespeedcount, Maxmissilespeedcount)           \
    X(int, maxrotationspeedcount, Maxrotationspeedcount)         \
    X(float, baserotationmissilespeed, Baserotationmissilespeed) \
    X(int, maxattackspeedcount, Maxattackspeedcount)

class MissileTableData {
public:
    DESIGN_ROW_COLUMNS(MISSILE_TABLE_COLUMNS)
};

using MissileTable = DesignTable<MissileTableData>;
