#include "app/GameScenes.h"

#include "battle/screen/BattleSceneBuilder.h"
#include "common/SaveRefusedNotice.h"
#include "common/UserLevelUpPopup.h"
#include "core/BackButtonManager.h"
#include "core/BigIntConverter.h"
#include "core/DataManager.h"
#include "core/DesignData.h"
#include "core/Palette.h"
#include "startup/LoadingScene.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "hub/HubHooks.h"
#include "hub/HubSceneBuilder.h"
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
    SaveRefusedNotice::Create();
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
    // The sign-in, the ads and the store answer once per frame.
    engine.Module<platform::PlatformModule>();
    // The widgets take the game's colours.
    Palette::Install();
    // The level-up notice, shared by both screens, lets the hub's tutorial check run once it is closed.
    UserLevelUpPopup::onHiddenInHub = [] { HubHooks::Run(HubHooks::CheckSimpleTutorialActive); };
    engine.RegisterScene(0, [] {
        EnsurePersistentRoot();
        LoadingScene::BuildScene();
    });
    engine.RegisterScene(1, [] {
        EnsurePersistentRoot();
        HubSceneBuilder::Build();
    });
    engine.RegisterScene(2, [] {
        EnsurePersistentRoot();
        BattleSceneBuilder::BuildScene();
    });
}
