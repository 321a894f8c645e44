// The skill book: every skill of the table, with a red dot on each bought skill registered fewer times
// than its level (a click registers it once more) and on each unlocked skill still to be bought (a click
// opens its information, as on every other row). Rebuilt after each registration.
#pragma once

#include <vector>

#include "progression/BookScreen.h"

class BookSkillPopup : public BookScreen {
public:
    engine::Ref<engine::GameObject> BookInventoryList_Skill;
    engine::Template SkillListSlot;
    std::vector<int> skillRows;

    BookRule::Book book() const override { return BookRule::Book::Skill; }
    void Start() override;
    void CollectSkillRows();
    void BookSkillDataUpdate();
    void RegisterSkill(int index);
    void ShowSkillPopupFromBook(int index);

    static engine::Template Template();
};
