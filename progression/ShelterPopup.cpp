/*
 * Runs the shelter's card game from the bet to the payout. DoFlip has ShelterRule start the flip
 * and keeps the symbols it returns, ShelterFlipRoutine deals and turns cards for them, and
 * SettleFlip pays; the animation has no say in the result. flipPending_ links the three: it is
 * true from the paid bet to the settlement, keeps a second flip from starting and lets OnDisable
 * settle early without a second payout. Build makes the screen and connects its buttons to these
 * methods.
 */
#include "progression/ShelterPopup.h"

#include "common/EmotionBalloon.h"
#include "common/HubUi.h"
#include "core/BigIntConverter.h"
#include "core/DesignData.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Random.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/CampUi.h"
#include "progression/CardSlot.h"
#include "progression/ProgressionUi.h"
#include "progression/ShelterInfoPopup.h"
#include "rules/ShelterRule.h"

using namespace engine;
using UI = CampUi;

void ShelterPopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
}

void ShelterPopup::ShowHubParts(bool popupShown) {
    UI::ShowHubParts(mainScene.Get(), popupShown, true);
}

void ShelterPopup::PlayFX(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX(name);
}

// Each showing starts afresh: the result reads "-" and the bet returns to the base bet, so a
// raised bet is not kept between visits.
void ShelterPopup::OnEnable() {
    ShowHubParts(true);
    ShelterBetInitialize();
}

// Leaving the screen mid-flip settles the flip at once: the bet was paid, so the win is paid too, and the
// record is saved; the automatic mode ends and the buttons are free again for the next visit.
void ShelterPopup::OnDisable() {
    // The routine is stopped first; left running, it could turn cards or start the next automatic
    // flip after the settlement below.
    if (flipRoutine_) StopRoutine(flipRoutine_);
    flipRoutine_ = {};
    isAutoFlip = false;
    UI::Show(Image_ToggleOn, false);
    // This stands before the unload check, so a paid flip is settled even when the scene is going
    // away, as long as the user data is still there. What follows the check only concerns the
    // screen.
    SettleFlip(false);
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    // The explanation goes with the screen it explains (the back key closes the shelter beneath it).
    if (GameObject* info = infoPopup_.Get()) info->SetActive(false);
    // Hiding the explanation runs its own OnDisable, which shows the decoration again and destroys
    // it, so the Ref is dropped.
    infoPopup_ = {};
    UI::Show(Button_CancelAutoFlip, false);
    SetShelterButtonsInteractable(true);
    ShowHubParts(false);
}

void ShelterPopup::ShelterBetInitialize() {
    UI::SetText(Label_ResultGold, "-");
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    // With user data or tables missing the bet is 0, and DoFlip does not start a flip in that
    // state either.
    shelterBaseBet = user && tables ? ShelterRule::BaseBet(*user, *tables) : 0;
    shelterBet = shelterBaseBet;
    SetBetData();
}

void ShelterPopup::SetBetData() {
    UI::SetText(Label_BetGold, BigIntConverter::BigIntToString(shelterBet));
}

void ShelterPopup::BetUp() {
    // The new bet comes from the current and the base bet; the user's gold is not passed in. A
    // refusal comes later, from StartFlip.
    shelterBet = ShelterRule::BetUp(shelterBet, shelterBaseBet);
    SetBetData();
}

void ShelterPopup::BetDown() {
    shelterBet = ShelterRule::BetDown(shelterBet, shelterBaseBet);
    SetBetData();
}

// Button_CancelAutoFlip is left out because it must work while the others are locked. Button_Close
// is included, so during a flip the screen is left by other ways, such as the back key, and
// OnDisable has to cope with that.
void ShelterPopup::SetShelterButtonsInteractable(bool on) {
    for (const Ref<Button>* b :
         {&Button_Flip, &Button_BetUp, &Button_BetDown, &Button_Close, &Button_AutoFlip})
        UI::Interactable(*b, on);
}

