#include "rules/PlayerStats.h"

#include <cstring>

#include "core/DesignTables.h"
#include "core/UserData.h"

void PlayerStats::ResetModifiers() {
    add_ItemBuff_Hp = add_GetMoreItem = add_InstantDeath = add_Stats_Dodge = 0;
    attackSpeedCount = rotationMissileCount = rotationSpeedCount = 0;
    multiplier_ItemBuff_Stamina = multiplier_GetMoreGold = multiplier_BossMoreDamage = multiplier_ItemGetRange = 1;
    damageMultiplier = attackSpeedMultiplier = movementSpeedMultiplier = 1;
    itemBuffTimeMultiplier_RainbowBean = itemBuffTimeMultiplier_MovementSpeed = 1;
    normalMissileCount = 1;
}

namespace {

template <class Table>
bool Has(const Table& table, int position) {
    return position >= 0 && size_t(position) < table.dataArray.size();
}

}  // namespace

bool PlayerStats::Compute(const UserData& record, const DesignTables& t, int character) {
    if (!Has(t.characterTable, character) || !Has(t.characterLevelTable, record.characterLevel - 1) ||
        !Has(t.artifactBookLevelTable, record.artifactBookLevel - 1) ||
        !Has(t.skillBookLevelTable, record.skillBookLevel - 1) || !Has(t.tipBookLevelTable, record.tipBookLevel - 1))
        return false;
    const CharacterTableData& c = t.characterTable.dataArray[size_t(character)];
    const CharacterLevelTableData& g = t.characterLevelTable.dataArray[size_t(record.characterLevel - 1)];

    // Book levels, character level and base row: one product, left to right.
    buffAmount_Artifact = t.artifactBookLevelTable.dataArray[size_t(record.artifactBookLevel - 1)].buffamount;
    buffAmount_Skill = t.skillBookLevelTable.dataArray[size_t(record.skillBookLevel - 1)].buffamount;
    buffAmount_Tip = t.tipBookLevelTable.dataArray[size_t(record.tipBookLevel - 1)].buffamount;
    attackDamage = c.attackdamage;
    attackDamage = attackDamage * g.attackdamagegrowthvalue;
    attackDamage = attackDamage * buffAmount_Artifact;
    attackDamage = attackDamage * buffAmount_Skill;
    attackDamage = attackDamage * buffAmount_Tip;

    attackSpeed = c.attackspeed;
    maxHp = c.hp;
    movementSpeed = c.movementspeed;
    maxStamina = c.stamina;
    staminsRestore = c.staminarestore;
    criticalChance = c.criticalchance;
    criticalDamage = c.criticaldamage;

    ResetModifiers();
    ApplyEquippedArtifacts(record, t);
    ApplyAwakenings(record, t);

    attackDamage = attackDamage * damageMultiplier;
    attackSpeed = attackSpeed * attackSpeedMultiplier;
    calAttackDamage = attackDamage;
    calHp = maxHp;
    return true;
}

void PlayerStats::ApplyEquippedArtifacts(const UserData& record, const DesignTables& t) {
    for (int index : record.artifact_Use) {
        if (index < 0 || !Has(t.artifactTable, index)) continue;
        const ArtifactTableData& a = t.artifactTable.dataArray[size_t(index)];
        if (!a.value.empty()) ApplyArtifactMainStat(a.type.c_str(), a.value[0]);
        if (!a.subvalue.empty()) ApplyArtifactSubStat(a.subtype.c_str(), a.subvalue[0]);
    }
}

void PlayerStats::ApplyArtifactMainStat(const char* type, float amount) {
    if (!std::strcmp(type, "Stats_DamageMultiplier")) damageMultiplier += amount;
    else if (!std::strcmp(type, "Stats_MapHp")) maxHp += amount;
    else if (!std::strcmp(type, "Stats_MaxStamina")) maxStamina += amount;
    else if (!std::strcmp(type, "GetMoreItem")) add_GetMoreItem += amount;
}

void PlayerStats::ApplyArtifactSubStat(const char* subtype, float amount) {
    if (!std::strcmp(subtype, "Mirtlet_NormalMissileCount")) normalMissileCount += amount;
    else if (!std::strcmp(subtype, "Mirtlet_RotationMissileCount")) rotationMissileCount += amount;
    else if (!std::strcmp(subtype, "Mirtlet_AttackSpeedCount")) attackSpeedCount += amount;
    else if (!std::strcmp(subtype, "Mirtlet_RotationSpeedCount")) rotationSpeedCount += amount;
}

void PlayerStats::ApplyAwakenings(const UserData& record, const DesignTables& t) {
    const auto& rows = t.awakeningTable.dataArray;
    for (size_t i = 0; i < rows.size() && i < record.awakening_Level.size(); ++i) {
        int level = record.awakening_Level[i];
        if (level <= 0) continue;
        const AwakeningTableData& a = rows[i];
        if (size_t(level) <= a.value.size()) ApplyAwakeningStat(a.type.c_str(), a.value[size_t(level - 1)]);
        if (level >= a.maxcount) attackDamage = attackDamage * a.maxcountbonus;
    }
}

void PlayerStats::ApplyAwakeningStat(const char* type, float amount) {
    if (!std::strcmp(type, "Stats_CriticalChance")) criticalChance += amount;
    else if (!std::strcmp(type, "ItemBuff_Hp")) add_ItemBuff_Hp += amount;
    else if (!std::strcmp(type, "Stats_Dodge")) add_Stats_Dodge += amount;
    else if (!std::strcmp(type, "ItemBuff_Stamina")) multiplier_ItemBuff_Stamina += amount;
    else if (!std::strcmp(type, "Stats_CriticalDamage")) criticalDamage += amount;
    else if (!std::strcmp(type, "Stats_MovementSpeed")) movementSpeedMultiplier += amount;
    else if (!std::strcmp(type, "InstantDeath")) add_InstantDeath += amount;
    else if (!std::strcmp(type, "ItemGetRange")) multiplier_ItemGetRange += amount;
    else if (!std::strcmp(type, "BossMoreDamage")) multiplier_BossMoreDamage += amount;
}
