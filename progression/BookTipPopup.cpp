/*
 * Sorts the tips of the design table by their saved state and lists them as rows, of which the
 * seen but unregistered ones can be clicked to register them. Start splits the tips first, because
 * the list is drawn from the three index vectors. A registration changes the clicked row itself
 * instead of building the list again.
 */
#include "progression/BookTipPopup.h"

#include "core/DesignTables.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "progression/TipListSlot.h"

using namespace engine;

namespace {}  // namespace

void BookTipPopup::Start() {
    SplitTipsByState();
    BookLevelInfoUpdate();
    BookTipDataUpdate();
}

void BookTipPopup::SplitTipsByState() {
    registeredTips.clear(), seenTips.clear(), unseenTips.clear();
    UserData* user = userData.Get();
    // Without user data or tables the three vectors stay empty, and the list is drawn with no
    // rows.
    if (!user || !tables) return;
    for (const TipTableData& row : tables->tipTable.dataArray) {
        int i = row.index;
        // An index outside the saved list counts as -1, so a tip the save does not know yet is
        // listed as unseen.
        int entry = i >= 0 && size_t(i) < user->tip_BookList.size() ? user->tip_BookList[size_t(i)] : -1;
        if (entry == -1)
            unseenTips.push_back(i);
        else if (entry == 0)
            seenTips.push_back(i);
        else if (entry == 1)
            registeredTips.push_back(i);
    }
}

void BookTipPopup::BookTipDataUpdate() {
    GameObject* parent = BookInventoryList_Tip.Get();
    if (!parent) return;
    DestroyChildren(parent);
    Ref<BookTipPopup> self(this);
    // Makes one row and returns it, or null when it could not be made; the grey colours mark a tip
    // that is not registered.
    auto make = [&](int index, bool greyed) {
        GameObject* go = Instantiate(TipListSlot, &parent->transform());
        auto* row = go ? go->GetComponent<::TipListSlot>() : nullptr;
        if (row) {
            row->tipIndex = index;
            if (greyed) {
                if (row->Image_Background) row->Image_Background->color = Palette::bookGreyBack;
                if (row->Image_Icon) row->Image_Icon->color = Palette::bookGreyIcon;
            }
        }
        return row;
    };
    // The order of these three loops is the order of the rows on screen. A click handler is added
    // here in the first loop alone.
    for (int index : seenTips)
        if (::TipListSlot* row = make(index, true)) {
            if (row->Noti) row->Noti->SetActive(true);
            // The handler keeps Refs to both the popup and the row, since either may be gone when
            // it runs; RegisterTip accepts a null row.
            Ref<::TipListSlot> rowRef(row);
            row->SlotButton->onClick.AddListener([self, index, rowRef] {
                if (BookTipPopup* b = self.Get()) b->RegisterTip(index, rowRef.Get());
            });
        }
    for (int index : unseenTips) make(index, true);
    for (int index : registeredTips) make(index, false);
}

void BookTipPopup::RegisterTip(int index, ::TipListSlot* row) {
    if (!RegisterToBook(index)) return;
    if (row) {
        if (row->Noti) row->Noti->SetActive(false);
        if (row->Image_Background) row->Image_Background->color = Color::White();
        // Without its listener a second click on the row cannot register the tip again. The index
        // vectors still hold the state read by SplitTipsByState, so that has to run again before
        // any new BookTipDataUpdate.
        if (row->SlotButton) row->SlotButton->onClick.RemoveAllListeners();
    }
    HubHooks::Run(HubHooks::AllNotiChecker);
    BookLevelInfoUpdate();
}

Template BookTipPopup::Template() {
    return engine::Template{
        "BookTipPopup", [](GameObject& root) {
            auto* book = root.AddComponent<BookTipPopup>();
            Transform* p = BuildFrame(root, *book, "popup_book_tip_title");
            book->TipListSlot = TipListSlot::Template();
            ScrollView* scroll = UiFactory::CreateScrollView(p, "BookTipScroll", {640, 860}, true, 12);
            scroll->GetComponent<RectTransform>()->SetAnchoredPosition({0, 115});
            book->BookInventoryList_Tip = scroll->content->gameObject();
        }};
}
