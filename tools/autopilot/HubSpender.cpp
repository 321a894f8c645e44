/*
 * Runs a fixed round of hub purchases directly on the user record, with no screen presses
 * involved. Spend is the entry: it claims quests first, reads from the resulting user level which
 * menus are open, then runs the steps for those menus and ends with character levels. The steps
 * share the one record, so their order decides which of them gets the artifacts, gems and gold. A
 * step repeats until its rule refuses, saves the changed fields after each success and returns its
 * count, which Spend adds up.
 */
#include "tools/autopilot/HubSpender.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/UserData.h"
#include "engine/util/Random.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "rules/ArtifactMergeRule.h"
#include "rules/ArtifactOwnershipRule.h"
#include "rules/AwakeningRule.h"
#include "rules/CharacterLevelRule.h"
#include "rules/MenuLockRule.h"
#include "rules/QuestRule.h"
#include "rules/SkillRule.h"
#include "rules/SkillUpgradeRule.h"

namespace {

// Dereferences the pointer it gets, so the design data must be loaded before a step runs.
const DesignTables& Tables() { return *DesignData::Instance()->tables(); }

// The rechecks come after the save and run once per purchase, so a long chain of purchases
// triggers them again and again rather than once at the end.
void Saved(UserData& user, const std::vector<std::string>& fields) {
    user.UpdateServerData(fields);
    HubHooks::Rechecks();
}

}  // namespace

// The level-up check sits between the claim and the save, inside the loop, so a level gained from
// one quest is handled before the next claim is tried. The loop ends at the first claim the rule
// refuses.
int HubSpender::ClaimQuests(MainScene& hub, UserData& user) {
    int n = 0;
    while (QuestRule::ClaimReward(user, Tables())) {
        hub.UserLevelupChecker();
        Saved(user, QuestRule::ClaimFields());
        ++n;
    }
    return n;
}

int HubSpender::EquipBestArtifacts(UserData& user) {
    const DesignTables& t = Tables();
    int n = 0;
    // The list order puts the highest grade first; the first copy that improves its part goes on.
    for (bool changed = true; changed;) {
        // Equipping alters the record the list was built from, so the pass stops there and a new
        // list is built. The search ends after a whole pass in which nothing went on.
        changed = false;
        for (int a : ArtifactOwnershipRule::ListOrder(user.artifact_Inventory, t)) {
            if (!ArtifactOwnershipRule::Improves(user, t, a)) continue;
            if (auto fields = ArtifactOwnershipRule::Equip(user, t, a)) {
                Saved(user, *fields);
                ++n;
                changed = true;
                break;
            }
        }
    }
    return n;
}

int HubSpender::UpgradeSkills(UserData& user) {
    const DesignTables& t = Tables();
    int n = 0;
    for (int s = 0; s < static_cast<int>(user.skill_Level.size()); ++s) {
        while (SkillUpgradeRule::CanUpgrade(user, t, s)) {
            // Read again for each upgrade, because the last one raised the level the required
            // grade depends on.
            int grade = SkillUpgradeRule::RequiredGrade(user.skill_Level[static_cast<size_t>(s)]);
            SkillUpgradeRule::Materials materials{};
            // Missing materials end this skill only; the outer loop goes on to the next one, which
            // may need another grade.
            if (!SkillUpgradeRule::AutoMaterials(SkillUpgradeRule::Candidates(user, t, grade), t, materials)) break;
            SkillUpgradeRule::Result r = SkillUpgradeRule::Upgrade(user, t, s, materials);
            if (!r.ok()) break;
            Saved(user, r.changedFields);
            ++n;
        }
    }
    return n;
}

int HubSpender::MergeSpares(UserData& user) {
    const DesignTables& t = Tables();
    float probability = DesignData::Instance()->mergeProbability;
    int n = 0;
    // Grades go upwards, so a copy made by merging one grade is already in the inventory when the
    // next grade is opened.
    for (int grade = 1; grade <= ArtifactMergeRule::kTopTab; ++grade) {
        for (;;) {
            ArtifactMergeRule::Selection s = ArtifactMergeRule::Open(user.artifact_Inventory, t, grade);
            // Auto fills the selection in place and its return value is empty on success; a
            // non-empty one means this grade is finished.
            if (!ArtifactMergeRule::Auto(s).empty()) break;
            auto result = ArtifactMergeRule::Merge(user, t, s, probability, engine::Random::Global());
            if (!result) break;
            // Written out instead of calling Saved, so that the book fields, when there are some,
            // are saved before the single round of rechecks.
            user.UpdateServerData(result->fields);
            if (!result->bookFields.empty()) user.UpdateServerData(result->bookFields);
            HubHooks::Rechecks();
            ++n;
        }
    }
    return n;
}

