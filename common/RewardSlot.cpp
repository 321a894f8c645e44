/*
 * Builds the reward slot in two looks that fill the same component fields, so that code showing a
 * reward can work with either. Every kind's picture is created up front and switched off; showing
 * a reward means switching one on and writing the amount. The compact look sets only the gold, gem
 * and artifact pictures and the count, so its other fields need a check before use.
 */
#include "common/RewardSlot.h"

#include "common/HubUi.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// The full slot: a rounded frame with the picture of each kind, the name above it and the amount below.
void BuildFull(GameObject& root, RewardSlot& slot) {
    Transform* t = &root.transform();
    Image* frame = UiFactory::CreateImage(t, "Image_Frame", {128, 128}, Palette::panelLight,
                                          UiFactory::RoundedSprite({128, 128}, 18));
    // Moved up by 22, the frame covers y -86 to 42, leaving the space from 48 on for the amount.
    frame->rectTransform()->SetAnchoredPosition({0, -22});
    frame->raycastTarget = false;
    slot.Image_Frame = frame;
    // Each row ties an object name and an icon to the address of the slot field that will hold it,
    // so a new kind takes one row and one field.
    const struct {
        const char* name;
        HubUi::Icon icon;
        Ref<GameObject>* field;
    } icons[] = {{"Image_Gold", HubUi::Icon::Gold, &slot.Image_Gold},
                 {"Image_Gem", HubUi::Icon::Gem, &slot.Image_Gem},
                 {"Image_Stone", HubUi::Icon::Stone, &slot.Image_Stone},
                 {"Image_ActionPoint", HubUi::Icon::ActionPoint, &slot.Image_ActionPoint},
                 {"Image_Exp", HubUi::Icon::Exp, &slot.Image_Exp}};
    for (const auto& i : icons) {
        // The pictures share the frame's centre, so no more than one should be on at a time; all
        // start switched off.
        Image* icon = HubUi::MakeIcon(&frame->transform(), i.name, i.icon, 84, {0, 0});
        icon->gameObject()->SetActive(false);
        *i.field = icon->gameObject();
    }
    // The artifact's own icon goes here when the entry is an artifact; an offer of artifacts not drawn yet
    // shows the general artifact picture.
    Image* artifact = UiFactory::CreateImage(&frame->transform(), "Image_Artifact", {96, 96}, Color::White(),
                                             ResourceManager::Load("ResIcon/res_artifact"));
    artifact->raycastTarget = false;
    artifact->gameObject()->SetActive(false);
    slot.Image_Artifact = artifact->gameObject();
    slot.Label_Name = HubUi::Text(t, "Label_Name", "", Theme::kTextCaption, {0, -104}, {150, 30},
                                  Palette::textMuted, FontWeight::Regular);
    slot.Label_Count = HubUi::Text(t, "Label_Count", "", Theme::kTextBody, {0, 70}, {150, 44}, Palette::text,
                                   FontWeight::ExtraBold);
}

// The compact slot: the slot is the card, with the drawn coin, gem or chest over the amount.
void BuildCompact(GameObject& root) {
    // Here the root itself carries the card image, while the full look hangs its frame below the
    // root.
    auto* back = root.AddComponent<Image>();
    back->sprite = UiFactory::RoundedSprite({150, 150});
    back->color = Palette::panelLight;
    back->raycastTarget = false;
    // This look adds the component itself; the full look gets it from `Template`.
    RewardSlot& slot = *root.AddComponent<RewardSlot>();
    Transform* t = &root.transform();
    const struct {
        const char* name;
        const char* path;
        Ref<GameObject>* field;
    } icons[] = {{"Image_Gold", "ResIcon/res_gold", &slot.Image_Gold},
                 {"Image_Gem", "ResIcon/res_gem", &slot.Image_Gem},
                 {"Image_Artifact", "ResIcon/res_artifact", &slot.Image_Artifact}};
    for (const auto& i : icons) {
        // The pictures are direct children of the root and overlap in one place, from y -56 to 20,
        // clear of the amount that starts at 28.
        Image* icon =
            UiFactory::CreateImage(t, i.name, {76, 76}, Color::White(), ResourceManager::Load(i.path));
        icon->rectTransform()->SetAnchoredPosition({0, -18});
        icon->gameObject()->SetActive(false);
        *i.field = icon->gameObject();
    }
    slot.Label_Count = HubUi::Text(t, "Label_Count", "", Theme::kTextBody, {0, 48}, {140, 40}, Palette::text,
                                   FontWeight::Bold);
}

}  // namespace

Template RewardSlot::Template(Look look) {
    // `look` is captured by value because the builder runs after this call has returned. The
    // `engine::` is needed since the plain name means this method here.
    return engine::Template{"RewardSlot", [look](GameObject& root) {
                                auto* rect = root.AddComponent<RectTransform>();
                                // The size is set before the parts are made: 150 square for the
                                // compact card, 190 high for the full one, which also carries a
                                // name.
                                if (look == Look::Compact) {
                                    rect->sizeDelta = {150, 150};
                                    BuildCompact(root);
                                } else {
                                    rect->sizeDelta = {150, 190};
                                    BuildFull(root, *root.AddComponent<RewardSlot>());
                                }
                            }};
}
