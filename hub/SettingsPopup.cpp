/*
 * Runs the hub's settings card: Template builds the rows and ties their buttons to the component,
 * Start fills the labels, and the toggle methods change a stored value and then its label. The
 * device store is the one source for language, music and effects; the component holds no copy, so
 * FillLabels can run again and show the current state. The nickname takes another path: Update
 * polls it from BackEndManager.
 */
#include "hub/SettingsPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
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

// An empty address is logged and goes no further, so the device is not asked to open a blank page.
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

// Runs from Start and again after a language change, so it has to be repeatable. Missing "BGM" and
// "FX" entries read as 1, which shows both as on; a stored value other than 1 shows as off.
void SettingsPopup::FillLabels() {
    BackEndManager* server = BackEndManager::Instance();
    if (Label_Nickname) Label_Nickname->SetText(server ? server->nickName : "");
    std::string version = platform::Device::AppVersion();
    LocalizedText::Bind(Label_Version.Get(), "scene_loading_version",
                        [version](const std::string& text) { return Format(text, version); });
    LocalizedText::Bind(Label_Language.Get(),
                        StoredLanguage() == "en" ? "word_language_en" : "word_language_ko");
    LocalizedText::Bind(Label_BGM.Get(), DeviceStore::GetInt("BGM", 1) == 1 ? "word_on" : "word_off");
    LocalizedText::Bind(Label_FX.Get(), DeviceStore::GetInt("FX", 1) == 1 ? "word_on" : "word_off");
}

// Polls the nickname each frame, so a name chosen in the popup opened by ShowNickNamePopup appears
// without a callback. The button accepts presses while the name still equals the default one.
// Without a server manager the label and button keep their last state.
void SettingsPopup::Update() {
    BackEndManager* server = BackEndManager::Instance();
    if (!server) return;
    if (Label_Nickname) Label_Nickname->SetText(server->nickName);
    if (Button_NickName) Button_NickName->interactable = server->nickName == server->defaultNickName;
}

