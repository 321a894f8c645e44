/*
 * Keeps one installed set of tables and limits, and points each holder at it when the holder
 * wakes. Install replaces that shared set only; a holder already awake keeps its tables until
 * Assign is called on it. Each holder shares ownership of its set through source_, so its raw
 * table pointers stay valid after another set is installed.
 */
#include "core/DesignData.h"

#include "core/DesignDataError.h"
#include "engine/util/Log.h"

namespace {

struct InstalledSet {
    std::shared_ptr<const DesignTables> tables;
    DesignLimits limits;
};

InstalledSet& installed() {
    static InstalledSet set;
    return set;
}

}  // namespace

void DesignData::Awake() {
    // A holder made before start-up loaded the tables (a test scene, a tool) loads them itself; a bad
    // table is then only logged, since start-up is where the game refuses to begin.
    if (!installed().tables) {
        try {
            LoadAndInstall();
        } catch (const DesignDataError& e) {
            engine::Log::Error(std::string("Design data not loaded: ") + e.what());
            // Returning here skips Assign, so a new holder keeps null table pointers and the
            // default limits.
            return;
        }
    }
    Assign(installed().tables, installed().limits);
}

void DesignData::Assign(std::shared_ptr<const DesignTables> tables, const DesignLimits& limits) {
    // The pointers below lead into the set that source_ owns. Replacing it can free the previous
    // set, so pointers fetched from that one must not be used after this call. A null set clears
    // them all.
    source_ = std::move(tables);
    const DesignTables* t = source_.get();
    stageTable = t ? &t->stageTable : nullptr;
    characterTable = t ? &t->characterTable : nullptr;
    monsterTable = t ? &t->monsterTable : nullptr;
    artifactTable = t ? &t->artifactTable : nullptr;
    missileTable = t ? &t->missileTable : nullptr;
    monsterLevelTable = t ? &t->monsterLevelTable : nullptr;
    characterLevelTable = t ? &t->characterLevelTable : nullptr;
    missionTable = t ? &t->missionTable : nullptr;
    userLevelTable = t ? &t->userLevelTable : nullptr;
    skillTable = t ? &t->skillTable : nullptr;
    achievementTable = t ? &t->achievementTable : nullptr;
    symbolTable = t ? &t->symbolTable : nullptr;
    shopTable = t ? &t->shopTable : nullptr;
    questTable = t ? &t->questTable : nullptr;
    investTable = t ? &t->investTable : nullptr;
    artifactBookLevelTable = t ? &t->artifactBookLevelTable : nullptr;
    skillBookLevelTable = t ? &t->skillBookLevelTable : nullptr;
    tipTable = t ? &t->tipTable : nullptr;
    tipBookLevelTable = t ? &t->tipBookLevelTable : nullptr;
    talkTable = t ? &t->talkTable : nullptr;
    awakeningTable = t ? &t->awakeningTable : nullptr;
    awakeningPriceTable = t ? &t->awakeningPriceTable : nullptr;

    // The cast picks the base part, so the assignment copies the limits and leaves the table
    // pointers alone.
    static_cast<DesignLimits&>(*this) = limits;
}

const DesignLimits& DesignData::Limits() {
    static const DesignLimits defaults;
    // The holder is itself a DesignLimits, so this reference lasts no longer than the holder does.
    if (DesignData* design = Instance()) return *design;
    return defaults;
}

const DesignTables* DesignData::Tables() {
    DesignData* design = Instance();
    return design ? design->tables() : nullptr;
}

void DesignData::LoadAndInstall(const std::filesystem::path& directory, const DesignLimits& limits) {
    // The load finishes before Install is entered, so an exception leaves the installed tables and
    // limits untouched.
    Install(DesignTables::Load(directory, limits), limits);
}

void DesignData::Install(std::shared_ptr<const DesignTables> tables, const DesignLimits& limits) {
    installed().tables = std::move(tables);
    installed().limits = limits;
}

std::shared_ptr<const DesignTables> DesignData::Installed() {
    return installed().tables;
}
