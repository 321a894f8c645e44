// What the battle's boss panel and the stage loop need of the boss standing on the goal of a boss stage:
// its warning state (the player is near), its hit points and its row of the monster table. The boss
// component implements it; the stage loop reads it through the boss object.
#pragma once

class BossPanelSource {
public:
    virtual ~BossPanelSource() = default;
    virtual bool IsWarningStatus() const = 0;
    virtual float BossHp() const = 0;
    virtual float BossMaxHp() const = 0;
    virtual void SetMonsterIndex(int monsterIndex) = 0;
};
