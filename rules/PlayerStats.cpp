/*
 * Builds a player's final stats from the design tables and the record. Compute checks the table
 * rows, takes the base figures from BaseStats, resets the modifiers, applies artifacts and
 * awakenings, and multiplies the damage and attack speed totals in at the end. Effects arrive as a
 * target and an amount, and Apply is the one place that adds them to the members. The order
 * matters, because Apply adds to whatever the members already hold.
 */
#include "rules/PlayerStats.h"

#include <optional>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "rules/BaseStats.h"

// Sums start at 0 and multipliers at 1, the values that change nothing. Because Apply adds to the
// multipliers, bonuses of 0.1 and 0.2 give 1.3, not 1.32. The missile count starts at 1, so an
// effect of 2 makes three. Base figures such as `maxHp` are not touched here; Compute overwrites
// them itself.
void PlayerStats::ResetModifiers() {
    add_ItemBuff_Hp = add_GetMoreItem = add_InstantDeath = add_Stats_Dodge = 0;
    attackSpeedCount = rotationMissileCount = rotationSpeedCount = 0;
    multiplier_ItemBuff_Stamina = multiplier_GetMoreGold = multiplier_BossMoreDamage =
        multiplier_ItemGetRange = 1;
    damageMultiplier = attackSpeedMultiplier = movementSpeedMultiplier = 1;
    itemBuffTimeMultiplier_RainbowBean = itemBuffTimeMultiplier_MovementSpeed = 1;
    normalMissileCount = 1;
}

namespace {

// The sign is tested before the cast, so a level of 0, passed in as position -1, is reported as
// absent.
template <class Table>
bool Has(const Table& table, int position) {
    return position >= 0 && size_t(position) < table.dataArray.size();
}

}  // namespace

bool PlayerStats::Compute(const UserRecord& record, const DesignTables& t, int character) {
    // Every row is checked before the first member is written, so a false result leaves the
    // earlier stats as they were. `character` is a position from 0, while the levels count from 1.
    if (!Has(t.characterTable, character) || !Has(t.characterLevelTable, record.characterLevel - 1) ||
        !Has(t.artifactBookLevelTable, record.artifactBookLevel - 1) ||
        !Has(t.skillBookLevelTable, record.skillBookLevel - 1) ||
        !Has(t.tipBookLevelTable, record.tipBookLevel - 1))
        return false;
    const CharacterTableData& c = t.characterTable.dataArray[size_t(character)];
    // The growth value belongs to the current level, so level 3 reads row 2; CharacterLevelRule
    // takes the next level's price from row 3 of the same table.
    const CharacterLevelTableData& g = t.characterLevelTable.dataArray[size_t(record.characterLevel - 1)];

    // The base figures, the same calculation as the battle player's start.
    buffAmount_Artifact = t.artifactBookLevelTable.dataArray[size_t(record.artifactBookLevel - 1)].buffamount;
    buffAmount_Skill = t.skillBookLevelTable.dataArray[size_t(record.skillBookLevel - 1)].buffamount;
    buffAmount_Tip = t.tipBookLevelTable.dataArray[size_t(record.tipBookLevel - 1)].buffamount;
    BaseStats base = BaseStats::Combine(c, g.attackdamagegrowthvalue, buffAmount_Artifact, buffAmount_Skill,
                                        buffAmount_Tip);
    attackDamage = base.attackDamage;
    attackSpeed = base.attackSpeed;
    maxHp = base.maxHp;
    movementSpeed = base.movementSpeed;
    maxStamina = base.maxStamina;
    staminsRestore = base.staminaRestore;
    criticalChance = base.criticalChance;
    criticalDamage = base.criticalDamage;

    // Must come before the two steps below. Without it a second Compute on the same object would
    // add all effects on top of the previous ones.
    ResetModifiers();
    ApplyEquippedArtifacts(record, t);
    ApplyAwakenings(record, t);

    // Multiplied in once, after all effects are summed: a base of 100 with bonuses of 0.1 and 0.2
    // becomes 130. `movementSpeedMultiplier` is not multiplied in here, so `movementSpeed` remains
    // the base figure.
    attackDamage = attackDamage * damageMultiplier;
    attackSpeed = attackSpeed * attackSpeedMultiplier;
    calAttackDamage = attackDamage;
    // Copied after the artifacts and awakenings, so `calHp` includes the health they add.
    calHp = maxHp;
    return true;
}

