// Keeps a label that shows a term's text in the current language: the term is kept with the label when
// the text is set, and when the language changes the label shows the term's text in the new one, at once,
// whether its screen is open or hidden (a hidden label is brought up to date when it shows again). A
// label whose text is the term's text with values in it keeps how to put them in (`compose`), so it is
// redone in the new language the same way. A screen that later puts a text of its own on the label takes
// it over: the keeper then leaves it to the screen.
//
// Screens set such texts with `Bind` instead of putting the translated text on the label: a text can only
// follow a switch when its term was kept where it was set (two terms may read alike in one language).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/util/Format.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class LocalizedText : public engine::Component {
public:
    // Turns the term's text into the text shown (a format filled with its values).
    using Compose = std::function<std::string(const std::string& termText)>;

    std::string term;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Puts the term's text (through compose, when given) on the label and keeps the term with it.
    // Returns the label; a null label is left alone.
    static engine::Label* Bind(engine::Label* label, const std::string& term, Compose compose = {});
    static engine::Label* Bind(const engine::Ref<engine::Label>& label, const std::string& term,
                               Compose compose = {}) {
        return Bind(label.Get(), term, std::move(compose));
    }
    // The same for the label of a text button.
    static engine::Button* Bind(engine::Button* button, const std::string& term, Compose compose = {});
    // A compose that fills the term's text as a format with these values ("{0}/{1}").
    template <class... Args>
    static Compose Formatted(Args... values) {
        return [values...](const std::string& text) { return engine::Format(text, values...); };
    }

private:
    friend class LocalizedTextKeepers;
    void Refresh();

    Compose compose_;
    std::string shown_;
    int languageSeen_ = -1;
    size_t listIndex_ = 0;  // where the engine's list of keepers holds this one
};

// The engine's list of the awake keepers: once a frame it looks whether the language changed, and if so
// every shown keeper redraws its label (a hidden one does when it shows again). One look a frame for all
// labels, not one a label.
class LocalizedTextKeepers : public engine::EngineModule {
public:
    void LateFrame() override;
    void Add(LocalizedText* keeper);
    void Remove(LocalizedText* keeper);
    size_t size() const { return keepers_.size(); }

private:
    std::vector<LocalizedText*> keepers_;
    int languageSeen_ = -1;
};
