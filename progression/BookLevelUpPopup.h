// The notice of a book level-up: the book's picture, its new level and the effect of that level. When
// hidden it recomputes the hub's stats (the new book factor reaches the power figure) and destroys itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "rules/BookRule.h"

namespace engine {
class Label;
}

class BookLevelUpPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_BookLevel, Label_BookEffectValue;
    engine::Ref<engine::GameObject> Image_Aritfact, Image_Skill, Image_Tip;

    void Fill(BookRule::Book book, int level, float effect);
    void OnDisable() override;

    static engine::Template Template();
};
