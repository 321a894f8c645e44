/*
 * Creates the hub's reward notices from templates that the hub holds and fills them with entries.
 * ShowSmall adds its entries at once, while ShowLarge opens the frame through OpenLarge and gives
 * it one function per entry to run in turn. Both rely on AddEntry, which makes either an artifact
 * slot or a reward slot with one icon shown. A missing template or canvas means that no notice
 * appears, without an error.
 */
#include "hub/RewardNotice.h"

#include "common/ArtifactSlot.h"
#include "common/RewardSlot.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "engine/ui/Label.h"
#include "hub/MainScene.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"

using namespace engine;

namespace {

// A granted artifact: the hub's artifact slot with its marks.
GameObject* AddArtifact(const MainScene& hub, GameObject* parent, const RewardEntry& entry) {
    // The hub's own template is preferred; the slot's default one stands in when the hub has none.
    Template look = hub.ArtifactSlot ? hub.ArtifactSlot : ArtifactSlot::Template();
    GameObject* go = Instantiate(look, &parent->transform());
    auto* slot = go ? go->GetComponent<ArtifactSlot>() : nullptr;
    if (!slot) return go;
    slot->artifactIndex = entry.artifact;
    // The row must be set before the initialisation, which takes no argument.
    slot->ArtifactSlotInitialize();
    const DesignTables* tables = DesignData::Tables();
    int grade = 0;
    // The test for a negative row comes before the cast, which would turn -1 into a huge index. A
    // row outside the table keeps grade 0 and so does not shine.
    if (tables && entry.artifact >= 0 &&
        static_cast<size_t>(entry.artifact) < tables->artifactTable.dataArray.size())
        grade = tables->artifactTable.dataArray[static_cast<size_t>(entry.artifact)].grade;
    // Grade 3 stays plain, grade 4 and above shine.
    if (GameObject* shining = slot->Shining.Get()) shining->SetActive(grade > 3);
    if (GameObject* fresh = slot->New.Get()) fresh->SetActive(entry.first);
    return go;
}

}  // namespace

GameObject* RewardNotice::AddEntry(MainScene& hub, GameObject* parent, const RewardEntry& entry) {
    if (!parent) return nullptr;
    // A granted artifact shows in the artifact slot with its marks; one not drawn yet (an ad offer) keeps
    // the reward slot's own artifact picture.
    if (entry.kind == RewardEntry::Kind::Artifact && entry.artifact >= 0)
        return AddArtifact(hub, parent, entry);
    if (!hub.RewardSlot) return nullptr;
    GameObject* go = Instantiate(hub.RewardSlot, &parent->transform());
    auto* slot = go ? go->GetComponent<RewardSlot>() : nullptr;
    if (!slot) return go;
    // Stays unset for an artifact that is not drawn yet, so no icon is switched on below.
    Ref<GameObject> icon;
    switch (entry.kind) {
        case RewardEntry::Kind::Gold:
            icon = slot->Image_Gold;
            break;
        case RewardEntry::Kind::Gem:
            icon = slot->Image_Gem;
            break;
        case RewardEntry::Kind::Stone:
            icon = slot->Image_Stone;
            break;
        case RewardEntry::Kind::ActionPoint:
            icon = slot->Image_ActionPoint;
            break;
        case RewardEntry::Kind::Exp:
            icon = slot->Image_Exp;
            break;
        case RewardEntry::Kind::Artifact:
            break;
    }
    // One icon is switched on and none off, so this relies on the template starting with these
    // icons hidden.
    if (GameObject* i = icon.Get()) i->SetActive(true);
    if (slot->Label_Count) slot->Label_Count->SetText(entry.count);
    return go;
}

void RewardNotice::ShowSmall(MainScene& hub, const std::string& titleTerm,
                             const std::vector<RewardEntry>& entries) {
    if (!hub.RewardFrame_Small || !hub.Canvas) return;
    GameObject* go = Instantiate(hub.RewardFrame_Small, &hub.Canvas->transform());
    auto* frame = go ? go->GetComponent<::RewardFrame_Small>() : nullptr;
    if (!frame) return;
    // Removes whatever the template holds under the slot parent, so that only the given entries
    // show.
    DestroyChildren(frame->RewardSlot.Get());
    if (frame->Label_Name) LocalizedText::Bind(frame->Label_Name, titleTerm);
    for (const RewardEntry& entry : entries) AddEntry(hub, frame->RewardSlot.Get(), entry);
}

// Opens the large frame titled but empty; null when it cannot be created, which the caller has to
// test.
RewardFrame* RewardNotice::OpenLarge(MainScene& hub, const std::string& titleTerm) {
    if (!hub.RewardFrame || !hub.Canvas) return nullptr;
    GameObject* go = Instantiate(hub.RewardFrame, &hub.Canvas->transform());
    auto* frame = go ? go->GetComponent<::RewardFrame>() : nullptr;
    if (!frame) return nullptr;
    DestroyChildren(frame->RewardSlot.Get());
    if (frame->Label_Name) LocalizedText::Bind(frame->Label_Name, titleTerm);
    return frame;
}

void RewardNotice::ShowLarge(MainScene& hub, const std::string& titleTerm,
                             const std::vector<RewardEntry>& entries) {
    RewardFrame* frame = OpenLarge(hub, titleTerm);
    if (!frame) return;
    std::vector<std::function<void()>> adds;
    // The entries are added over later beats, when the caller's list may be gone and the notice
    // closed. Each function therefore copies its entry and holds references that it resolves when
    // it runs; with no parent left, AddEntry returns at its first test.
    Ref<GameObject> parent = frame->RewardSlot;
    Ref<MainScene> hubRef(&hub);
    for (const RewardEntry& entry : entries)
        adds.push_back([hubRef, parent, entry] {
            if (MainScene* h = hubRef.Get()) AddEntry(*h, parent.Get(), entry);
        });
    frame->AddOneAtATime(std::move(adds));
}
