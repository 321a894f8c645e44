/*
 * Locks and unlocks the hub's menus by user level. Build finds the buttons, puts a lock over those
 * it finds and stores the references; MenuUnlockChecker then closes all the menus and reopens
 * those that MenuLockRule allows. The check runs from Start and through the HubHooks call that
 * Awake installs and OnDestroy clears.
 */
#include "hub/GuideManager.h"

#include "common/HubUi.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "rules/MenuLockRule.h"

using namespace engine;

namespace {

// The instance whose Awake ran last. The hook looks it up when called, so it captures no pointer
// and does nothing once the manager is gone.
Ref<GuideManager> hookOwner;

// Sets a menu's lock mark, open mark and button together, skipping empty references. The open mark
// is passed by pointer because four of the seven menus have none and give nullptr.
void Switch(const Ref<GameObject>& lock, const Ref<GameObject>* unlock, const Ref<Button>& button,
            bool open) {
    if (GameObject* l = lock.Get()) l->SetActive(!open);
    if (unlock)
        if (GameObject* u = unlock->Get()) u->SetActive(open);
    if (Button* b = button.Get()) b->interactable = open;
}

// A lock mark over a menu button: a dark cover with the lock icon, which also swallows the press.
GameObject* LockOver(Button* button, float size) {
    // A button that was not found gets no lock, and Switch later skips the empty reference.
    if (!button) return nullptr;
    Image* cover = UiFactory::CreateImage(&button->transform(), "Lock", {size, size},
                                          Palette::backgroundDeep.WithAlpha(0.7f),
                                          UiFactory::RoundedSprite({size, size}, 20));
    HubUi::MakeIcon(&cover->transform(), "Icon_Lock", HubUi::Icon::Lock, size * 0.45f, {0, -6});
    Image* shackle =
        UiFactory::CreateImage(&cover->transform(), "Shackle", {size * 0.3f, size * 0.3f}, Palette::textMuted,
                               MakeShapeSprite("Shackle", SpriteShape::Ring));
    // A negative y lies above the centre: for size 112 the ring is 33.6 wide and sits 24.64 up,
    // over the lock icon, which is only 6 up.
    shackle->rectTransform()->SetAnchoredPosition({0, -size * 0.22f});
    shackle->raycastTarget = false;
    return cover->gameObject();
}

Button* ButtonAt(const Ref<GameObject>& root, const char* path) {
    // An empty root, an unknown path or a child without a Button all end in nullptr.
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}

Button* ButtonOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<Button>() : nullptr;
}

GameObject* ChildOf(const Ref<GameObject>& object, const char* name) {
    Transform* t = object ? object->transform().Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void GuideManager::Awake() {
    userData = UserData::Instance();
    hookOwner = this;
    // Replaces whatever call was set before, so the newest manager answers the hook.
    HubHooks::MenuUnlockChecker = [] {
        if (GuideManager* guide = hookOwner.Get()) guide->MenuUnlockChecker();
    };
}

void GuideManager::OnDestroy() {
    // Only the current owner clears the hook. If a second manager has taken it over, destroying
    // the first must not remove the second one's call.
    if (hookOwner.Get() != this) return;
    hookOwner.Reset();
    HubHooks::MenuUnlockChecker = nullptr;
}

void GuideManager::MenuUnlockChecker() {
    // Locking comes first, so that without user data every menu stays closed.
    AllLock();
    const UserData* user = userData.Get();
    if (!user) return;
    // The level is read afresh on each call, so a caller has to update userLevel before running
    // the hook.
    MenuLockRule::Menus open = MenuLockRule::OpenAt(user->userLevel);
    SetCharacterMenuUnlock(open.character);
    SetShopMenuUnlock(open.shop);
    SetInvestMenuUnlock(open.invest);
    SetAchievementMenuUnlock(open.achievement);
    SetSkillMenuUnlock(open.skill);
    SetAwakeningMenuUnlock(open.awakening);
    SetShelterMenuUnlock(open.shelter);
}

void GuideManager::AllLock() {
    SetCharacterMenuUnlock(false);
    SetShopMenuUnlock(false);
    SetAchievementMenuUnlock(false);
    SetShelterMenuUnlock(false);
    SetInvestMenuUnlock(false);
    SetSkillMenuUnlock(false);
    SetAwakeningMenuUnlock(false);
}

void GuideManager::SetCharacterMenuUnlock(bool open) {
    Switch(Lock_Character, nullptr, Exist_Character, open);
}
void GuideManager::SetShopMenuUnlock(bool open) {
    Switch(Lock_Shop, nullptr, Exist_Shop, open);
}
void GuideManager::SetInvestMenuUnlock(bool open) {
    // The second mark shows while the menu is open, the opposite of the lock.
    Switch(Lock_Invest, &Unlock_Invest, Exist_Invest, open);
}
void GuideManager::SetAchievementMenuUnlock(bool open) {
    Switch(Lock_Achievement, &Unlock_Achievement, Exist_Achievement, open);
}
void GuideManager::SetSkillMenuUnlock(bool open) {
    Switch(Lock_Skill, nullptr, Exist_Skill, open);
}
void GuideManager::SetAwakeningMenuUnlock(bool open) {
    Switch(Lock_Awakening, nullptr, Exist_Awakening, open);
}
void GuideManager::SetShelterMenuUnlock(bool open) {
    Switch(Lock_Shelter, &Unlock_Shelter, Exist_Shelter, open);
}

GuideManager* GuideManager::Build(MainScene& hub) {
    GameObject* go = GameObject::Create("GuideManager");
    // The references below have to be filled before the first check; Switch would skip them while
    // they are empty.
    auto* guide = go->AddComponent<GuideManager>();
    // These four are looked up by child name. Renaming a child under Bottom leaves its reference
    // empty, and its menu then gets no lock and is never switched.
    guide->Exist_Character = ButtonAt(hub.Bottom, "Button_Character");
    guide->Exist_Skill = ButtonAt(hub.Bottom, "Button_Skill");
    guide->Exist_Awakening = ButtonAt(hub.Bottom, "Button_Awakening");
    guide->Exist_Shop = ButtonAt(hub.Bottom, "Button_Shop");
    guide->Exist_Achievement = ButtonOf(hub.Button_Achievement);
    guide->Exist_Shelter = ButtonOf(hub.Button_Shelter);
    guide->Exist_Invest = ButtonOf(hub.Button_Invest);
    // The locks attach to the buttons found above, so this has to follow the lookups.
    guide->Lock_Character = LockOver(guide->Exist_Character.Get(), 112);
    guide->Lock_Skill = LockOver(guide->Exist_Skill.Get(), 112);
    guide->Lock_Awakening = LockOver(guide->Exist_Awakening.Get(), 112);
    guide->Lock_Shop = LockOver(guide->Exist_Shop.Get(), 112);
    guide->Lock_Achievement = LockOver(guide->Exist_Achievement.Get(), 96);
    guide->Lock_Shelter = LockOver(guide->Exist_Shelter.Get(), 96);
    guide->Lock_Invest = LockOver(guide->Exist_Invest.Get(), 96);
    // The camp objects' name tags show once their menus are open.
    guide->Unlock_Achievement = ChildOf(hub.Button_Achievement, "Tag");
    // A button without a Tag child still locks and unlocks; it just has no open mark.
    guide->Unlock_Shelter = ChildOf(hub.Button_Shelter, "Tag");
    guide->Unlock_Invest = ChildOf(hub.Button_Invest, "Tag");
    return guide;
}
