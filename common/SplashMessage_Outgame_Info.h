// The two-line information message of the hub: a header over a message (both rich text), 1.0 s.
#pragma once

#include "common/TransientMessage.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

class SplashMessage_Outgame_Info : public TransientMessage {
public:
    engine::Ref<engine::Label> Message;
    engine::Ref<engine::Label> Header;

protected:
    std::string ReplacedName() const override { return "SplashMessage_Outgame_Info(Clone)"; }
    float Life() const override { return 1.0f; }
};
