#include "hub/SettingsPopup.h"

#include "common/HubUi.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "hub/MainScene.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {

std::string T(const std::string& term) {
    return LocManager::Instance()->Translate(term);
}

void OpenPage(const std::string& url) {
    if (url.empty()) {
        Log::Warning("settings: no page address is set");
        return;
    }
    platform::Device::OpenUrl(url);
}

}  // namespace

std::string SettingsPopup::StoredLanguage() {
    return DeviceStore::GetString("Language", "ko") == "en" ? "en" : "ko";
}

void SettingsPopup::Awake() {
    mainScene = MainScene::Instance();
}

void SettingsPopup::Start() {
    FillLabels();
}

void SettingsPopup::FillLabels() {
    BackEndManager* server = BackEndManager::Instance();
    if (Label_Nickname) Label_Nickname->SetText(server ? server->nickName : "");
    if (Label_Version)
        Label_Version->SetText(Format(T("scene_loading_version"), platform::Device::AppVersion()));
    if (Label_Language)
        Label_Language->SetText(T(StoredLanguage() == "en" ? "word_language_en" : "word_language_ko"));
    if (Label_BGM) Label_BGM->SetText(T(DeviceStore::GetInt("BGM", 1) == 1 ? "word_on" : "word_off"));
    if (Label_FX) Label_FX->SetText(T(DeviceStore::GetInt("FX", 1) == 1 ? "word_on" : "word_off"));
}

void SettingsPopup::Update() {
    BackEndManager* server = BackEndManager::Instance();
    if (!server) return;
    if (Label_Nickname) Label_Nickname->SetText(server->nickName);
    if (Button_NickName) Button_NickName->interactable = server->nickName == server->defaultNickName;
}

void SettingsPopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

void SettingsPopup::LanguageToggleButton() {
    std::string next = StoredLanguage() == "ko" ? "en" : "ko";
    DeviceStore::SetString("Language", next);
    LocManager::Instance()->SetLanguageChange(next);
    // Every label of the popup reads in the new language at once.
    FillLabels();
}

void SettingsPopup::BGMToggleButton() {
    bool on = DeviceStore::GetInt("BGM", 1) == 1;
    DeviceStore::SetInt("BGM", on ? 0 : 1);
    if (Label_BGM) Label_BGM->SetText(T(on ? "word_off" : "word_on"));
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSettingUpdate();
}

void SettingsPopup::FXToggleButton() {
    bool on = DeviceStore::GetInt("FX", 1) == 1;
    DeviceStore::SetInt("FX", on ? 0 : 1);
    if (Label_FX) Label_FX->SetText(T(on ? "word_off" : "word_on"));
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSettingUpdate();
}

void SettingsPopup::ShowNickNamePopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->NickNamePopup || !hub->Canvas) return;
    Instantiate(hub->NickNamePopup, &hub->Canvas->transform());
}

void SettingsPopup::GoTermsLink() {
    if (platform::Platform::HasCurrent()) OpenPage(platform::Platform::Current().settings().termsUrl);
}

void SettingsPopup::GoPrivacyLink() {
    if (platform::Platform::HasCurrent()) OpenPage(platform::Platform::Current().settings().privacyUrl);
}

namespace {

// One row: a caption on the left and a button on the right whose label the popup fills.
Label* Row(Transform* panel, const char* name, const std::string& caption, float y,
           std::function<void()> press, Button** buttonOut = nullptr) {
    Image* row = UiFactory::CreateImage(panel, name, {540, 104}, Palette::panelLight,
                                        UiFactory::RoundedSprite({540, 104}, 18));
    row->rectTransform()->SetAnchoredPosition({0, y});
    row->raycastTarget = false;
    HubUi::Text(&row->transform(), "Caption", caption, Theme::kTextBody, {-130, 0}, {250, 60}, Palette::text,
                FontWeight::Bold, Alignment::MiddleLeft);
    Button* b = UiFactory::CreateTextButton(&row->transform(), "Button", "", {220, 88}, Palette::panel,
                                            std::move(press));
    b->GetComponent<RectTransform>()->SetAnchoredPosition({140, 0});
    Label* l = b->gameObject()->GetComponentInChildren<Label>(true);
    if (l) {
        l->fontSize = Theme::kTextBody;
        l->weight = FontWeight::ExtraBold;
        l->color = Palette::gold;
    }
    if (buttonOut) *buttonOut = b;
    return l;
}

}  // namespace

