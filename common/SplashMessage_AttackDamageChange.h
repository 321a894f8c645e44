// Marks the attack-damage change template; the template's SplashMessage_Outgame shows the text.
#pragma once

#include "engine/core/Component.h"

class SplashMessage_AttackDamageChange : public engine::Component {};
