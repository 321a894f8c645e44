/*
 * Checks a typed nickname, has the server create it and spreads the accepted name through the
 * game. NamingConfirm runs the local checks and the duplicate check, then queues the creation; the
 * answer comes back through OnNickNameCreated, or goes straight to ApplyAcceptedNickname if the
 * popup has gone. The flag creating_ spans the time between queueing and answer, so one popup has
 * at most one creation under way.
 */
#include "services/screens/NickNamePopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Log.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"
#include "services/BackEndManager.h"
#include "services/screens/NameInputField.h"

using namespace engine;

// Compares bytes, not characters, so each byte of a multi-byte UTF-8 letter falls outside the
// three ranges: "Kim7" passes, while "Kim 7" and "é" do not.
bool NickNamePopup::IsValidNickName(const std::string& name) {
    for (char c : name) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!ok) return false;
    }
    return true;
}

void NickNamePopup::Splash(const std::string& term) {
    if (MainScene* hub = MainScene::Instance())
        hub->ShowSplashMessage_Outgame_Large(LocManager::Instance()->Translate(term));
}

void NickNamePopup::NamingConfirm() {
    // A second confirm before the answer would queue another creation.
    if (creating_) return;
    const std::string name = NameInput ? NameInput->text : "";
    // Tested first so that a wrong character gets its own message; the refusals further down share
    // a general one.
    if (!IsValidNickName(name)) {
        Splash("popup_nickname_invalidlang");
        return;
    }
    BackEndManager* server = BackEndManager::Instance();
    // The guest name would leave the player without a nickname; the empty one names nobody.
    if (name.empty() || !server || name == server->defaultNickName || !platform::Platform::HasCurrent()) {
        Splash("popup_nickname_bad");
        return;
    }
    platform::BackendClient& backend = platform::Platform::Current().backend();
    // The answer is used right here, before anything is queued, so a failed check ends the attempt
    // with creating_ still false.
    platform::BackendResult check = backend.CheckNicknameDuplication(name);
    if (!check.IsSuccess()) {
        Log::Info("Nickname refused by the check: " + check.ToString());
        Splash("popup_nickname_bad");
        return;
    }
    // Set before the call, so that the answer's handler is what clears it, however soon it runs.
    creating_ = true;
    // The answer can arrive after the popup was closed, so the handler holds a Ref and asks it
    // again instead of keeping a plain pointer.
    Ref<NickNamePopup> self(this);
    backend.CreateNicknameQueued(name, [self, name](const platform::BackendResult& result) {
        // With the popup gone, an accepted name must still be applied, since the server already
        // has it; a refusal then has nobody to tell and is dropped.
        if (NickNamePopup* popup = self.Get())
            popup->OnNickNameCreated(name, result);
        else if (result.IsSuccess())
            ApplyAcceptedNickname(name);
    });
}

void NickNamePopup::OnNickNameCreated(const std::string& name, const platform::BackendResult& result) {
    // Cleared before the result is looked at, so that after a refusal the player can confirm
    // again.
    creating_ = false;
    if (!result.IsSuccess()) {
        Log::Info("Nickname not created: " + result.ToString());
        Splash("popup_nickname_bad");
        return;
    }
    Splash("popup_nickname_complete");
    ApplyAcceptedNickname(name);
    Destroy(gameObject());
}

// Static, because it also runs when no popup is left; it therefore uses only the name and the
// global objects.
void NickNamePopup::ApplyAcceptedNickname(const std::string& name) {
    BackEndManager* server = BackEndManager::Instance();
    if (server) server->nickName = name;
    if (UserData* user = UserData::Instance()) {
        user->nickName = name;
        // Names the one field that changed; the record must already hold the new name at this
        // point.
        user->UpdateServerData({"nickName"});
    }
    HubHooks::Rechecks();
    // Comes after the name is stored on both objects. The call returns without sending when there
    // is no platform or player record.
    if (server) server->UpdateRankingData_MaxStage();
}

Template NickNamePopup::Template() {
    return engine::Template{
        "NickNamePopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<NickNamePopup>();
            PopupCard popupCard = PopupCard::On(root, {600, 460});
            Transform* c = popupCard.panel();
            popupCard.Title("popup_nickname_title", Theme::kTextLarge, {0, -180}, {460, 60});
            popupCard.Close({242, -182});
            LocalizedText::Bind(HubUi::Text(c, "Label_Rule", "", Theme::kTextBody, {0, -100}, {520, 60},
                                            Palette::textMuted, FontWeight::Regular),
                                "popup_nickname_rule");
            Image* box = UiFactory::CreateImage(c, "NameInput", {480, 90}, Palette::backgroundDeep,
                                                UiFactory::RoundedSprite({480, 90}, 16));
            box->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
            auto* input = box->gameObject()->AddComponent<NameInputField>();
            input->hintTerm = "popup_nickname_hint";
            input->Label_Text = HubUi::Text(&box->transform(), "Label_Text", "", Theme::kTextTitle, {0, 0},
                                            {440, 80}, Palette::text, FontWeight::Bold);
            // Typed characters are to appear as they are, not be read as markup.
            input->Label_Text->richText = false;
            input->Label_Text->wrap = false;
            input->Label_Text->overflow = Label::Overflow::Shrink;
            Ref<NameInputField> inputRef(input);
            box->gameObject()->AddComponent<Button>()->onClick.AddListener([inputRef] {
                if (NameInputField* f = inputRef.Get()) f->Focus();
            });
            // Update does nothing until the field is focused, so the hint has to be drawn once
            // here, after hintTerm and Label_Text are set.
            input->Redraw();
            popup->NameInput = input;
            Ref<NickNamePopup> popupRef(popup);
            Button* confirm = LocalizedText::Bind(
                UiFactory::CreateTextButton(c, "Button_Confirm", "", {260, 90}, Palette::confirm,
                                            [popupRef] {
                                                if (NickNamePopup* p = popupRef.Get()) p->NamingConfirm();
                                            }),
                "word_confirm");
            confirm->GetComponent<RectTransform>()->SetAnchoredPosition({0, 140});
            popupCard.ScaleIn();
        }};
}
