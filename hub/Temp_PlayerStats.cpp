/*
 * Recomputes the stats from the player record and design tables, then compares attack damage with
 * the value kept from the previous run and passes a difference to the hub's callback. Awake or Use
 * has to supply both sources first.
 */
#include "hub/Temp_PlayerStats.h"

#include "core/DesignData.h"
#include "core/UserData.h"
#include "engine/util/Log.h"

// The selected character is the hub's static choice, which starts at row 0 and never changes.
namespace {
constexpr int kSelectedCharacter = 0;
}

void Temp_PlayerStats::Awake() {
    userData = UserData::Instance();
    designTables = DesignData::Tables();
}

void Temp_PlayerStats::PlayerStatsUpdate() {
    if (!userData || !designTables) {
        engine::Log::Error("Temp_PlayerStats: no player record or design tables to compute from");
        return;
    }
    if (!Compute(*userData, *designTables, kSelectedCharacter)) {
        engine::Log::Error("Temp_PlayerStats: the player record's levels lie outside the design tables");
        return;
    }
    // Zero marks that no value is kept yet, so this result becomes the silent baseline.
    if (lastAttackDamage == 0) {
        lastAttackDamage = attackDamage;
        return;
    }
    // Going from 100 to 120 reports (120, 20); a drop reports a negative change.
    if (attackDamage != lastAttackDamage) {
        float change = attackDamage - lastAttackDamage;
        if (onAttackDamageChanged) onAttackDamageChanged(attackDamage, change);
        lastAttackDamage = attackDamage;
    }
}
