#include "app/GameScenes.h"

#include "battle/screen/BattleSceneBuilder.h"
#include "common/SaveRefusedNotice.h"
#include "common/UnsavedQuitPrompt.h"
#include "common/UserLevelUpPopup.h"
#include "core/BackButtonManager.h"
#include "core/BigIntConverter.h"
#include "core/DataManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "hub/HubSceneBuilder.h"
#include "platform/Platform.h"
#include "platform/PlatformModule.h"
#include "platform/PlatformOverlay.h"
#include "progression/ProgressionHub.h"
#include "progression/ProgressionScreens.h"
#include "progression/SkillAwakeningMenus.h"
#include "services/BackEndManager.h"
#include "services/screens/ServiceScreens.h"
#include "startup/LoadingScene.h"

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
    // The ad and store overlays speak the player's language.
    platform::PlatformOverlay::translate = [](const std::string& term) {
        LocManager* loc = LocManager::Instance();
        return loc ? loc->Translate(term) : std::string();
    };
    if (platform::Platform::HasCurrent()) platform::PlatformOverlay::Create();
    SaveRefusedNotice::Create();
    UnsavedQuitPrompt::Create();
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
    // The sign-in, the ads and the store answer once per frame.
    engine.Module<platform::PlatformModule>();
    // The widgets take the game's colours.
    Palette::Install();
    // The level-up notice, shared by both screens, lets the hub's tutorial check run once it is closed.
    UserLevelUpPopup::onHiddenInHub = [] { HubHooks::Run(HubHooks::CheckSimpleTutorialActive); };
    // The artifact, character and book screens.
    ProgressionScreens::Install();
    // The hub's skill and awakening menus open their screens.
    SkillAwakeningMenus::Install();
    // The camp's investment, shelter and achievement screens.
    ProgressionHub::Register();
    // The ranking, nickname and shop screens open from the hub.
    ServiceScreens::Install();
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
