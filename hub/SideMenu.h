// The hub's side menu panel (settings, notices, ranking, books). It only keeps the hub controller that
// its buttons call; its red dot belongs to the markers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "hub/MainScene.h"

class SideMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> SideMenuNoti;
    engine::Ref<MainScene> mainScene;

    void Awake() override { mainScene = MainScene::Instance(); }
};
