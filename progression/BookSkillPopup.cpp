/*
 * Fills the skill book with rows for the skills of the design table and registers a skill on a
 * click. Start gathers the row indexes first, since the list is drawn from them. A click either
 * registers the skill, after which the list and the level information are drawn again, or opens
 * its information through a hub hook.
 */
#include "progression/BookSkillPopup.h"

#include "core/DesignTables.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "progression/SkillListSlot.h"

using namespace engine;

namespace {}

void BookSkillPopup::Start() {
    CollectSkillRows();
    BookLevelInfoUpdate();
    BookSkillDataUpdate();
}

void BookSkillPopup::CollectSkillRows() {
    skillRows.clear();
    if (tables)
        for (const SkillTableData& row : tables->skillTable.dataArray) skillRows.push_back(row.index);
}

void BookSkillPopup::BookSkillDataUpdate() {
    GameObject* parent = BookInventoryList_Skill.Get();
    UserData* user = userData.Get();
    if (!parent || !user) return;
    DestroyChildren(parent);
    // The click handlers hold a Ref to the popup and look it up when they run, so a click after
    // the popup is gone does nothing.
    Ref<BookSkillPopup> self(this);
    for (int index : skillRows) {
        GameObject* go = Instantiate(SkillListSlot, &parent->transform());
        auto* row = go ? go->GetComponent<::SkillListSlot>() : nullptr;
        if (!row) continue;
        // The row draws its name, icon and grade stars itself when first shown.
        row->skillIndex = index;
        // A skill past the end of a saved list counts as -1, and so does a negative index, which
        // the cast turns into a huge number.
        int b = size_t(index) < user->skill_BookList.size() ? user->skill_BookList[size_t(index)] : -1;
        int l = size_t(index) < user->skill_Level.size() ? user->skill_Level[size_t(index)] : -1;
        if (b < l && row->Noti) row->Noti->SetActive(true);
        if (b == -1 && row->Image_Background) row->Image_Background->color = Palette::bookGreyBack;
        // With b = 1 and l = 3 a click registers; with b = 3 and l = 3 it opens the information.
        // With b = -1 and l = 0 the dot shows, yet the click opens the information, because b >= 0
        // fails.
        if (b < l && b >= 0) {
            row->SlotButton->onClick.AddListener([self, index] {
                if (BookSkillPopup* s = self.Get()) s->RegisterSkill(index);
            });
        } else {
            row->SlotButton->onClick.AddListener([self, index] {
                if (BookSkillPopup* s = self.Get()) s->ShowSkillPopupFromBook(index);
            });
        }
    }
}

void BookSkillPopup::RegisterSkill(int index) {
    // A refused registration changes nothing on screen. After an accepted one the rows are made
    // anew, because a row's dot and click are chosen while it is built.
    if (!RegisterToBook(index)) return;
    HubHooks::Run(HubHooks::AllNotiChecker);
    BookSkillDataUpdate();
    BookLevelInfoUpdate();
}

void BookSkillPopup::ShowSkillPopupFromBook(int index) {
    if (HubHooks::ShowSkillInfo) HubHooks::ShowSkillInfo(index);
}

Template BookSkillPopup::Template() {
    return engine::Template{
        "BookSkillPopup", [](GameObject& root) {
            auto* book = root.AddComponent<BookSkillPopup>();
            Transform* p = BuildFrame(root, *book, "popup_book_skill_title");
            book->SkillListSlot = ::SkillListSlot::Template();
            ScrollView* scroll = UiFactory::CreateScrollView(p, "BookSkillScroll", {640, 860}, true, 12);
            scroll->GetComponent<RectTransform>()->SetAnchoredPosition({0, 115});
            book->BookInventoryList_Skill = scroll->content->gameObject();
        }};
}
