/*
 * Turns table rows into a stat and an amount without touching any player state. The target methods
 * match effect names exactly, and the row methods pair the result with a number from the row.
 * Applying the effect is left to the caller, who must heed the target: None can still come with a
 * non-zero amount.
 */
#include "rules/StatEffects.h"

#include <cstddef>

namespace {

// An empty list counts as 0, so such an effect adds nothing.
float First(const std::vector<float>& values) {
    return values.empty() ? 0.f : values.front();
}

}  // namespace

StatTarget StatEffects::ArtifactMainTarget(const std::string& type) {
    if (type == "Stats_DamageMultiplier") return StatTarget::DamageMultiplier;
    if (type == "Stats_MapHp") return StatTarget::MaxHp;
    if (type == "Stats_MaxStamina") return StatTarget::MaxStamina;
    if (type == "GetMoreItem") return StatTarget::GetMoreItem;
    return StatTarget::None;
}

StatTarget StatEffects::ArtifactSubTarget(const std::string& subtype) {
    if (subtype == "Mirtlet_NormalMissileCount") return StatTarget::NormalMissileCount;
    if (subtype == "Mirtlet_RotationMissileCount") return StatTarget::RotationMissileCount;
    if (subtype == "Mirtlet_AttackSpeedCount") return StatTarget::AttackSpeedCount;
    if (subtype == "Mirtlet_RotationSpeedCount") return StatTarget::RotationSpeedCount;
    return StatTarget::None;
}

StatTarget StatEffects::AwakeningTarget(const std::string& type) {
    if (type == "Stats_CriticalChance") return StatTarget::CriticalChance;
    if (type == "ItemBuff_Hp") return StatTarget::ItemBuffHp;
    if (type == "Stats_Dodge") return StatTarget::Dodge;
    if (type == "ItemBuff_Stamina") return StatTarget::ItemBuffStamina;
    if (type == "Stats_CriticalDamage") return StatTarget::CriticalDamage;
    if (type == "Stats_MovementSpeed") return StatTarget::MovementSpeedMultiplier;
    if (type == "InstantDeath") return StatTarget::InstantDeath;
    if (type == "ItemGetRange") return StatTarget::ItemGetRange;
    if (type == "BossMoreDamage") return StatTarget::BossMoreDamage;
    return StatTarget::None;
}

StatEffect StatEffects::ArtifactMain(const ArtifactTableData& row) {
    return {ArtifactMainTarget(row.type), First(row.value)};
}

StatEffect StatEffects::ArtifactSub(const ArtifactTableData& row) {
    return {ArtifactSubTarget(row.subtype), First(row.subvalue)};
}

std::optional<StatEffect> StatEffects::Awakening(const AwakeningTableData& row, int level) {
    // Level 1 reads element 0; with three values, level 4 yields none. Level 0 would pass the size
    // test alone and then index with -1, hence the first test.
    if (level < 1 || static_cast<size_t>(level) > row.value.size()) return std::nullopt;
    return StatEffect{AwakeningTarget(row.type), row.value[static_cast<size_t>(level - 1)]};
}

std::optional<float> StatEffects::AwakeningMaxBonus(const AwakeningTableData& row, int level) {
    // With maxcount 5, level 4 gives none and level 5 the bonus. The first test keeps an unraised
    // ability without one even when maxcount is 0.
    if (level < 1 || level < row.maxcount) return std::nullopt;
    return row.maxcountbonus;
}