void PlayerStats::ApplyEquippedArtifacts(const UserRecord& record, const DesignTables& t) {
    for (int index : record.artifact_Use) {
        // Empty slots hold -1 and are passed over, as is an index beyond the artifact table.
        if (index < 0 || !Has(t.artifactTable, index)) continue;
        const ArtifactTableData& a = t.artifactTable.dataArray[size_t(index)];
        // Main and sub effect are independent: an artifact with an empty `value` can still give
        // its sub effect.
        if (!a.value.empty()) Apply(StatEffects::ArtifactMain(a));
        if (!a.subvalue.empty()) Apply(StatEffects::ArtifactSub(a));
    }
}

// Applies one main effect by name. A damage amount only raises `damageMultiplier`; `attackDamage`
// keeps its value, since the multiplication happens in Compute. The same holds for attack speed.
void PlayerStats::ApplyArtifactMainStat(const char* type, float amount) {
    Apply({StatEffects::ArtifactMainTarget(type), amount});
}

void PlayerStats::ApplyArtifactSubStat(const char* subtype, float amount) {
    Apply({StatEffects::ArtifactSubTarget(subtype), amount});
}

void PlayerStats::ApplyAwakenings(const UserRecord& record, const DesignTables& t) {
    const auto& rows = t.awakeningTable.dataArray;
    // Table rows and the record's levels are matched by position, and the shorter list ends the
    // loop.
    for (size_t i = 0; i < rows.size() && i < record.awakening_Level.size(); ++i) {
        int level = record.awakening_Level[i];
        if (level <= 0) continue;
        if (std::optional<StatEffect> effect = StatEffects::Awakening(rows[i], level)) Apply(*effect);
        // This bonus multiplies the damage directly instead of joining the summed multiplier. A
        // base of 100 with a bonus of 1.5 and a multiplier of 1.3 ends at 195. Apply never adds to
        // `attackDamage`, so the order of the awakenings makes no difference beyond rounding.
        if (std::optional<float> bonus = StatEffects::AwakeningMaxBonus(rows[i], level))
            attackDamage = attackDamage * *bonus;
    }
}

void PlayerStats::ApplyAwakeningStat(const char* type, float amount) {
    Apply({StatEffects::AwakeningTarget(type), amount});
}

// Every effect adds its amount to the stat it names.
void PlayerStats::Apply(const StatEffect& effect) {
    float v = effect.amount;
    switch (effect.target) {
        case StatTarget::DamageMultiplier:
            damageMultiplier += v;
            break;
        case StatTarget::MaxHp:
            maxHp += v;
            break;
        case StatTarget::MaxStamina:
            maxStamina += v;
            break;
        case StatTarget::GetMoreItem:
            add_GetMoreItem += v;
            break;
        case StatTarget::NormalMissileCount:
            normalMissileCount += v;
            break;
        case StatTarget::RotationMissileCount:
            rotationMissileCount += v;
            break;
        case StatTarget::AttackSpeedCount:
            attackSpeedCount += v;
            break;
        case StatTarget::RotationSpeedCount:
            rotationSpeedCount += v;
            break;
        case StatTarget::CriticalChance:
            criticalChance += v;
            break;
        case StatTarget::ItemBuffHp:
            add_ItemBuff_Hp += v;
            break;
        case StatTarget::Dodge:
            add_Stats_Dodge += v;
            break;
        case StatTarget::ItemBuffStamina:
            multiplier_ItemBuff_Stamina += v;
            break;
        case StatTarget::CriticalDamage:
            criticalDamage += v;
            break;
        case StatTarget::MovementSpeedMultiplier:
            movementSpeedMultiplier += v;
            break;
        case StatTarget::InstantDeath:
            add_InstantDeath += v;
            break;
        case StatTarget::ItemGetRange:
            multiplier_ItemGetRange += v;
            break;
        case StatTarget::BossMoreDamage:
            multiplier_BossMoreDamage += v;
            break;
        // An effect without a target changes nothing, so its amount is dropped.
        case StatTarget::None:
            break;
    }
}