int HubSpender::BuyAndEquipSkills(UserData& user) {
    const DesignTables& t = Tables();
    int n = 0;
    // Cheapest first among the skills opened and not bought.
    std::vector<int> forSale;
    for (int s = 0; s < static_cast<int>(user.skill_Level.size()); ++s)
        if (SkillRule::Level(user, s) == 0) forSale.push_back(s);
    // Sorts indices, not skills: gem prices 300, 100, 100 for skills 0, 1, 2 give the order 1, 2,
    // 0. The stable sort keeps equally priced skills in table order.
    std::stable_sort(forSale.begin(), forSale.end(), [&](int a, int b) {
        return t.skillTable.dataArray[static_cast<size_t>(a)].gemprice <
               t.skillTable.dataArray[static_cast<size_t>(b)].gemprice;
    });
    for (int s : forSale) {
        SkillRule::Result r = SkillRule::Purchase(user, t, s);
        // A refused purchase does not end the loop; the remaining skills are still tried.
        if (!r.ok()) continue;
        Saved(user, r.changedFields);
        ++n;
    }
    // The two highest owned skills in the slots (ties: table order).
    std::vector<int> owned;
    for (int s = 0; s < static_cast<int>(user.skill_Level.size()); ++s)
        if (SkillRule::Level(user, s) >= 1) owned.push_back(s);
    std::stable_sort(owned.begin(), owned.end(),
                     [&](int a, int b) { return SkillRule::Level(user, a) > SkillRule::Level(user, b); });
    // With levels 1, 3, 0, 3 the owned order is 1, 3, 0, and cutting it to two slots leaves skills
    // 1 and 3.
    if (owned.size() > SkillRule::kUseSlots) owned.resize(SkillRule::kUseSlots);
    // Walks a copy, since Unequip may change skill_Use during the loop. Unwanted skills come off
    // before the wanted ones go on, so their slots are free by then. Unequips are saved but not
    // counted.
    for (int s : std::vector<int>(user.skill_Use))
        if (std::find(owned.begin(), owned.end(), s) == owned.end()) {
            SkillRule::Result r = SkillRule::Unequip(user, s);
            if (r.ok()) Saved(user, r.changedFields);
        }
    for (int s : owned) {
        if (SkillRule::IsEquipped(user, s)) continue;
        SkillRule::Result r = SkillRule::Equip(user, t, s);
        if (r.ok()) {
            Saved(user, r.changedFields);
            ++n;
        }
    }
    return n;
}

int HubSpender::Awaken(UserData& user) {
    const DesignTables& t = Tables();
    int n = 0;
    while (AwakeningRule::Points(user) > 0) {
        std::optional<int> price = AwakeningRule::Price(user, t);
        // An empty price means there is nothing to awaken, so it is tested before it is
        // dereferenced.
        if (!price || user.gold < *price) break;
        AwakeningRule::Awakened r = AwakeningRule::Awaken(user, t, engine::Random::Global());
        if (!r.ok()) break;
        Saved(user, r.changedFields);
        ++n;
    }
    return n;
}

int HubSpender::LevelUp(UserData& user) {
    const DesignTables& t = Tables();
    int maxLevel = DesignData::Instance()->maxCharacterLevel;
    int n = 0;
    while (CharacterLevelRule::LevelUp(user, t, maxLevel)) {
        // The rule reports only success here, so the changed fields are named by hand; they must
        // match what a level-up alters.
        Saved(user, {"gold", "characterLevel"});
        ++n;
    }
    return n;
}

int HubSpender::Spend(MainScene& hub, UserData& user) {
    MenuLockRule::Menus open = MenuLockRule::OpenAt(user.userLevel);
    int n = ClaimQuests(hub, user);
    // Taken again after the claims, because a claimed quest may have raised the user level and
    // opened a menu.
    open = MenuLockRule::OpenAt(user.userLevel);
    if (open.character) {
        n += EquipBestArtifacts(user);
        // Skills take their materials before the merge uses up the spare copies. The second equip
        // pass below then picks up better artifacts the merge has made.
        if (open.skill) n += UpgradeSkills(user);
        n += MergeSpares(user);
        n += EquipBestArtifacts(user);
    }
    if (open.skill) n += BuyAndEquipSkills(user);
    if (open.awakening) n += Awaken(user);
    // Not tied to a menu and placed last, so levels get the gold that awakening has left.
    n += LevelUp(user);
    if (Temp_PlayerStats* stats = hub.temp_PlayerStats.Get()) stats->PlayerStatsUpdate();
    return n;
}
