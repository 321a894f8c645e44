// The holder of the design tables and the eight game limits (its `DesignLimits`, where their defaults
// live), a scene singleton: every screen and battle object fetches its tables from here once, when it is
// created. The tables themselves are loaded once per run (`LoadAndInstall`, at start-up, which stops the
// start on a bad table) and shared by the holder of every scene; a holder created later takes the
// installed set when it wakes.
#pragma once

#include <filesystem>
#include <memory>

#include "core/DesignLimits.h"
#include "core/DesignTables.h"
#include "core/MonoSingleton.h"

class DesignData : public MonoSingleton<DesignData>, public DesignLimits {
public:
    const StageTable* stageTable = nullptr;
    const CharacterTable* characterTable = nullptr;
    const MonsterTable* monsterTable = nullptr;
    const ArtifactTable* artifactTable = nullptr;
    const MissileTable* missileTable = nullptr;
    const MonsterLevelTable* monsterLevelTable = nullptr;
    const CharacterLevelTable* characterLevelTable = nullptr;
    const MissionTable* missionTable = nullptr;
    const UserLevelTable* userLevelTable = nullptr;
    const SkillTable* skillTable = nullptr;
    const AchievementTable* achievementTable = nullptr;
    const SymbolTable* symbolTable = nullptr;
    const ShopTable* shopTable = nullptr;
    const QuestTable* questTable = nullptr;
    const InvestTable* investTable = nullptr;
    const ArtifactBookLevelTable* artifactBookLevelTable = nullptr;
    const SkillBookLevelTable* skillBookLevelTable = nullptr;
    const TipTable* tipTable = nullptr;
    const TipBookLevelTable* tipBookLevelTable = nullptr;
    const TalkTable* talkTable = nullptr;
    const AwakeningTable* awakeningTable = nullptr;
    const AwakeningPriceTable* awakeningPriceTable = nullptr;

    void Awake() override;

    // The limits of the holder of the open scene, or their defaults while there is none.
    static const DesignLimits& Limits();
    // The tables of the holder of the open scene, or nullptr while there is none or it has none.
    static const DesignTables* Tables();

    // Points this holder at a loaded set of tables and takes the limits.
    void Assign(std::shared_ptr<const DesignTables> tables, const DesignLimits& limits = DesignLimits{});
    bool IsAssigned() const { return source_ != nullptr; }
    const DesignTables* tables() const { return source_.get(); }

    // Reads, resolves and checks the tables of `directory` and installs them for every holder; throws
    // DesignDataError, leaving what was installed before.
    static void LoadAndInstall(const std::filesystem::path& directory = DesignTables::DefaultDirectory(),
                               const DesignLimits& limits = DesignLimits{});
    static void Install(std::shared_ptr<const DesignTables> tables,
                        const DesignLimits& limits = DesignLimits{});
    static std::shared_ptr<const DesignTables> Installed();

private:
    std::shared_ptr<const DesignTables> source_;
};
