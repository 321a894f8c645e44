// Keeps a label that shows one term's text in the current language: when the language changes it shows the
// term's text in the new one, unless the screen has since put a text of its own on the label (then the
// screen redraws it). `BindStaticTexts` gives every label under a root that shows exactly one term's text
// such a keeper, so screens built in code follow a language switch without knowing their terms again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class LocalizedText : public engine::Component {
public:
    std::string term;

    void Update() override;

    // Puts the term's text on the label and keeps it.
    static LocalizedText* Bind(engine::Label& label, const std::string& term);
    // Binds every label under root (inactive ones too) whose text is the current text of a term; a text
    // that several terms share is bound only when those terms read alike in every language.
    static void BindStaticTexts(engine::GameObject& root);

private:
    std::string shown_;
    int languageSeen_ = -1;
};
