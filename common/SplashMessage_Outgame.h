// The large message of the hub and the battle screen (a rich-text label: refusals, confirmations, the
// attack-damage change), shown for 1.0 s; a new one replaces the large message on screen.
#pragma once

#include "common/TransientMessage.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

class SplashMessage_Outgame : public TransientMessage {
public:
    engine::Ref<engine::Label> Message;

protected:
    std::string ReplacedName() const override { return "SplashMessage_Outgame_Large(Clone)"; }
    float Life() const override { return 1.0f; }
};
