/*
 * Shows one book level-up and then removes itself. `BookScreen::RegisterToBook` instantiates it
 * and calls `Fill` straight after, which writes the level and effect and picks one of three
 * pictures stacked in the same place. Hiding the popup leads to `OnDisable`, where the player
 * stats are updated before the object is destroyed.
 */
#include "progression/BookLevelUpPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/Temp_PlayerStats.h"

using namespace engine;

// Each picture is set on or off by comparing its book with the given one, so a second call with
// another book also switches the old picture off.
void BookLevelUpPopup::Fill(BookRule::Book book, int level, float effect) {
    if (Label_BookLevel) Label_BookLevel->SetText(std::to_string(level));
    if (Label_BookEffectValue)
        LocalizedText::Bind(Label_BookEffectValue, "popup_book_bookeffectvalue",
                            LocalizedText::Formatted(effect));
    if (Image_Aritfact) Image_Aritfact->SetActive(book == BookRule::Book::Artifact);
    if (Image_Skill) Image_Skill->SetActive(book == BookRule::Book::Skill);
    if (Image_Tip) Image_Tip->SetActive(book == BookRule::Book::Tip);
}

void BookLevelUpPopup::OnDisable() {
    // When the object is already being destroyed or the scene unloads, the stats are not updated
    // and `Destroy` is not called a second time.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    if (Temp_PlayerStats* stats = Temp_PlayerStats::Instance()) stats->PlayerStatsUpdate();
    Destroy(gameObject());
}

Template BookLevelUpPopup::Template() {
    return engine::Template{
        "BookLevelUpPopup", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            auto* popup = root.AddComponent<BookLevelUpPopup>();
            PopupCard popupCard = PopupCard::On(root, {560, 560});
            Transform* p = popupCard.panel();
            popupCard.Title("popup_booklevelup_title", Theme::kTextTitle, {0, -220}, {480, 64},
                            Palette::gold);
            // The three pictures share one position and start hidden; until `Fill` runs, none of
            // them is visible.
            auto picture = [p](const char* name, SpriteShape shape, Color color) {
                Image* img = UiFactory::CreateImage(p, name, {150, 150}, color, MakeShapeSprite(name, shape));
                img->rectTransform()->SetAnchoredPosition({0, -80});
                img->raycastTarget = false;
                img->gameObject()->SetActive(false);
                return img->gameObject();
            };
            popup->Image_Aritfact = picture("Image_Aritfact", SpriteShape::Diamond, Palette::artifactShape);
            popup->Image_Skill = picture("Image_Skill", SpriteShape::Star, Palette::menuSkill);
            popup->Image_Tip = picture("Image_Tip", SpriteShape::RoundedRect, Palette::experience);
            HubUi::Text(p, "Caption_Level", "Lv.", Theme::kTextLarge, {-40, 40}, {80, 60},
                        Palette::textMuted);
            popup->Label_BookLevel =
                HubUi::Text(p, "Label_BookLevel", "", Theme::kTextHeadline, {30, 40}, {120, 70},
                            Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            popup->Label_BookEffectValue = HubUi::Text(p, "Label_BookEffectValue", "", Theme::kTextBody,
                                                       {0, 120}, {500, 50}, Palette::gold);
            // Confirm runs the card's own hide action, so the stats update and the destruction
            // stay in `OnDisable` and are not repeated here.
            LocalizedText::Bind(UiFactory::CreateTextButton(p, "Button_Confirm", "", {240, 96},
                                                            Palette::confirm, popupCard.hide),
                                "word_confirm")
                ->GetComponent<RectTransform>()
                ->SetAnchoredPosition({0, 210});
            // The small scale must be set before the tween starts, as it is the point the card
            // grows from: 0.8 to 1 in 0.2 seconds, with `OutBack` going slightly past full size
            // before it settles.
            popupCard.card->transform().SetLocalScale({0.8f, 0.8f, 1});
            Tweens::Scale(popupCard.card->transform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
        }};
}
