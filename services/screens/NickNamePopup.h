// The nickname popup: the player types a nickname and confirms. The name must be ASCII letters and
// digits only, not empty and not the guest name; the server then checks that it is free and creates it.
// The nickname counts as set only once the server has accepted its creation: then the game-server
// client and the player record take it, the record saves it, the player's score is sent to the ranking
// and the popup closes. A refusal at any step shows why and keeps the popup open with the text.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "platform/BackendResult.h"

class NameInputField;

class NickNamePopup : public engine::Component {
public:
    engine::Ref<NameInputField> NameInput;

    // Only ASCII letters and digits (the empty text matches; emptiness is refused apart).
    static bool IsValidNickName(const std::string& name);
    void NamingConfirm();
    void OnNickNameCreated(const std::string& name, const platform::BackendResult& result);
    // A creation is on its way to the server (further confirms wait for its answer).
    bool creating() const { return creating_; }

    static engine::Template Template();

private:
    static void Splash(const std::string& term);
    // What the server's acceptance changes, whether or not the popup still exists.
    static void ApplyAcceptedNickname(const std::string& name);
    bool creating_ = false;
};
