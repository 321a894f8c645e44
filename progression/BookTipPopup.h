// The tip book: every tip of the table, seen and unregistered ones first with a red dot (a click
// registers them), then the tips never seen, then the registered ones. The list is built once; a
// registered row is restored in place.
#pragma once

#include <vector>

#include "progression/BookScreen.h"

class TipListSlot;

class BookTipPopup : public BookScreen {
public:
    engine::Ref<engine::GameObject> BookInventoryList_Tip;
    engine::Template TipListSlot;
    std::vector<int> registeredTips, seenTips, unseenTips;

    BookRule::Book book() const override { return BookRule::Book::Tip; }
    void Start() override;
    void SplitTipsByState();
    void BookTipDataUpdate();
    void RegisterTip(int index, ::TipListSlot* row);

    static engine::Template Template();
};