// This only sets the mode: the first flip still needs a press of Button_Flip, and
// ShelterFlipRoutine reads the flag after each settlement. The button is locked during a flip, so
// a running chain is ended by CancelAutoFlip.
void ShelterPopup::ToggleAutoFlip() {
    isAutoFlip = !isAutoFlip;
    UI::Show(Image_ToggleOn, isAutoFlip);
}

// The automatic mode ends; a flip under way finishes, and the pause before the next one ends the chain.
void ShelterPopup::CancelAutoFlip() {
    isAutoFlip = false;
    UI::Show(Image_ToggleOn, false);
    // The other buttons stay locked here; the routine unlocks them when it reaches its end.
    UI::Show(Button_CancelAutoFlip, false);
}

// Both the flip button and the end of ShelterFlipRoutine come here. Whatever can turn the flip
// down is tested before flipPending_ is set, so a refused flip leaves nothing to settle.
void ShelterPopup::DoFlip() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    MainScene* hub = mainScene.Get();
    if (!user || !tables || flipPending_) return;
    // The symbols are fixed from here on, before a card is seen, which is why a flip can be
    // settled at any moment afterwards.
    ShelterRule::Flip flip = ShelterRule::StartFlip(*user, *tables, shelterBet, Random::Global());
    if (!flip.ok()) {
        if (hub) hub->ShowSplashMessage_Outgame_Large(UI::Tr(flip.refusal));
        // The refusal may meet a call from the routine, which leaves right after it with the
        // buttons still locked. The mode has to end and the buttons be unlocked here, or the
        // screen would stay stuck.
        isAutoFlip = false;
        UI::Show(Image_ToggleOn, false);
        UI::Show(Button_CancelAutoFlip, false);
        SetShelterButtonsInteractable(true);
        return;
    }
    flipPending_ = true;
    // The payout goes by this copy of the paid amount, whatever becomes of shelterBet before the
    // settlement.
    pendingBet_ = shelterBet;
    resultCardIndex = flip.symbols;
    SetShelterButtonsInteractable(false);
    SetBetData();
    if (isAutoFlip) UI::Show(Button_CancelAutoFlip, true);
    UI::SetText(Label_ResultGold, "-");
    ClearEmotion();
    // The last deal's cards are let go now, so a settlement before the new ones are dealt finds no
    // old card to turn.
    for (auto& card : PlayCardObject) card = nullptr;
    flipRoutine_ = StartRoutine(ShelterFlipRoutine());
}

// One flip in time: 0.3 s with an empty table, three cards dealt 0.05 s apart, a pause of 0.7 s,
// then the turns 0.3 s apart. The last card turns after about 0.3 + 0.15 + 0.7 + 0.6 = 1.75 s.
// Each wait is a point where OnDisable can stop the routine.
Routine ShelterPopup::ShelterFlipRoutine() {
    if (GameObject* list = CardList.Get()) DestroyChildren(list);
    co_await WaitSeconds(0.3);
    for (int i = 0; i < 3; ++i) {
        PlayFX("ShelterCard");
        if (GameObject* list = CardList.Get())
            if (GameObject* card = Instantiate(CardSlot, &list->transform()))
                if (auto* slot = card->GetComponent<::CardSlot>()) {
                    // The card gets its symbol when dealt, not when turned, so SettleFlip can turn
                    // it at once if the flip is cut short.
                    slot->symbolIndex = resultCardIndex[static_cast<size_t>(i)];
                    PlayCardObject[static_cast<size_t>(i)] = slot;
                }
        co_await WaitSeconds(0.05);
    }
    co_await WaitSeconds(0.7);
    for (int i = 0; i < 3; ++i) {
        // Waits lie between dealing and turning, so the Ref is read again and a card that is gone
        // is skipped.
        if (::CardSlot* card = PlayCardObject[static_cast<size_t>(i)].Get()) {
            card->CardFlip();
            PlayFX("ShelterCard");
        }
        // No wait follows the third card, so the settlement comes together with its turn.
        if (i < 2) co_await WaitSeconds(0.3);
    }
    SettleFlip(true);
    co_await WaitSeconds(0);
    if (isAutoFlip) {
        co_await WaitSeconds(1.0);
        // A cancel during the pause stops the chain before the next bet is paid.
        if (isAutoFlip) {
            UI::Show(Button_CancelAutoFlip, true);
            // The handle is cleared before DoFlip, which stores the next routine's handle in the
            // same field. Clearing it afterwards would lose that handle, and OnDisable could no
            // longer stop the new flip. For the same reason the routine returns at once and skips
            // the lines below, which would also unlock the buttons.
            flipRoutine_ = {};
            DoFlip();
            co_return;
        }
    }
    // Reached when the automatic mode was off after the settlement or was cancelled during the
    // pause.
    SetShelterButtonsInteractable(true);
    UI::Show(Button_CancelAutoFlip, false);
    flipRoutine_ = {};
}

