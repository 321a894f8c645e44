/*
 * Holds the level block and the registration step that the book screens build on. A derived screen
 * calls `BuildFrame` from its template to create the labels and gauge, then `BookLevelInfoUpdate`
 * to fill them. Which book is meant comes from the virtual `book()`, passed to `BookRule` for both
 * progress and registration. `Awake` must have run before either is used, since it fetches the
 * player record, the tables and the hub.
 */
#include "progression/BookScreen.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "progression/BookEntryPopup.h"
#include "progression/BookLevelUpPopup.h"

using namespace engine;

void BookScreen::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
}

// A screen is not reused: it refreshes the book hub's lines first and is then destroyed. A derived
// class that overrides this must call it, or the hub keeps its old numbers and the hidden screen
// stays behind.
void BookScreen::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    if (MainScene* hub = mainScene.Get())
        if (GameObject* entry = hub->BookEntryPopup.Get())
            if (auto* e = entry->GetComponent<BookEntryPopup>()) e->BookEntryDataUpdate();
    Destroy(gameObject());
}

void BookScreen::BookLevelInfoUpdate() {
    UserData* user = userData.Get();
    if (!user || !tables) return;
    std::optional<BookRule::Progress> p = BookRule::ProgressOf(*user, *tables, book());
    if (!p) return;
    if (Label_BookLevel) Label_BookLevel->SetText(std::to_string(p->level));
    // Without a `required` value the book is at its top level and the text says so. The gauge is
    // set in both cases, from the fill that `BookRule` worked out.
    if (!p->required)
        LocalizedText::Bind(Label_BookExp, "word_max");
    else if (Label_BookExp)
        Label_BookExp->SetText(Format("{0}/{1}", p->exp, *p->required));
    if (BookLevelExpSlider) BookLevelExpSlider->SetFillAmount(p->fill);
    if (Label_BookEffect)
        LocalizedText::Bind(Label_BookEffect, "popup_book_bookeffectvalue",
                            LocalizedText::Formatted(p->effect));
}

bool BookScreen::RegisterToBook(int index) {
    UserData* user = userData.Get();
    MainScene* hub = mainScene.Get();
    if (!user || !tables) return false;
    BookRule::Registration reg = BookRule::Register(*user, *tables, book(), index, registerGemReward);
    // The refusal is tested before anything is shown, saved or reported, so callers can simply
    // stop on false.
    if (!reg) return false;
    bookLevelUpPending = reg.levelUp;
    if (hub) {
        RewardEntry gems;
        gems.kind = RewardEntry::Kind::Gem;
        gems.count = std::to_string(reg.gems);
        RewardNotice::ShowSmall(*hub, BookRule::NoticeTerm(book()), {gems});
    }
    // Saving does not depend on the hub: without one the notices are skipped, but the changed data
    // and the gem report still go out.
    user->UpdateServerData(reg.changed);
    if (bookLevelUpPending && hub && hub->BookLevelUpPopup && hub->Canvas) {
        GameObject* go = Instantiate(hub->BookLevelUpPopup, &hub->Canvas->transform());
        // The popup has no level or picture of its own, so it is filled as soon as it exists, with
        // the level and effect this registration returned.
        if (auto* popup = go ? go->GetComponent<::BookLevelUpPopup>() : nullptr)
            popup->Fill(book(), reg.level, reg.effect);
        bookLevelUpPending = false;
    }
    AnalyticsManager::ReportGemGet(reg.gems);
    return true;
}

// Stores the level block's widgets in `screen` and leaves their texts empty. The returned panel is
// the parent for whatever the derived screen adds, in coordinates relative to it.
Transform* BookScreen::BuildFrame(GameObject& root, BookScreen& screen, const std::string& titleTerm) {
    root.AddComponent<RectTransform>()->Stretch();
    PopupCard card = PopupCard::On(root, {690, 1150}, PopupCard::Backdrop::Blocks);
    card.At({0, 50});
    Transform* p = card.panel();
    card.Title(titleTerm, Theme::kTextTitle, {0, -515}, {440, 64});
    card.Close({286, -515});

    // The level block: a badge with the level, the gauge with the progress, the effect under it.
    Image* badge = UiFactory::CreateImage(p, "LevelBadge", {110, 110}, Palette::gold,
                                          MakeShapeSprite("Badge", SpriteShape::Circle));
    badge->rectTransform()->SetAnchoredPosition({-250, -395});
    badge->raycastTarget = false;
    HubUi::Text(&badge->transform(), "Caption", "Lv", Theme::kTextCaption, {0, -30}, {80, 30},
                Palette::textDark);
    screen.Label_BookLevel = HubUi::Text(&badge->transform(), "Label_BookLevel", "", Theme::kTextTitle,
                                         {0, 10}, {100, 60}, Palette::textDark, FontWeight::ExtraBold);
    Image* back = UiFactory::CreateImage(p, "BookLevelExpBack", {450, 34}, Palette::gaugeBack,
                                         UiFactory::RoundedSprite({450, 34}, 17));
    back->rectTransform()->SetAnchoredPosition({70, -420});
    back->raycastTarget = false;
    // The fill has the same size as its background, so the fill amount is the share of the whole
    // width: 0.5 covers 225 of 450.
    Image* fill = UiFactory::CreateImage(&back->transform(), "BookLevelExpSlider", {450, 34},
                                         Palette::confirm, UiFactory::RoundedSprite({450, 34}, 17));
    fill->fillMethod = FillMethod::Horizontal;
    fill->raycastTarget = false;
    screen.BookLevelExpSlider = fill;
    screen.Label_BookExp =
        HubUi::Text(&back->transform(), "Label_BookExp", "", Theme::kTextSmall, {0, 0}, {440, 34});
    screen.Label_BookEffect = HubUi::Text(p, "Label_BookEffect", "", Theme::kTextBody, {70, -370}, {450, 44},
                                          Palette::gold, FontWeight::Bold);
    card.ScaleIn(0.9f);
    return p;
}
