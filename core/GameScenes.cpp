#include "core/GameScenes.h"

#include "core/BackButtonManager.h"
#include "core/BigIntConverter.h"
#include "core/DataManager.h"
#include "core/DesignData.h"
#include "core/LoadingScene.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "platform/PlatformModule.h"
#include "platform/Platform.h"
#include "platform/PlatformOverlay.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {

// The persistent managers, the player record and the game-server client live on one root that survives
// every scene change; whichever scene the run starts in makes it.
void EnsurePersistentRoot() {
    if (DataManager::Instance()) return;
    GameObject* root = GameObject::Create("DataManager");
    root->AddComponent<DataManager>();
    root->AddComponent<DesignData>();
    root->AddComponent<UserData>();
    root->AddComponent<BackEndManager>();
    GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
    GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    if (platform::Platform::HasCurrent()) platform::PlatformOverlay::Create();
}

// Until the hub is built, scene 1 shows the player's gold and gems so that the load can be seen.
class HubPlaceholder : public Component {
public:
    Ref<Label> gold, gems;
    void Update() override {
        UserData* user = UserData::Instance();
        if (!user) return;
        if (Label* l = gold.Get()) l->SetText("<color=#F5C542>G</color> " + BigIntConverter::BigIntToString(user->gold));
        if (Label* l = gems.Get()) l->SetText("<color=#9D6BFF>◆</color> " + BigIntConverter::BigIntToString(user->gem));
    }
};

void BuildHubPlaceholder() {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* top = &canvas->transform();
    UiFactory::CreateImage(top, "Background", {720, 1280}, Theme::background);
    auto* hub = GameObject::Create("MainScene")->AddComponent<HubPlaceholder>();
    hub->gold = UiFactory::CreateLabel(top, "Label_Gold", "", Theme::kTextTitle, Theme::text);
    hub->gold->GetComponent<RectTransform>()->SetAnchoredPosition({0, -80});
    hub->gems = UiFactory::CreateLabel(top, "Label_Gem", "", Theme::kTextTitle, Theme::text);
    hub->gems->GetComponent<RectTransform>()->SetAnchoredPosition({0, 20});
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
    // The sign-in, the ads and the store answer once per frame.
    engine.Module<platform::PlatformModule>();
    engine.RegisterScene(0, [] {
        EnsurePersistentRoot();
        LoadingScene::BuildScene();
    });
    engine.RegisterScene(1, [] {
        EnsurePersistentRoot();
        BuildHubPlaceholder();
    });
    engine.RegisterScene(2, [] {
        EnsurePersistentRoot();
        GameObject::Create("GameScene");
    });
}