// Called by the routine after the last turn and by OnDisable when the flip is cut short. The flag
// is cleared before the payout, so whichever comes second finds nothing to pay. False means that
// no flip was pending or the user data is gone.
bool ShelterPopup::SettleFlip(bool showEffects) {
    if (!flipPending_) return false;
    flipPending_ = false;
    UserData* user = userData.Get();
    if (!user) return false;
    ShelterRule::Payout pay = ShelterRule::Settle(*user, resultCardIndex, pendingBet_);
    // pay.changed comes from Settle, so the update has to follow it.
    user->UpdateServerData(pay.changed);
    // The cards still face down show their faces when the flip is cut short.
    for (auto& ref : PlayCardObject)
        if (::CardSlot* card = ref.Get())
            if (!card->IsFlipped()) card->CardFlip();
    // OnDisable passes false: the balloon, the sound and the coins are left out, while the payout
    // and the result text are not.
    if (showEffects) ShowPlayerEmotionInShelter(1, "", pay.emotion);
    if (pay.win <= 0) {
        UI::SetText(Label_ResultGold, "-");
    } else {
        UI::SetText(Label_ResultGold, "+" + BigIntConverter::BigIntToString(pay.win));
        if (showEffects) {
            PlayFX("ShelterWin");
            // The coins rise from the win.
            if (GoldGetShow && Label_ResultGold)
                if (GameObject* fx = Instantiate(GoldGetShow, &Label_ResultGold->transform()))
                    Destroy(fx, 1.0f);
        }
    }
    // The rechecks come after the payout, so they run against the settled record; during an unload
    // they are skipped.
    if (!Engine::Current().IsUnloading()) HubHooks::Rechecks();
    return true;
}

void ShelterPopup::ShowPlayerEmotionInShelter(int mode, const std::string& text,
                                              const std::string& emotionType) {
    MainScene* hub = mainScene.Get();
    GameObject* place = EmotionPos.Get();
    // These checks come before ClearEmotion, so a call that cannot show a new balloon leaves the
    // old one standing.
    if (!hub || !place || !hub->EmotionBalloon) return;
    ClearEmotion();
    GameObject* go = Instantiate(hub->EmotionBalloon, &place->transform());
    auto* balloon = go ? go->GetComponent<EmotionBalloon>() : nullptr;
    if (!balloon) return;
    go->transform().SetLocalPosition({0, 0, 0});
    // Modes 0 and 1 each show one half of the balloon; another value would hide both.
    UI::Show(balloon->Talk, mode == 0);
    UI::Show(balloon->Emotion, mode == 1);
    if (mode == 0) UI::SetText(balloon->Label_Talk, text);
    if (mode == 1) balloon->emotionType = emotionType;
}

// The last result's balloon leaves when the next deal begins.
void ShelterPopup::ClearEmotion() {
    if (GameObject* place = EmotionPos.Get()) DestroyChildren(place);
}