Template SettingsPopup::Template() {
    return engine::Template{
        "SettingsPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<SettingsPopup>();
            HubUi::PopupCard popupCard = HubUi::DismissableCard(root, {600, 900});
            Image* card = popupCard.card;
            auto hide = popupCard.hide;
            Transform* c = &card->transform();
            HubUi::Text(c, "Label_Title", T("menu_settings"), Theme::kTextTitle, {0, -395}, {400, 70},
                        Palette::text, FontWeight::ExtraBold);
            Button* close = HubUi::CloseButton(c, hide);
            close->GetComponent<RectTransform>()->SetAnchoredPosition({242, -398});

            Ref<SettingsPopup> ref(popup);
            auto call = [ref](void (SettingsPopup::*fn)()) {
                return [ref, fn] {
                    if (SettingsPopup* p = ref.Get()) (p->*fn)();
                };
            };
            popup->Label_Language = Row(c, "Row_Language", T("popup_settings_language"), -270,
                                        call(&SettingsPopup::LanguageToggleButton));
            Ref<MainScene> hub(MainScene::Instance());
            Button* info =
                UiFactory::CreateTextButton(c, "Button_LanguageInfo", "?", {88, 88}, Palette::panel, [hub] {
                    if (MainScene* h = hub.Get()) h->ShowLanguagePopup();
                });
            info->GetComponent<RectTransform>()->SetAnchoredPosition({-40, -270});
            popup->Label_BGM =
                Row(c, "Row_BGM", T("popup_settings_bgm"), -150, call(&SettingsPopup::BGMToggleButton));
            popup->Label_FX =
                Row(c, "Row_FX", T("popup_settings_fx"), -30, call(&SettingsPopup::FXToggleButton));

            // The nickname: the current one, and the button that opens the nickname popup.
            Image* nick = UiFactory::CreateImage(c, "Row_Nickname", {540, 150}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({540, 150}, 18));
            nick->rectTransform()->SetAnchoredPosition({0, 120});
            nick->raycastTarget = false;
            HubUi::Text(&nick->transform(), "Caption", T("popup_settings_nickname"), Theme::kTextSmall,
                        {-130, -42}, {250, 40}, Palette::textMuted, FontWeight::Bold, Alignment::MiddleLeft);
            popup->Label_Nickname =
                HubUi::Text(&nick->transform(), "Label_Nickname", "", Theme::kTextLarge, {-110, 18},
                            {290, 60}, Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            popup->Label_Nickname->richText = false;
            Button* setNick = UiFactory::CreateTextButton(
                &nick->transform(), "Button_NickName", T("popup_settings_setnickname"), {200, 88},
                Palette::confirm, call(&SettingsPopup::ShowNickNamePopup));
            setNick->GetComponent<RectTransform>()->SetAnchoredPosition({150, 0});
            if (Label* l = setNick->gameObject()->GetComponentInChildren<Label>(true)) {
                l->fontSize = Theme::kTextSmall;
                // Its text reads like the nickname popup's title in Korean only: bound by its own term.
                LocalizedText::Bind(*l, "popup_settings_setnickname");
            }
            popup->Button_NickName = setNick;

            Button* terms =
                UiFactory::CreateTextButton(c, "Button_Terms", T("popup_settings_terms"), {260, 88},
                                            Palette::panelLight, call(&SettingsPopup::GoTermsLink));
            terms->GetComponent<RectTransform>()->SetAnchoredPosition({-140, 270});
            Button* privacy =
                UiFactory::CreateTextButton(c, "Button_Privacy", T("popup_settings_privacy"), {260, 88},
                                            Palette::panelLight, call(&SettingsPopup::GoPrivacyLink));
            privacy->GetComponent<RectTransform>()->SetAnchoredPosition({140, 270});
            for (Button* b : {terms, privacy})
                if (Label* l = b->gameObject()->GetComponentInChildren<Label>(true))
                    l->fontSize = Theme::kTextSmall;
            popup->Label_Version = HubUi::Text(c, "Label_Version", "", Theme::kTextCaption, {0, 380},
                                               {400, 40}, Palette::textMuted, FontWeight::Regular);
            card->transform().SetLocalScale({0.85f, 0.85f, 1});
            Tweens::Scale(card->transform(), 1.0f, 0.18f).SetEase(Ease::OutBack);
        }};
}
