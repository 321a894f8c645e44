// A one-line text input for the nickname: a touch focuses it, then typed letters and digits are added
// (lower case, upper case while Shift is held) and Backspace takes the last character away. It shows its
// text, or a faint hint while empty (the text of a term, in the current language), as plain text.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class NameInputField : public engine::Component {
public:
    static constexpr size_t kMaxTypedLength = 32;

    std::string text;
    std::string hintTerm;
    bool focused = false;
    engine::Ref<engine::Label> Label_Text;

    void Update() override;
    void SetText(const std::string& value);
    void Redraw();

private:
    float caretClock_ = 0;
};