void ShelterPopup::ShowShelterInfoPopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !ShelterInfoPopup) return;
    // Opened without topLevel, so it is not registered with the back key; infoPopup_ is how
    // OnDisable finds it and closes it with the shelter.
    GameObject* obj = ProgressionUi::Open(ShelterInfoPopup, hub->Canvas.Get(), false);
    // The leading colons name the class; inside ShelterPopup the bare name is the Template member.
    // CardSlot is written the same way.
    auto* info = obj ? obj->GetComponent<::ShelterInfoPopup>() : nullptr;
    if (!info) return;
    // The popup must know the decoration, since its OnDisable is what shows it again. The early
    // return above leaves the decoration visible when there is no popup to do that.
    info->decoration = decoration;
    UI::Show(decoration, false);
    infoPopup_ = obj;
}

// Without a canvas nothing is built and null comes back, so a caller must be ready for that.
ShelterPopup* ShelterPopup::Build(MainScene& hub) {
    if (!hub.Canvas) return nullptr;
    UI::Frame f = UI::Screen(&hub.Canvas->transform(), "ShelterPopup", "menu_shelter", {680, 1000}, 60);
    auto* popup = f.root->AddComponent<ShelterPopup>();
    Transform* p = f.panel;
    Ref<ShelterPopup> self(popup);
    // Turns a method into a button handler. The handler carries its own copy of the Ref and reads
    // it at the press, so it does nothing once the popup is gone.
    auto call = [self](void (ShelterPopup::*fn)()) {
        return [self, fn] {
            if (ShelterPopup* s = self.Get()) (s->*fn)();
        };
    };
    // The frame's close button is kept so that it can be locked with the others during a flip.
    popup->Button_Close = f.close;

    // The decoration: coins and junk around the pile of cards.
    RectTransform* deco = UiFactory::CreateRect(p, "Decoration", {640, 90}, {0, -360});
    const struct {
        const char* name;
        HubUi::Icon icon;
        float size, x;
    } pieces[] = {{"Coin", HubUi::Icon::Gold, 56, -150},
                  {"Junk", HubUi::Icon::Stone, 48, -70},
                  {"Coin", HubUi::Icon::Gold, 64, 0},
                  {"Junk", HubUi::Icon::Stone, 48, 70},
                  {"Coin", HubUi::Icon::Gold, 56, 150}};
    // The x values count from the middle of the strip. The outer coins, 56 wide at -150 and 150,
    // end 178 from it, which keeps them clear of the info button, whose right edge is at -270 + 44
    // = -226.
    for (const auto& piece : pieces)
        HubUi::MakeIcon(&deco->transform(), piece.name, piece.icon, piece.size, {piece.x, 0})->raycastTarget =
            false;
    popup->decoration = deco->gameObject();
    // This button is kept in no field, so locking the others does not reach it and the explanation
    // can be opened during a flip.
    Button* info = UiFactory::CreateTextButton(p, "Button_Info", "?", {88, 88}, Palette::panelLight,
                                               call(&ShelterPopup::ShowShelterInfoPopup));
    info->GetComponent<RectTransform>()->SetAnchoredPosition({-270, -360});
    popup->ShelterInfoPopup = ::ShelterInfoPopup::Template();

    // The player's balloon shows the result over the cards.
    RectTransform* emotion = UiFactory::CreateRect(p, "EmotionPos", {300, 110}, {0, -270});
    popup->EmotionPos = emotion->gameObject();

    RectTransform* cards = UiFactory::CreateRect(p, "CardList", {620, 270}, {0, -80});
    auto* row = cards->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = Alignment::MiddleCenter;
    popup->CardList = cards->gameObject();
    popup->CardSlot = CardSlot::Template();

    LocalizedText::Bind(
        HubUi::Text(p, "Caption_Result", "", Theme::kTextBody, {-150, 100}, {260, 50}, Palette::textMuted),
        "popup_shelter_result");
    popup->Label_ResultGold = HubUi::Text(p, "Label_ResultGold", "-", Theme::kTextTitle, {-150, 150},
                                          {260, 60}, Palette::gold, FontWeight::ExtraBold);
    LocalizedText::Bind(
        HubUi::Text(p, "Caption_Bet", "", Theme::kTextBody, {150, 100}, {260, 50}, Palette::textMuted),
        "popup_shelter_bet");
    HubUi::MakeIcon(p, "Icon_Bet", HubUi::Icon::Gold, 40, {80, 150});
    popup->Label_BetGold = HubUi::Text(p, "Label_BetGold", "", Theme::kTextTitle, {170, 150}, {160, 60},
                                       Palette::text, FontWeight::ExtraBold);
    popup->Button_BetDown = UiFactory::CreateTextButton(p, "Button_BetDown", "-", {96, 96},
                                                        Palette::panelLight, call(&ShelterPopup::BetDown));
    // The two buttons stand 110 to either side of x 150, the centre of the bet's caption; a change
    // to one position needs the same shift in the other.
    popup->Button_BetDown->GetComponent<RectTransform>()->SetAnchoredPosition({40, 240});
    popup->Button_BetUp = UiFactory::CreateTextButton(p, "Button_BetUp", "+", {96, 96}, Palette::panelLight,
                                                      call(&ShelterPopup::BetUp));
    popup->Button_BetUp->GetComponent<RectTransform>()->SetAnchoredPosition({260, 240});

    popup->Button_AutoFlip = LocalizedText::Bind(
        UiFactory::CreateTextButton(p, "Button_AutoFlip", "", {200, 96}, Palette::panelLight,
                                    call(&ShelterPopup::ToggleAutoFlip)),
        "popup_shelter_auto");
    popup->Button_AutoFlip->GetComponent<RectTransform>()->SetAnchoredPosition({-150, 240});
    Image* on = UiFactory::CreateImage(&popup->Button_AutoFlip->transform(), "Image_ToggleOn", {28, 28},
                                       Palette::confirm, MakeShapeSprite("Dot", SpriteShape::Circle));
    // Negative y is up, so the dot sits in the top right corner of the 200 by 96 button: it ends
    // at x 92 of 100 and y -44 of -48.
    on->rectTransform()->SetAnchoredPosition({78, -30});
    on->gameObject()->SetActive(false);
    popup->Image_ToggleOn = on->gameObject();

    popup->Button_Flip =
        LocalizedText::Bind(UiFactory::CreateTextButton(p, "Button_Flip", "", {420, 110}, Palette::gold,
                                                        call(&ShelterPopup::DoFlip)),
                            "popup_shelter_flip");
    popup->Button_Flip->GetComponent<RectTransform>()->SetAnchoredPosition({0, 380});
    if (Label* l = popup->Button_Flip->gameObject()->GetComponentInChildren<Label>(true)) {
        l->color = Palette::textDark;
        l->fontSize = Theme::kTextTitle;
    }
    popup->Button_CancelAutoFlip =
        LocalizedText::Bind(UiFactory::CreateTextButton(p, "Button_CancelAutoFlip", "", {420, 110},
                                                        Palette::danger, call(&ShelterPopup::CancelAutoFlip)),
                            "popup_shelter_stopauto");
    // Same size and place as Button_Flip, so the stop button stands where the locked flip button
    // is. It starts hidden, and DoFlip shows it in the automatic mode.
    popup->Button_CancelAutoFlip->GetComponent<RectTransform>()->SetAnchoredPosition({0, 380});
    popup->Button_CancelAutoFlip->gameObject()->SetActive(false);

    popup->GoldGetShow =
        Template{"GoldGetShow", [](GameObject& root) {
                     root.AddComponent<RectTransform>()->sizeDelta = {80, 80};
                     Image* coin = HubUi::MakeIcon(&root.transform(), "Coin", HubUi::Icon::Gold, 64, {0, 0});
                     // SettleFlip puts this object under Label_ResultGold, so both positions are
                     // relative to that label: the coin starts 110 to its left and rises 70. The
                     // move takes 1 second, the delay after which SettleFlip destroys the object,
                     // so the two times must change together.
                     root.transform().SetLocalPosition({-110, 0, 0});
                     Tweens::LocalMove(root.transform(), {-110, -70, 0}, 1.0f);
                     (void)coin;
                 }};
    // The hub gets the root object, while the component goes back to the caller.
    hub.ShelterPopup = f.root;
    return popup;
}
