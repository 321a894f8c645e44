/*
 * Builds a small card that lists the languages with a note below, and removes it as soon as it is
 * hidden. The template's function furnishes the object, the button hides it, and hiding triggers
 * OnDisable, which destroys it.
 */
#include "hub/LanguagePopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void LanguagePopup::OnDisable() {
    // OnDisable also runs while the scene is unloading or the object is already being destroyed.
    // In both cases it is on its way out, and a second Destroy must not be asked for.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template LanguagePopup::Template() {
    // The type needs its namespace here: inside the class the plain name means this static method.
    return engine::Template{
        "LanguagePopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            root.AddComponent<LanguagePopup>();
            PopupCard popupCard = PopupCard::On(root, {560, 460});
            Transform* c = popupCard.panel();
            popupCard.Title("popup_settings_language", Theme::kTextTitle, {0, -170}, {400, 70});
            LocalizedText::Bind(HubUi::Text(c, "Label_Korean", "", Theme::kTextLarge, {0, -70}, {400, 60},
                                            Palette::gold, FontWeight::ExtraBold),
                                "word_language_ko");
            LocalizedText::Bind(HubUi::Text(c, "Label_English", "", Theme::kTextLarge, {0, 0}, {400, 60},
                                            Palette::gold, FontWeight::ExtraBold),
                                "word_language_en");
            LocalizedText::Bind(HubUi::Text(c, "Label_Description", "", Theme::kTextBody, {0, 90}, {480, 90},
                                            Palette::textMuted, FontWeight::Regular),
                                "popup_language_desc");
            // The button just hides the card; the destruction follows from OnDisable, so any other
            // way of hiding it ends the same.
            Button* ok = UiFactory::CreateTextButton(c, "Button_Close", "OK", {220, 88}, Palette::confirm,
                                                     popupCard.hide);
            ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 180});
            popupCard.ScaleIn();
        }};
}
