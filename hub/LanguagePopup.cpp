#include "hub/LanguagePopup.h"

#include "common/HubUi.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void LanguagePopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template LanguagePopup::Template() {
    return engine::Template{
        "LanguagePopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            root.AddComponent<LanguagePopup>();
            HubUi::PopupCard popupCard = HubUi::DismissableCard(root, {560, 460});
            Image* card = popupCard.card;
            auto hide = popupCard.hide;
            Transform* c = &card->transform();
            LocalizedText::Bind(HubUi::Text(c, "Label_Title", "", Theme::kTextTitle, {0, -170}, {400, 70},
                                            Palette::text, FontWeight::ExtraBold),
                                "popup_settings_language");
            LocalizedText::Bind(HubUi::Text(c, "Label_Korean", "", Theme::kTextLarge, {0, -70}, {400, 60},
                                            Palette::gold, FontWeight::ExtraBold),
                                "word_language_ko");
            LocalizedText::Bind(HubUi::Text(c, "Label_English", "", Theme::kTextLarge, {0, 0}, {400, 60},
                                            Palette::gold, FontWeight::ExtraBold),
                                "word_language_en");
            LocalizedText::Bind(HubUi::Text(c, "Label_Description", "", Theme::kTextBody, {0, 90}, {480, 90},
                                            Palette::textMuted, FontWeight::Regular),
                                "popup_language_desc");
            Button* ok =
                UiFactory::CreateTextButton(c, "Button_Close", "OK", {220, 88}, Palette::confirm, hide);
            ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 180});
            card->transform().SetLocalScale({0.85f, 0.85f, 1});
            Tweens::Scale(card->transform(), 1.0f, 0.18f).SetEase(Ease::OutBack);
        }};
}
