#include "core/LocalizedText.h"

#include <map>

#include "core/LocManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

std::string TextOf(const std::string& term, const LocalizedText::Compose& compose) {
    LocManager* loc = LocManager::Instance();
    std::string text = loc ? loc->Translate(term) : term;
    return compose ? compose(text) : text;
}

}  // namespace

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::Update() {
    Refresh();
}

void LocalizedText::Refresh() {
    if (term.empty()) return;  // not bound yet
    int version = LocManager::LanguageVersion();
    if (version == languageSeen_) return;
    languageSeen_ = version;
    Label* label = GetComponent<Label>();
    if (!label || label->text != shown_) return;
    shown_ = TextOf(term, compose_);
    label->SetText(shown_);
}

Label* LocalizedText::Bind(Label* label, const std::string& term, LocalizedText::Compose compose) {
    if (!label) return nullptr;
    LocalizedText* keeper = label->GetComponent<LocalizedText>();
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

void LocalizedText::BindStaticTexts(GameObject& root) {
    LocalizationStore& store = LocManager::Store();
    if (!store.loaded()) return;
    // The term of each current text; a text shared by terms that differ in another language has none.
    std::map<std::string, std::string> termOf;
    std::map<std::string, bool> ambiguous;
    for (const std::string& term : store.Terms()) {
        std::optional<std::string> text = store.Find(term);
        if (!text || text->empty()) continue;
        auto [it, fresh] = termOf.emplace(*text, term);
        if (fresh) continue;
        for (const std::string& language : store.languages())
            if (store.Find(it->second, language) != store.Find(term, language)) ambiguous[*text] = true;
    }
    for (Label* label : root.GetComponentsInChildren<Label>(true)) {
        if (label->GetComponent<LocalizedText>()) continue;
        auto it = termOf.find(label->text);
        if (it == termOf.end() || ambiguous.count(it->first)) continue;
        Bind(label, it->second);
    }
}
