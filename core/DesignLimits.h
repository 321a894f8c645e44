// The eight game limits that `DesignData` carries next to its tables, with their defaults (the one place
// they are written), plus the numbers of battle templates that the stage rows index (obstacles,
// spawnable pick-ups, bosses) and the seconds of play. The checks of the tables test the data against
// these; screens and the battle read them through `DesignData::Limits()`.
#pragma once

class DesignLimits {
public:
    int inventorySize = 200;
    float mergeProbability = 0.5f;
    int maxActionPoint = 30;
    float actionPointRefillTimeSec = 720.0f;
    int maxCharacterLevel = 1500;
    int maxStage = 300;
    int maxQuestStep = 1494;
    int maxUserLevel = 50;

    // Templates of the battle scene that the stage table points into.
    int obstacleKindCount = 3;
    int pickupKindCount = 5;
    int bossTemplateCount = 5;
    // Seconds of play before the fog has closed; the monster level table must last that long.
    float stagePlaySeconds = 180.0f;
};
