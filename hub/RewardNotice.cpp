#include "hub/RewardNotice.h"

#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hub/MainScene.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"
#include "hub/RewardSlot.h"

using namespace engine;

namespace {

// One entry under `parent`: the icon of its kind and the count, or for an artifact its own icon, its grade
// on the frame and its name.
void AddEntry(const Template& slotTemplate, GameObject* parent, const RewardEntry& entry) {
    if (!parent || !slotTemplate) return;
    GameObject* go = Instantiate(slotTemplate, &parent->transform());
    auto* slot = go ? go->GetComponent<RewardSlot>() : nullptr;
    if (!slot) return;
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
            icon = slot->Image_Artifact;
            break;
    }
    if (GameObject* i = icon.Get()) i->SetActive(true);
    if (slot->Label_Count) slot->Label_Count->SetText(entry.count);
    if (entry.kind != RewardEntry::Kind::Artifact) return;

    DesignData* design = DesignData::Instance();
    const DesignTables* tables = design ? design->tables() : nullptr;
    const ArtifactTableData* row = nullptr;
    if (tables && entry.artifact >= 0 &&
        static_cast<size_t>(entry.artifact) < tables->artifactTable.dataArray.size())
        row = &tables->artifactTable.dataArray[static_cast<size_t>(entry.artifact)];
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr) {
        ResourceManager* resources = ResourceManager::Instance();
        image->sprite = resources ? ResourceManager::At(resources->ArtifactIcon, entry.artifact)
                                  : ResourceManager::Placeholder();
    }
    if (row) {
        if (Image* frame = slot->Image_Frame.Get()) frame->color = ColorManager::GradeColor(row->grade);
        if (slot->Label_Name) LocalizedText::Bind(slot->Label_Name, "Artifact/" + row->name);
    }
}

// Empties the entry parent (the parent itself stays).
void ClearEntries(GameObject* parent) {
    if (!parent) return;
    for (Transform* child : parent->transform().children()) Destroy(child->gameObject());
}

}  // namespace

void RewardNotice::ShowSmall(MainScene& hub, const std::string& titleTerm,
                             const std::vector<RewardEntry>& entries) {
    if (!hub.RewardFrame_Small || !hub.Canvas) return;
    GameObject* go = Instantiate(hub.RewardFrame_Small, &hub.Canvas->transform());
    auto* frame = go ? go->GetComponent<::RewardFrame_Small>() : nullptr;
    if (!frame) return;
    ClearEntries(frame->RewardSlot.Get());
    if (frame->Label_Name) LocalizedText::Bind(frame->Label_Name, titleTerm);
    for (const RewardEntry& entry : entries) AddEntry(hub.RewardSlot, frame->RewardSlot.Get(), entry);
}

void RewardNotice::ShowLarge(MainScene& hub, const std::vector<RewardEntry>& entries) {
    if (!hub.RewardFrame || !hub.Canvas) return;
    GameObject* go = Instantiate(hub.RewardFrame, &hub.Canvas->transform());
    auto* frame = go ? go->GetComponent<::RewardFrame>() : nullptr;
    if (!frame) return;
    ClearEntries(frame->RewardSlot.Get());
    std::vector<std::function<void()>> adds;
    Ref<GameObject> parent = frame->RewardSlot;
    Template slotTemplate = hub.RewardSlot;
    for (const RewardEntry& entry : entries)
        adds.push_back([slotTemplate, parent, entry] { AddEntry(slotTemplate, parent.Get(), entry); });
    frame->AddOneAtATime(std::move(adds));
}
