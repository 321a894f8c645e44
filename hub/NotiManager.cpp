/*
 * Places the hub's red dots and switches them on or off from the marks that NotiRule computes.
 * AllNotiChecker copies the inventory and skill levels into members, then starts a routine that
 * waits kRefreshDelay and calls SetMarks, which reads those members together with the player
 * record and the clock. Build finds its buttons by reference or by object name, so those objects
 * must exist before it runs. Other screens reach the living manager through a hook that Awake
 * installs and OnDestroy removes.
 */
#include "hub/NotiManager.h"

#include <string>

#include "core/DesignData.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/QuestManager.h"
#include "hub/SideMenu.h"
#include "rules/NotiRule.h"

using namespace engine;

namespace {

// The manager that the hook forwards to. The hook's function captures nothing and asks this
// reference on each call.
Ref<NotiManager> hookOwner;

// An unset dot is skipped, so a button that Build did not find simply goes without its mark.
void Set(const Ref<GameObject>& dot, bool on) {
    if (GameObject* d = dot.Get()) d->SetActive(on);
}

// A red dot at the top right corner of a button, hidden until the first refresh sets it.
GameObject* DotOn(GameObject* button, float size = 30) {
    // Null passes through, which lets callers hand in the result of a failed lookup unchecked.
    if (!button) return nullptr;
    auto* rect = button->GetComponent<RectTransform>();
    // Half the button's size gives the corner, and 0.4 of the dot's size pulls the dot inwards. A
    // 96 by 96 button with a dot of 30 gives (48 - 12, -48 + 12) = (36, -36).
    Vec2 half = rect ? rect->sizeDelta.get() * 0.5f : Vec2{0, 0};
    Image* dot = UiFactory::CreateImage(&button->transform(), "Noti", {size, size}, Palette::danger,
                                        MakeShapeSprite("Dot", SpriteShape::Circle));
    // Canvas y grows downwards: the corner is up and to the right.
    dot->rectTransform()->SetAnchoredPosition({half.x - size * 0.4f, -half.y + size * 0.4f});
    // The dot overlaps its button and must not take the touches meant for it.
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// Looks up a path below `root`; null when the root is unset or nothing matches, which DotOn
// accepts.
GameObject* Child(const Ref<GameObject>& root, const std::string& path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The first object named `name` below `root`, depth first.
GameObject* Descendant(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* c : root->children()) {
        // A child is tested before its own subtree, and a match in that subtree wins over later
        // siblings.
        if (c->gameObject()->name == name) return c->gameObject();
        if (GameObject* found = Descendant(c, name)) return found;
    }
    return nullptr;
}

// Appends every object of that name, parents before children and siblings in order, and also
// searches below a match. Build relies on this order to pair entries with dots.
void Descendants(Transform* root, const std::string& name, std::vector<GameObject*>& out) {
    if (!root) return;
    for (Transform* c : root->children()) {
        if (c->gameObject()->name == name) out.push_back(c->gameObject());
        Descendants(c, name, out);
    }
}

}  // namespace

void NotiManager::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
    hookOwner = this;
    HubHooks::AllNotiChecker = [] {
        if (NotiManager* noti = hookOwner.Get()) noti->AllNotiChecker();
    };
}

void NotiManager::Start() {
    StartRoutine(StartupNotiCheck());
}

void NotiManager::OnDestroy() {
    // A manager that is no longer the owner leaves the hook alone; otherwise its late destruction
    // would cut off the newer one.
    if (hookOwner.Get() != this) return;
    hookOwner.Reset();
    HubHooks::AllNotiChecker = nullptr;
}

Routine NotiManager::StartupNotiCheck() {
    AllNotiChecker();
    co_await WaitSeconds(kRefreshDelay);
}

void NotiManager::AllNotiChecker() {
    const UserData* user = userData.Get();
    if (!user) return;
    NotiRule::Snapshot s = NotiRule::Take(*user);
    // These members are shared by all refreshes: one still waiting from an earlier call will use
    // the newer values stored here.
    artifactInventory = std::move(s.artifactInventory);
    skillLevels = std::move(s.skillLevels);
    StartRoutine(RefreshNotiRoutine());
}

