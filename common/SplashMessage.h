// The battle's short message (a plain text label), shown for 1.5 s; a new one replaces the one on screen.
#pragma once

#include "common/TransientMessage.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

class SplashMessage : public TransientMessage {
public:
    engine::Ref<engine::Label> Message;

protected:
    std::string ReplacedName() const override { return "SplashMessage(Clone)"; }
    float Life() const override { return 1.5f; }
};
