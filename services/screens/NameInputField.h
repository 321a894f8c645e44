// A one-line text input for the nickname: a touch focuses it and asks for the system's text input, then
// whatever the player types is added as it is typed (any script, through the keyboard or the input
// method, whose composition shows at the end until it is committed) and Backspace takes the last
// character away. The field holds at most kMaxTypedLength characters; what it holds is checked only when
// the player confirms. It shows its text, or a faint hint while empty (the text of a term, in the current
// language), as plain text; it lets go of the text input when it is hidden or destroyed.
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
    void OnDisable() override;
    void Focus();
    void SetText(const std::string& value);
    void Redraw();

private:
    float caretClock_ = 0;
    std::string shownComposition_;
};
