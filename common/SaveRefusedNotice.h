// Tells the player, over whatever screen is up, what became of the saves:
// - a save was refused by the server: the change it carried is not on the server and is not tried again.
//   It watches the player record's count of refused saves (of this run and of saves sent again from an
//   earlier run) and shows the information message with what was not saved, in the player's
//   words ("Gems, Gold, Play records"), not as the record's fields;
// - progress is saved nowhere (the server's disk is full and the device's outbox on the same disk could
//   not keep the save either): a banner says so at once and stays until the save has gone through, while
//   the game keeps the save in memory and keeps trying (a quit meanwhile asks first, UnsavedQuitPrompt);
// - the server's file has a lasting fault (damaged, read-only) after the start: the banner says so once,
//   for a few seconds; the saves wait in the device's outbox for the next start.
// It lives on its own canvas for the whole run, under the platform's overlay.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Label;
}  // namespace engine

class SaveRefusedNotice : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Template SplashMessage_Outgame_Info;
    engine::Ref<engine::GameObject> Banner;
    engine::Ref<engine::Label> Label_Banner;
    // How long the banner of a lasting server fault stays.
    float lastingFaultSeconds = 8.f;

    void Update() override;
    // The parts of the player's progress that a save carried, from its field names ("gem gold
    // totalGemSpent"), translated, each once, in the order they first appear, joined by ", ".
    static std::string InPlayersWords(const std::string& fieldNames);

    // Makes the notice and its canvas, kept across scene loads.
    static SaveRefusedNotice* Create();

private:
    void ShowRefusal();
    void ShowBanner();

    int shownCount_ = 0;
    bool lastingShown_ = false;
    double lastingUntil_ = 0;
};
