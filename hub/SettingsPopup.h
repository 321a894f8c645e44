// The settings of the hub: the language (Korean or English), the music and sound-effect switches, the
// nickname with its button (usable only while no nickname is chosen), the app version and the terms and
// privacy pages. The switches live in the device store ("Language", "BGM", "FX"); the labels show the
// stored values when the popup opens and after every switch. A language switch changes the current
// language at once, so every text of the hub follows. Hidden, the popup destroys itself.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class MainScene;

class SettingsPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Language, Label_Nickname, Label_Version;
    engine::Ref<engine::Button> Button_NickName;
    engine::Ref<engine::Label> Label_BGM, Label_FX;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void LanguageToggleButton();
    void BGMToggleButton();
    void FXToggleButton();
    // Creates the hub's nickname popup over this one (no sound, not on the back key).
    void ShowNickNamePopup();
    void GoTermsLink();
    void GoPrivacyLink();

    // The stored language: "en" when "en" is stored, else "ko" (nothing stored, or a value the game does
    // not know), so the switch always has a language to switch from.
    static std::string StoredLanguage();

    static engine::Template Template();

private:
    void FillLabels();
};
