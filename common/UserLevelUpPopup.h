// The notice after a user level-up, in the hub and in the battle: the level just reached, its gem reward,
// the skill it unlocks (if any) and the text of what it opens. It fills itself on its first frame from the
// player record; when hidden it destroys itself, and in the hub it first lets the feature tutorial that
// the new level opened begin (through `onHiddenInHub`, which the start-up wiring sets). The battle creates
// it from the same template under its own canvas.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class DesignTables;
class UserData;

class UserLevelUpPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_UserLevel;
    engine::Ref<engine::GameObject> LevelUpRewardFrame;
    engine::Ref<engine::GameObject> Reward_Gem;
    engine::Ref<engine::Label> Label_Gem;
    engine::Ref<engine::GameObject> Reward_Skill;
    engine::Ref<engine::Image> Image_SkillIcon;
    engine::Ref<engine::Label> Label_Description;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;

    void Awake() override;
    void Start() override { UserLevelUpPopupUpdate(); }
    void OnDisable() override;
    void UserLevelUpPopupUpdate();

    // Runs when the notice is hidden in the hub scene: the hub's tutorial check.
    inline static std::function<void()> onHiddenInHub;

    // The notice's template (a full-screen layer with its card), built in code.
    static engine::Template Template();
};
