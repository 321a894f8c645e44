// The menu locks of the hub: a lock mark over each menu that the user level has not opened yet, its button
// unusable meanwhile, and for the investments, the achievements and the shelter a mark shown once the menu
// is open (their name tags over the camp). The levels are MenuLockRule's. It applies them at its first
// frame and after every user level-up (it owns `HubHooks::MenuUnlockChecker` while it lives).
#pragma once

#include "core/MonoSingleton.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

class MainScene;
class UserData;

class GuideManager : public MonoSingleton<GuideManager> {
public:
    engine::Ref<engine::GameObject> Lock_Character, Lock_Shop, Lock_Achievement, Lock_Shelter, Lock_Invest,
        Lock_Skill, Lock_Awakening;
    engine::Ref<engine::GameObject> Unlock_Achievement, Unlock_Shelter, Unlock_Invest;
    engine::Ref<engine::Button> Exist_Character, Exist_Shop, Exist_Achievement, Exist_Shelter, Exist_Invest,
        Exist_Skill, Exist_Awakening;
    engine::Ref<UserData> userData;

    void Awake() override;
    void Start() override { MenuUnlockChecker(); }
    void OnDestroy() override;

    void MenuUnlockChecker();
    void AllLock();
    void SetCharacterMenuUnlock(bool open);
    void SetShopMenuUnlock(bool open);
    void SetInvestMenuUnlock(bool open);
    void SetAchievementMenuUnlock(bool open);
    void SetSkillMenuUnlock(bool open);
    void SetAwakeningMenuUnlock(bool open);
    void SetShelterMenuUnlock(bool open);

    // Puts the locks over the hub's menu buttons and returns the manager.
    static GuideManager* Build(MainScene& hub);
};
