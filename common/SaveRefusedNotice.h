// Tells the player, over whatever screen is up, that a save was refused by the server: the change it
// carried is not on the server and is not tried again. It watches the player record's count of refused
// saves (of this run and of saves sent again from an earlier run) and shows the information message with
// what was not saved, in the player's words ("Gems, Gold, Play records"), not as the record's fields. It
// lives on its own canvas for the whole run, under the platform's overlay.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

class SaveRefusedNotice : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Template SplashMessage_Outgame_Info;

    void Update() override;
    // The parts of the player's progress that a save carried, from its field names ("gem gold
    // totalGemSpent"), translated, each once, in the order they first appear, joined by ", ".
    static std::string InPlayersWords(const std::string& fieldNames);

    // Makes the notice and its canvas, kept across scene loads.
    static SaveRefusedNotice* Create();

private:
    int shownCount_ = 0;
};
