// The character's stat list: attack damage, hit points, stamina, extra pick-ups and the four upgrade
// counters as numbers, then nine lines of percentages (critical chance and damage, movement speed, dodge,
// instant kill, boss damage, pick-up range, the two pick-up effects) from the hub's stat calculation.
// Opened from the character screen, whose panel it brings back when it is hidden and destroys itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class MainScene;
class Temp_PlayerStats;

class CharacterInfoPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_AttackDamageValue, Label_HpValue, Label_StaminaValue,
        Label_GetMoreItemValue, Label_NormalMissileCount, Label_AttackSpeedCount, Label_RotationMissileCount,
        Label_RotationSpeedCount;
    engine::Ref<engine::GameObject> SubInfoList;
    engine::Template Label_CharacterInfo;
    engine::Ref<Temp_PlayerStats> playerStats;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void CharacterStatsUpdate();

    static engine::Template Template();
};
