// A field with the battle's developer status panel, for the tests of what the effects at a battle's start
// give the player and write into the panel, one line each.
#pragma once

#include <string>
#include <vector>

#include "core/UserData.h"
#include "engine/ui/Label.h"
#include "tests/game/battle/FieldFixture.h"

class StatusPanelFixture : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        user = UserData::Instance();
        status = engine::GameObject::Create("DEV_PlayerStatus");
        scene->DEV_PlayerStatus = status;
        scene->Label_ArtifactEffect = engine::Template{
            "Label_ArtifactEffect", [](engine::GameObject& root) { root.AddComponent<engine::Label>(); }};
    }

    // A new battle player, its own start run (with whatever the record holds at that moment).
    Player* FreshPlayer() {
        Player* fresh = BattleTemplates::CreatePlayer(parents);
        gm->Player = fresh->gameObject();
        gm->player = fresh;
        Frames(1);
        return fresh;
    }

    // The panel's lines, top first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (engine::Transform* t : status->transform().children())
            out.push_back(t->gameObject()->GetComponent<engine::Label>()->text);
        return out;
    }

    UserData* user = nullptr;
    engine::GameObject* status = nullptr;
};
