/*
 * Keeps the typed text and mirrors it into a label. Focus turns input on, Update then takes in
 * typed text, Backspace and the composition each frame, and Redraw writes the result with a
 * blinking caret.
 */
#include "services/screens/NameInputField.h"

#include <algorithm>

#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/util/Utf8.h"

using namespace engine;

void NameInputField::SetText(const std::string& value) {
    // Text that is not valid UTF-8 empties the field; longer text is cut to the limit.
    text = Utf8::IsValid(value) ? Utf8::Head(value, kMaxTypedLength) : std::string();
    Redraw();
}

void NameInputField::Focus() {
    focused = true;
    Input::StartTextInput();
    Redraw();
}

void NameInputField::OnDisable() {
    // Only a focused field has asked for text input, so an unfocused one leaves it alone.
    if (focused) Input::StopTextInput();
    focused = false;
}

void NameInputField::Update() {
    if (!focused) return;
    bool changed = false;
    if (const std::string& typed = Input::typedText(); !typed.empty()) {
        // The min keeps the unsigned subtraction from wrapping when the text is already over the
        // limit. With 30 characters held and 5 typed, room is 2 and the last 3 are dropped.
        const size_t room = kMaxTypedLength - std::min(kMaxTypedLength, Utf8::Length(text));
        text += Utf8::Head(typed, room);
        changed = true;
    }
    // While the input method composes, Backspace is its own: it takes a jamo out of the syllable.
    if (Input::GetKeyDown("Backspace") && Input::composition().empty() && shownComposition_.empty() &&
        !text.empty()) {
        Utf8::PopBack(text);
        changed = true;
    }
    // This has to come after the Backspace test, which relies on the previous frame's composition:
    // the Backspace that empties a composition must not also take a character of the text.
    if (Input::composition() != shownComposition_) {
        shownComposition_ = Input::composition();
        changed = true;
    }
    caretClock_ += Time::unscaledDeltaTime();
    // The caret shows from 0 to 0.5 seconds and is hidden from 0.5 to 1, when the clock starts
    // again.
    if (changed || caretClock_ >= 0.5f) {
        if (caretClock_ >= 1.f) caretClock_ = 0;
        Redraw();
    }
}

void NameInputField::Redraw() {
    Label* label = Label_Text.Get();
    if (!label) return;
    const bool caret = focused && caretClock_ < 0.5f;
    const std::string composing = focused ? shownComposition_ : std::string();
    // A focused empty field shows the caret alone instead of the hint.
    if (text.empty() && composing.empty() && !focused) {
        LocalizedText::Bind(label, hintTerm);
        label->color = Palette::textMuted;
    } else {
        label->SetText(text + composing + (caret ? "|" : ""));
        label->color = Palette::text;
    }
}