Routine NotiManager::RefreshNotiRoutine() {
    co_await WaitSeconds(kRefreshDelay);
    SetMarks();
}

void NotiManager::SetMarks() {
    const UserData* user = userData.Get();
    if (!user || !tables) return;
    // The inventory and levels come from the snapshot, while the record and the clock are read
    // now, after the delay.
    NotiRule::Marks m =
        NotiRule::Compute(*user, *tables, {artifactInventory, skillLevels, MainScene::clock()});
    Set(ShelterNoti, m.shelter);
    Set(AchievementNoti, m.achievement);
    Set(InvestNoti, m.invest);
    Set(QuestNoti, m.quest);
    Set(BookNoti_Artifact, m.bookArtifact);
    Set(BookNoti_Skill, m.bookSkill);
    Set(BookNoti_Tip, m.bookTip);
    Set(BookNoti, m.book);
    Set(SideMenuNoti, m.sideMenu);
    Set(ArtifactMergeNoti, m.artifactMerge);
    Set(ArtifactNoti, m.artifact);
    Set(SkillNoti, m.skill);
    Set(AwakeningNoti, m.awakening);
    Set(CharacterNoti, m.character);
    // Only passes that set the dots are counted; the early return above leaves the number as it
    // was.
    ++refreshCount_;
}

NotiManager* NotiManager::Build(MainScene& hub) {
    GameObject* go = GameObject::Create("NotiManager");
    auto* noti = go->AddComponent<NotiManager>();
    // The camp's buttons lie over the camp objects, partly under the quest panel: their dots go on the
    // name tag under each object, in sight and clear of the side menu.
    auto tagOf = [](const Ref<GameObject>& button) {
        // Without a tag the dot goes on the button itself.
        GameObject* tag = Child(button, "Tag");
        return tag ? tag : button.Get();
    };
    noti->ShelterNoti = DotOn(tagOf(hub.Button_Shelter));
    noti->AchievementNoti = DotOn(tagOf(hub.Button_Achievement));
    noti->InvestNoti = DotOn(tagOf(hub.Button_Invest));
    noti->CharacterNoti = DotOn(Child(hub.Bottom, "Button_Character"));
    noti->SkillNoti = DotOn(Child(hub.Bottom, "Button_Skill"));
    noti->AwakeningNoti = DotOn(Child(hub.Bottom, "Button_Awakening"));
    if (SideMenu* side = hub.Main ? hub.Main->GetComponentInChildren<SideMenu>(true) : nullptr) {
        // The side menu brings its own dot, so that one is only referenced, while its book button
        // gets a new one.
        noti->SideMenuNoti = side->SideMenuNoti;
        noti->BookNoti = DotOn(Child(side->gameObject(), "Button_Book"));
    }
    if (QuestManager* quest = hub.Main ? hub.Main->GetComponentInChildren<QuestManager>(true) : nullptr)
        if (Button* claim = quest->Button_QuestClaimButton.Get())
            noti->QuestNoti = DotOn(claim->gameObject());
    // The book screen's three entries, in the order artifacts, skills, tips, already carry their dots.
    std::vector<GameObject*> books;
    if (hub.BookEntryPopup) Descendants(&hub.BookEntryPopup->transform(), "Button_Book", books);
    Ref<GameObject>* bookDots[] = {&noti->BookNoti_Artifact, &noti->BookNoti_Skill, &noti->BookNoti_Tip};
    // Pairing is by position: books[0] fills the artifact dot, books[2] the tip dot. Matches past
    // the third are ignored, and with fewer the remaining dots stay unset.
    for (size_t i = 0; i < books.size() && i < 3; ++i)
        if (Transform* dot = books[i]->transform().Find("Noti")) *bookDots[i] = dot->gameObject();
    // The character screen: the artifact tab and the merge button.
    if (hub.CharacterPopup) {
        // The object names are the only link to the character screen: renaming either button there
        // drops its dot without an error.
        noti->ArtifactNoti = DotOn(Descendant(&hub.CharacterPopup->transform(), "Button_ArtifactTab"));
        noti->ArtifactMergeNoti = DotOn(Descendant(&hub.CharacterPopup->transform(), "Button_Merge"));
    }
    return noti;
}
