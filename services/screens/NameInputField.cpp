#include "services/screens/NameInputField.h"

#include <cctype>

#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

using namespace engine;

void NameInputField::SetText(const std::string& value) {
    text = value;
    Redraw();
}

void NameInputField::Update() {
    if (!focused) return;
    bool changed = false;
    const bool upper = Input::GetKey("Shift");
    for (char c = 'A'; c <= 'Z'; ++c)
        if (Input::GetKeyDown(std::string(1, c)) && text.size() < kMaxTypedLength) {
            text.push_back(upper ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            changed = true;
        }
    for (char c = '0'; c <= '9'; ++c)
        if (Input::GetKeyDown(std::string(1, c)) && text.size() < kMaxTypedLength) {
            text.push_back(c);
            changed = true;
        }
    if (Input::GetKeyDown("Backspace") && !text.empty()) {
        text.pop_back();
        changed = true;
    }
    caretClock_ += Time::unscaledDeltaTime();
    if (changed || caretClock_ >= 0.5f) {
        if (caretClock_ >= 1.f) caretClock_ = 0;
        Redraw();
    }
}

void NameInputField::Redraw() {
    Label* label = Label_Text.Get();
    if (!label) return;
    const bool caret = focused && caretClock_ < 0.5f;
    if (text.empty() && !focused) {
        LocalizedText::Bind(label, hintTerm);
        label->color = Palette::textMuted;
    } else {
        label->SetText(text + (caret ? "|" : ""));
        label->color = Palette::text;
    }
}
