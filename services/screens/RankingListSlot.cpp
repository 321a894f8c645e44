/*
 * Builds the look of one ranking row and hands its labels and crowns out through references. All
 * texts start empty and all crowns inactive, so an instance shows no place until it is filled and
 * the crown that applies is switched on.
 */
#include "services/screens/RankingListSlot.h"

#include "common/HubUi.h"
#include "core/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// Makes one crown as a 44 by 44 image whose corner radius of 22 is half its side, which rounds it
// to a disc.
Image* Crown(Transform* parent, const char* name, Color color) {
    Image* crown =
        UiFactory::CreateImage(parent, name, {44, 44}, color, UiFactory::RoundedSprite({44, 44}, 22));
    // All the crowns get this same spot, which is also where the rank label sits, so they would
    // cover one another if several were active.
    crown->GetComponent<RectTransform>()->SetAnchoredPosition({-270, 0});
    // Inactive from the start: a row without a crown needs no further step, and the filling code
    // only ever has to switch one on.
    crown->gameObject()->SetActive(false);
    return crown;
}

}  // namespace

Template RankingListSlot::Template() {
    return engine::Template{
        "RankingListSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {600, 76};
            Image* back = root.AddComponent<Image>();
            back->color = Palette::panelLight;
            back->sprite = UiFactory::RoundedSprite({600, 76}, 14);
            auto* slot = root.AddComponent<RankingListSlot>();
            Transform* t = &root.transform();
            slot->Image_GoldCrown = Crown(t, "Image_GoldCrown", Palette::crownGold);
            slot->Image_SilverCrown = Crown(t, "Image_SilverCrown", Palette::crownSilver);
            slot->Image_BronzeCrown = Crown(t, "Image_BronzeCrown", Palette::crownBronze);
            slot->Image_MyCrown = Crown(t, "Image_MyCrown", Palette::crownMine);
            slot->Label_Rank = HubUi::Text(t, "Label_Rank", "", Theme::kTextBody, {-270, 0}, {70, 60},
                                           Palette::text, FontWeight::ExtraBold);
            slot->Label_NickName =
                HubUi::Text(t, "Label_NickName", "", Theme::kTextBody, {-100, 0}, {260, 60}, Palette::text,
                            FontWeight::Bold, Alignment::MiddleLeft);
            // A nickname of the server's full 16 characters is drawn smaller rather than over the stage.
            slot->Label_NickName->richText = false;
            // One line only, since wrapping would otherwise come before shrinking.
            slot->Label_NickName->wrap = false;
            slot->Label_NickName->overflow = Label::Overflow::Shrink;
            slot->Label_NickName->minShrink = 0.4f;
            // The columns leave little room: the nickname is centred at -100 and 260 wide, so it
            // ends at 30, and this label, centred at 160 and 250 wide, begins at 35. Widening one
            // means moving the other.
            slot->Label_MaxStage = HubUi::Text(t, "Label_MaxStage", "", Theme::kTextBody, {160, 0}, {250, 60},
                                               Palette::gold, FontWeight::Bold, Alignment::MiddleRight);
            slot->Label_MaxStage->wrap = false;
            slot->Label_MaxStage->overflow = Label::Overflow::Shrink;
            // The place has just 70 units, so a number with many digits shrinks too.
            slot->Label_Rank->wrap = false;
            slot->Label_Rank->overflow = Label::Overflow::Shrink;
        }};
}
