/*
 * Binds labels to terms and redraws them after a language switch. Bind writes the text at once and
 * stores the term, the compose and the language version on a keeper component.
 * LocalizedTextKeepers compares versions once a frame and calls Refresh on the active keepers,
 * while inactive ones catch up through OnEnable. Both levels hold their own languageSeen_, so a
 * keeper skipped while hidden still knows it is behind.
 */
#include "core/LocalizedText.h"

#include "core/LocManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

std::string TextOf(const std::string& term, const LocalizedText::Compose& compose) {
    LocManager* loc = LocManager::Instance();
    // Without a LocManager the term itself stands in for its text.
    std::string text = loc ? loc->Translate(term) : term;
    return compose ? compose(text) : text;
}

}  // namespace

void LocalizedText::Awake() {
    Engine::Current().Module<LocalizedTextKeepers>().Add(this);
}

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::OnDestroy() {
    if (LocalizedTextKeepers* keepers = Engine::Current().FindModule<LocalizedTextKeepers>())
        keepers->Remove(this);
}

void LocalizedTextKeepers::Add(LocalizedText* keeper) {
    keeper->listIndex_ = keepers_.size();
    keepers_.push_back(keeper);
}

void LocalizedTextKeepers::Remove(LocalizedText* keeper) {
    const size_t i = keeper->listIndex_;
    if (i >= keepers_.size() || keepers_[i] != keeper) return;
    // The last keeper fills the gap, so removal needs no search: removing A from [A, B, C] leaves
    // [C, B] with C's index set to 0.
    keepers_[i] = keepers_.back();
    keepers_[i]->listIndex_ = i;
    keepers_.pop_back();
}

void LocalizedTextKeepers::LateFrame() {
    const int version = LocManager::LanguageVersion();
    if (version == languageSeen_) return;
    languageSeen_ = version;
    for (LocalizedText* keeper : keepers_)
        if (keeper->isActiveAndEnabled()) keeper->Refresh();
}

void LocalizedText::Refresh() {
    if (term.empty()) return;  // not bound yet
    int version = LocManager::LanguageVersion();
    if (version == languageSeen_) return;
    // Recorded before the label check, so a label the screen has taken over is not looked at again
    // until the next switch.
    languageSeen_ = version;
    Label* label = GetComponent<Label>();
    if (!label || label->text != shown_) return;
    shown_ = TextOf(term, compose_);
    label->SetText(shown_);
}

Label* LocalizedText::Bind(Label* label, const std::string& term, LocalizedText::Compose compose) {
    if (!label) return nullptr;
    LocalizedText* keeper = label->GetComponent<LocalizedText>();
    // One keeper per label: binding again replaces its term and compose.
    if (!keeper) keeper = label->gameObject()->AddComponent<LocalizedText>();
    keeper->term = term;
    keeper->compose_ = std::move(compose);
    keeper->shown_ = TextOf(term, keeper->compose_);
    keeper->languageSeen_ = LocManager::LanguageVersion();
    label->SetText(keeper->shown_);
    return label;
}

Button* LocalizedText::Bind(Button* button, const std::string& term, LocalizedText::Compose compose) {
    if (button) Bind(button->gameObject()->GetComponentInChildren<Label>(true), term, std::move(compose));
    return button;
}
