// The templates of the transient messages, built in code: the battle's plain message, the large message,
// the information message and the attack-damage change. Openers create copies under their canvas and
// fill the text; copies are named after the template with "(Clone)".
#pragma once

#include <string>

#include "engine/core/Engine.h"

class MessageTemplates {
public:
    static engine::Template SplashMessage();
    static engine::Template SplashMessage_Outgame_Large();
    static engine::Template SplashMessage_Outgame_Info();
    static engine::Template SplashMessage_AttackDamageChange();

    // "130 (+29)" with the change in green, or "100 (-29)" in red below zero; both cut towards zero.
    static std::string AttackDamageChangeText(float attackDamage, float change);
};
