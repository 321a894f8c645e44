/*
 * Fills the four part pages of the artifact book and turns a click on a slot into a registration
 * or an information popup. Start sorts the table rows into `partArtifacts`; the slots and the tab
 * dots are then worked out from those lists together with the player's `artifact_BookList`. A
 * registration runs through the base class, after which the clicked slot is repainted in place and
 * the level block and dots are read again. The four pages share one position, and the tabs switch
 * between them.
 */
#include "progression/BookArtifactPopup.h"

#include "common/ArtifactSlot.h"
#include "core/ColorManager.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/ArtifactPopup.h"
#include "progression/ProgressionUi.h"

using namespace engine;

namespace {}  // namespace

// The split has to come first: the slots and the tab dots both walk `partArtifacts`, and would
// find nothing in empty lists.
void BookArtifactPopup::Start() {
    SplitArtifactsByPart();
    BookLevelInfoUpdate();
    BookArtifactDataUpdate();
    ShowPartBook(0);
    BookPartNotiRefresh();
}

// Clearing first lets the split run again without doubling entries. A row whose part lies outside
// 0 to 3 lands on no page, and without tables the lists stay empty.
void BookArtifactPopup::SplitArtifactsByPart() {
    for (auto& list : partArtifacts) list.clear();
    if (!tables) return;
    for (const ArtifactTableData& row : tables->artifactTable.dataArray)
        if (row.part >= 0 && row.part < 4) partArtifacts[size_t(row.part)].push_back(row.index);
}

void BookArtifactPopup::BookArtifactDataUpdate() {
    UserData* user = userData.Get();
    if (!user) return;
    Ref<BookArtifactPopup> self(this);
    for (size_t part = 0; part < 4; ++part) {
        GameObject* parent = BookInventoryList_Part[part].Get();
        if (!parent) continue;
        // The page is rebuilt from nothing, so a repeated call replaces the old slots instead of
        // adding a second set.
        DestroyChildren(parent);
        for (int index : partArtifacts[part]) {
            GameObject* go = Instantiate(ArtifactSlot, &parent->transform());
            // The leading `::` is needed because the template field `ArtifactSlot` hides the class
            // of the same name inside this class.
            auto* slot = go ? go->GetComponent<::ArtifactSlot>() : nullptr;
            if (!slot) continue;
            slot->artifactIndex = index;
            // An index past the end of the list counts as -1, not obtained. A negative index does
            // too, because the cast to size_t makes it huge. An entry of 0 means obtained but not
            // registered yet.
            int entry =
                size_t(index) < user->artifact_BookList.size() ? user->artifact_BookList[size_t(index)] : -1;
            auto grey = [slot] {
                if (slot->Image_Background) slot->Image_Background->color = Palette::bookGreyBackOpaque;
                if (slot->Image_Icon) slot->Image_Icon->color = Palette::dimmedPicture;
                if (slot->Image_GradeFrame) slot->Image_GradeFrame->gameObject()->SetActive(false);
            };
            Ref<::ArtifactSlot> slotRef(slot);
            // An unregistered artifact gets the register click alone; the `continue` keeps the
            // information click below from being added to the same button. It stays grey until it
            // is registered, like one not obtained, but carries the dot.
            if (entry == 0) {
                if (slot->Noti) slot->Noti->SetActive(true);
                grey();
                slot->Button_Slot->onClick.AddListener([self, index, slotRef] {
                    if (BookArtifactPopup* b = self.Get()) b->RegisterArtifact(index, slotRef.Get());
                });
                continue;
            }
            if (entry == -1) grey();
            slot->Button_Slot->onClick.AddListener([self, index] {
                if (BookArtifactPopup* b = self.Get()) b->ShowArtifactPopupFromBook(index);
            });
        }
    }
}

// A refused registration leaves the slot as it was. A null slot skips the repainting, while the
// rechecks, level block and dots are still brought up to date.
void BookArtifactPopup::RegisterArtifact(int index, ::ArtifactSlot* slot) {
    if (!RegisterToBook(index)) return;
    if (slot) {
        if (slot->Noti) slot->Noti->SetActive(false);
        if (slot->Image_Background) slot->Image_Background->color = Palette::artifactSlotBack;
        if (slot->Image_Icon) slot->Image_Icon->color = Color::White();
        if (slot->Image_GradeFrame) slot->Image_GradeFrame->gameObject()->SetActive(true);
        // Takes the register click off the button, so a second click cannot try to register the
        // same artifact again.
        if (slot->Button_Slot) slot->Button_Slot->onClick.RemoveAllListeners();
    }
    HubHooks::Rechecks();
    BookLevelInfoUpdate();
    BookPartNotiRefresh();
}

