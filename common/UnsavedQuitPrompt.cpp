/*
 * Holds back a quit request while saves are at risk and lets the player decide. Create builds the
 * popup hidden and registers the prompt as the current one, which the static AskBeforeQuit then
 * consults. The answer flows back through the two buttons: one hides the popup, the other sets
 * quitConfirmed_ and requests the quit again.
 */
#include "common/UnsavedQuitPrompt.h"

#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "platform/Platform.h"

using namespace engine;

namespace {
// Over the save notices, under nothing but the platform's overlay.
constexpr int kPromptOrder = 20001;
// Set by Create and cleared by OnDestroy; while it is null, AskBeforeQuit lets the quit go ahead.
UnsavedQuitPrompt* current = nullptr;
}  // namespace

UnsavedQuitPrompt* UnsavedQuitPrompt::Current() {
    return current;
}

UnsavedQuitPrompt* UnsavedQuitPrompt::Create() {
    Canvas* c = UiFactory::CreateCanvas("UnsavedQuitPrompt", kPromptOrder);
    DontDestroyOnLoad(c->gameObject());
    auto* prompt = c->gameObject()->AddComponent<UnsavedQuitPrompt>();
    current = prompt;

    LocManager* loc = LocManager::Instance();
    // Without a LocManager the buttons and the message show their term keys. The texts are
    // translated once here and are not bound to later language changes.
    auto tr = [loc](const char* term) { return loc ? loc->Translate(term) : std::string(term); };
    GameObject* popup = GameObject::Create("Popup", &c->transform());
    popup->AddComponent<RectTransform>()->sizeDelta = {720, 1280};
    Image* panel = PopupCard::On(*popup, {620, 560}, PopupCard::Backdrop::Blocks).card;
    Label* message =
        UiFactory::CreateLabel(&panel->transform(), "Label_Message", tr("popup_quitunsaved"),
                               Theme::kTextBody, Palette::text, Alignment::MiddleCenter, {560, 300});
    message->GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    Button* keep = UiFactory::CreateTextButton(&panel->transform(), "Button_KeepPlaying",
                                               tr("popup_quitunsaved_keepplaying"), {400, 88});
    keep->GetComponent<RectTransform>()->SetAnchoredPosition({0, 110});
    Button* quit = UiFactory::CreateTextButton(&panel->transform(), "Button_Quit",
                                               tr("popup_quitunsaved_quit"), {400, 88}, Palette::danger);
    quit->GetComponent<RectTransform>()->SetAnchoredPosition({0, 215});
    popup->SetActive(false);
    prompt->Popup = popup;
    prompt->Button_Quit = quit;
    prompt->Button_KeepPlaying = keep;

    // The listeners hold a Ref and check it on each press instead of keeping a raw pointer to the
    // prompt.
    Ref<UnsavedQuitPrompt> self(prompt);
    keep->onClick.AddListener([self] {
        if (UnsavedQuitPrompt* p = self.Get())
            if (GameObject* o = p->Popup.Get()) o->SetActive(false);
    });
    quit->onClick.AddListener([self] {
        // The flag has to be set before the quit is requested, so that an AskBeforeQuit raised by
        // this request returns false instead of stopping it.
        if (UnsavedQuitPrompt* p = self.Get()) p->quitConfirmed_ = true;
        if (Engine::HasCurrent()) Application::Quit();
    });
    return prompt;
}

void UnsavedQuitPrompt::OnDestroy() {
    // Only the registered prompt clears the pointer, so destroying an older one leaves a newer
    // registration in place.
    if (current == this) current = nullptr;
}

bool UnsavedQuitPrompt::AskBeforeQuit() {
    UnsavedQuitPrompt* p = current;
    if (!p || p->quitConfirmed_ || !platform::Platform::HasCurrent()) return false;
    if (!platform::Platform::Current().backend().SavesAtRisk()) return false;
    GameObject* popup = p->Popup.Get();
    // With no popup to show, holding the quit back would leave the player without a way to answer.
    if (!popup) return false;
    if (popup->activeSelf()) return false;  // asked again while the prompt is up: the player means it
    popup->SetActive(true);
    return true;
}