void SettingsPopup::OnDisable() {
    // Disabling can also come from the scene unloading or from this object's own destruction;
    // Destroy is not called again then.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

// The order matters: FillLabels reads the stored language for its own label, so the store must be
// written first, and SetLanguageChange comes before it so that the terms resolve in the new
// language. An unknown stored value counts as "ko", so the first press gives "en".
void SettingsPopup::LanguageToggleButton() {
    std::string next = StoredLanguage() == "ko" ? "en" : "ko";
    DeviceStore::SetString("Language", next);
    LocManager::Instance()->SetLanguageChange(next);
    // Every label of the popup reads in the new language at once.
    FillLabels();
}

// `on` is the state before the press, so the label takes the opposite word: a stored 1 becomes 0
// and shows "word_off". The store is written before SoundSettingUpdate because that call carries
// no value of its own.
void SettingsPopup::BGMToggleButton() {
    bool on = DeviceStore::GetInt("BGM", 1) == 1;
    DeviceStore::SetInt("BGM", on ? 0 : 1);
    LocalizedText::Bind(Label_BGM.Get(), on ? "word_off" : "word_on");
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSettingUpdate();
}

void SettingsPopup::FXToggleButton() {
    bool on = DeviceStore::GetInt("FX", 1) == 1;
    DeviceStore::SetInt("FX", on ? 0 : 1);
    LocalizedText::Bind(Label_FX.Get(), on ? "word_off" : "word_on");
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundSettingUpdate();
}

void SettingsPopup::ShowNickNamePopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->NickNamePopup || !hub->Canvas) return;
    // The parent is the hub's canvas and not this popup, so the new popup is not a child that goes
    // away when this one is destroyed.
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
Label* Row(Transform* panel, const char* name, const std::string& captionTerm, float y,
           std::function<void()> press, Button** buttonOut = nullptr) {
    Image* row = UiFactory::CreateImage(panel, name, {540, 104}, Palette::panelLight,
                                        UiFactory::RoundedSprite({540, 104}, 18));
    row->rectTransform()->SetAnchoredPosition({0, y});
    row->raycastTarget = false;
    LocalizedText::Bind(HubUi::Text(&row->transform(), "Caption", "", Theme::kTextBody, {-130, 0}, {250, 60},
                                    Palette::text, FontWeight::Bold, Alignment::MiddleLeft),
                        captionTerm);
    Button* b = UiFactory::CreateTextButton(&row->transform(), "Button", "", {220, 88}, Palette::panel,
                                            std::move(press));
    // Measured from the row's centre, the button covers 30 to 250 and the caption -255 to -5, both
    // inside the row's half width of 270.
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
            // Positions count from the card's centre with y growing downwards: the title at -395
            // is near the top edge at -450 and the version at 428 near the bottom edge at 450.
            PopupCard popupCard = PopupCard::On(root, {600, 900});
            Transform* c = popupCard.panel();
            popupCard.Title("menu_settings", Theme::kTextTitle, {0, -395}, {400, 70});
            popupCard.Close({242, -398});

            Ref<SettingsPopup> ref(popup);
            // Turns a member function into a press handler. It holds a Ref and looks the popup up
            // at press time, so a press after the popup is gone does nothing.
            auto call = [ref](void (SettingsPopup::*fn)()) {
                return [ref, fn] {
                    if (SettingsPopup* p = ref.Get()) (p->*fn)();
                };
            };
            popup->Label_Language = Row(c, "Row_Language", "popup_settings_language", -270,
                                        call(&SettingsPopup::LanguageToggleButton));
            Ref<MainScene> hub(MainScene::Instance());
            // This button belongs to the card and not to the language row. At x -40 and 88 wide it
            // ends at 4, left of the row's own button, which starts at 30.
            Button* info =
                UiFactory::CreateTextButton(c, "Button_LanguageInfo", "?", {88, 88}, Palette::panel, [hub] {
                    if (MainScene* h = hub.Get()) h->ShowLanguagePopup();
                });
            info->GetComponent<RectTransform>()->SetAnchoredPosition({-40, -270});
            popup->Label_BGM =
                Row(c, "Row_BGM", "popup_settings_bgm", -150, call(&SettingsPopup::BGMToggleButton));
            popup->Label_FX =
                Row(c, "Row_FX", "popup_settings_fx", -30, call(&SettingsPopup::FXToggleButton));

            // The nickname: the current one, and the button that opens the nickname popup.
            Image* nick = UiFactory::CreateImage(c, "Row_Nickname", {540, 150}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({540, 150}, 18));
            nick->rectTransform()->SetAnchoredPosition({0, 120});
            nick->raycastTarget = false;
            LocalizedText::Bind(
                HubUi::Text(&nick->transform(), "Caption", "", Theme::kTextSmall, {-130, -42}, {250, 40},
                            Palette::textMuted, FontWeight::Bold, Alignment::MiddleLeft),
                "popup_settings_nickname");
            popup->Label_Nickname =
                HubUi::Text(&nick->transform(), "Label_Nickname", "", Theme::kTextLarge, {-110, 18},
                            {290, 60}, Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            // A nickname is free text, so markup in it is shown as typed.
            popup->Label_Nickname->richText = false;
            Button* setNick = LocalizedText::Bind(
                UiFactory::CreateTextButton(&nick->transform(), "Button_NickName", "", {200, 88},
                                            Palette::confirm, call(&SettingsPopup::ShowNickNamePopup)),
                "popup_settings_setnickname");
            setNick->GetComponent<RectTransform>()->SetAnchoredPosition({150, 0});
            if (Label* l = setNick->gameObject()->GetComponentInChildren<Label>(true))
                l->fontSize = Theme::kTextSmall;
            popup->Button_NickName = setNick;

            Button* terms = LocalizedText::Bind(
                UiFactory::CreateTextButton(c, "Button_Terms", "", {260, 88}, Palette::panelLight,
                                            call(&SettingsPopup::GoTermsLink)),
                "popup_settings_terms");
            terms->GetComponent<RectTransform>()->SetAnchoredPosition({-140, 270});
            Button* privacy = LocalizedText::Bind(
                UiFactory::CreateTextButton(c, "Button_Privacy", "", {260, 88}, Palette::panelLight,
                                            call(&SettingsPopup::GoPrivacyLink)),
                "popup_settings_privacy");
            privacy->GetComponent<RectTransform>()->SetAnchoredPosition({140, 270});
            for (Button* b : {terms, privacy})
                if (Label* l = b->gameObject()->GetComponentInChildren<Label>(true))
                    l->fontSize = Theme::kTextSmall;
            // The way to the game's support.
            Button* support = LocalizedText::Bind(
                UiFactory::CreateTextButton(c, "Button_Cs", "", {540, 88}, Palette::panelLight,
                                            [hub] {
                                                if (MainScene* h = hub.Get()) h->ShowCsPopup();
                                            }),
                "popup_settings_cs");
            support->GetComponent<RectTransform>()->SetAnchoredPosition({0, 366});
            if (Label* l = support->gameObject()->GetComponentInChildren<Label>(true))
                l->fontSize = Theme::kTextSmall;
            popup->Label_Version = HubUi::Text(c, "Label_Version", "", Theme::kTextCaption, {0, 428},
                                               {400, 36}, Palette::textMuted, FontWeight::Regular);
            popupCard.ScaleIn();
        }};
}