void BookArtifactPopup::ShowPartBook(int part) {
    for (size_t p = 0; p < 4; ++p)
        if (Book_Part[p]) Book_Part[p]->SetActive(int(p) == part);
}

// Counts the entries equal to 0 on each page: a page with entries 0, -1 and 2 counts one and shows
// its dot, a page with -1 and 2 hides it.
void BookArtifactPopup::BookPartNotiRefresh() {
    UserData* user = userData.Get();
    if (!user) return;
    for (size_t p = 0; p < 4; ++p) {
        int count = 0;
        for (int index : partArtifacts[p])
            if (size_t(index) < user->artifact_BookList.size() && user->artifact_BookList[size_t(index)] == 0)
                ++count;
        if (Noti_Part[p]) Noti_Part[p]->SetActive(count > 0);
    }
}

void BookArtifactPopup::ShowArtifactPopupFromBook(int index) {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !hub->ArtifactPopup || !tables) return;
    GameObject* go = Instantiate(hub->ArtifactPopup, &hub->Canvas->transform());
    if (auto* popup = go ? go->GetComponent<ArtifactPopup>() : nullptr) {
        popup->artifactIndex = index;
        // The index is used here as a position in `dataArray`, while the slots carry `row.index`,
        // so the two must agree for the right part to be found. An index outside the table falls
        // back to part 0.
        popup->part = size_t(index) < tables->artifactTable.dataArray.size()
                          ? tables->artifactTable.dataArray[size_t(index)].part
                          : 0;
        popup->isShowOnBook = true;
    }
}

Template BookArtifactPopup::Template() {
    return engine::Template{
        "BookArtifactPopup", [](GameObject& root) {
            auto* book = root.AddComponent<BookArtifactPopup>();
            Transform* p = BuildFrame(root, *book, "popup_book_artifact_title");
            // Before `::` the compiler looks for types and namespaces only, so this reaches the
            // class even though a field has the same name.
            book->ArtifactSlot = ArtifactSlot::Template();
            Ref<BookArtifactPopup> ref(book);
            const char* tabTerms[] = {"word_part_weapon", "word_part_armor", "word_part_assistant",
                                      "word_part_accessory"};
            for (int part = 0; part < 4; ++part) {
                Button* tab = LocalizedText::Bind(
                    UiFactory::CreateTextButton(p, "Button_Tab", "", {150, 88}, Palette::panelLight,
                                                [ref, part] {
                                                    if (BookArtifactPopup* b = ref.Get())
                                                        b->ShowPartBook(part);
                                                }),
                    tabTerms[part]);
                // The tabs are centred at x = -240, -80, 80 and 240; at 150 wide they leave a gap
                // of 10.
                tab->GetComponent<RectTransform>()->SetAnchoredPosition({-240.f + 160.f * part, -285});
                if (Label* l = tab->gameObject()->GetComponentInChildren<Label>(true))
                    l->fontSize = Theme::kTextSmall;
                Image* dot = UiFactory::CreateImage(&tab->transform(), "Noti", {26, 26}, Palette::danger,
                                                    MakeShapeSprite("Dot", SpriteShape::Circle));
                dot->rectTransform()->SetAnchoredPosition({64, -34});
                dot->raycastTarget = false;
                dot->gameObject()->SetActive(false);
                book->Noti_Part[size_t(part)] = dot->gameObject();

                // The four grids get the same place and size, so one page at a time must be
                // active; Start picks page 0 through `ShowPartBook`.
                ProgressionUi::SlotGrid grid = ProgressionUi::Grid(p, "Book_Part", "BookInventoryList",
                                                                   {660, 780}, {0, 160}, 116, 12, 8);
                book->Book_Part[size_t(part)] = grid.scroll->gameObject();
                book->BookInventoryList_Part[size_t(part)] = grid.list;
            }
        }};
}
