// How far a monster's walk has come: set up, walking straight, has just noticed the player, chasing.
// The state only moves forward.
#pragma once

enum class MonsterMoveState { Spawn = 0, Move = 1, Catch = 2, Chase = 3 };
