// The artifact book: every artifact of the table on four part pages, greyed until obtained, with a red
// dot on each obtained kind not yet registered (a click registers it) and on the tab of each part that
// holds one. Any other slot opens the artifact's information.
#pragma once

#include <array>
#include <vector>

#include "progression/BookScreen.h"

class ArtifactSlot;

class BookArtifactPopup : public BookScreen {
public:
    std::array<engine::Ref<engine::GameObject>, 4> Book_Part;  // weapon, armor, assistant, accessory
    std::array<engine::Ref<engine::GameObject>, 4> BookInventoryList_Part;  // slot parents
    std::array<engine::Ref<engine::GameObject>, 4> Noti_Part;               // tab dots
    engine::Template ArtifactSlot;
    std::array<std::vector<int>, 4> partArtifacts;  // rows of part 0 ... 3 in table order

    BookRule::Book book() const override { return BookRule::Book::Artifact; }
    void Start() override;

    void SplitArtifactsByPart();
    void BookArtifactDataUpdate();
    void ShowPartBook(int part);
    void BookPartNotiRefresh();
    void ShowArtifactPopupFromBook(int index);
    void RegisterArtifact(int index, ::ArtifactSlot* slot);

    static engine::Template Template();
};
