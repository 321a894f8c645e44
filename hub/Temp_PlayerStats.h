// The hub's copy of the player's stats: it recomputes them after every change that moves a stat (a
// character level-up, equipping an artifact, awakening, a book level-up) and announces each change of
// attack damage after the first calculation with the hub's change message (new value, difference).
#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "rules/PlayerStats.h"

class DesignData;
class DesignTables;
class UserData;

class Temp_PlayerStats : public MonoSingleton<Temp_PlayerStats>, public PlayerStats {
public:
    float lastAttackDamage = 0;

    // The hub shows the change message through this (new attack damage, change).
    std::function<void(float attackDamage, float change)> onAttackDamageChanged;

    // Fetches the player record and the tables.
    void Awake() override;
    // For a holder made outside a scene (tests, tools).
    void Use(const UserData* record, const DesignTables* tables) {
        userData = record;
        designTables = tables;
    }

    void PlayerStatsUpdate();

private:
    const UserData* userData = nullptr;
    const DesignTables* designTables = nullptr;
};
