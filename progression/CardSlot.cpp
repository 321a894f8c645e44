/*
 * Shows one shelter card as one of three stacked faces: the back, the gold front or the trash
 * front. Template builds the faces, the first OnEnable deals the card face down, and CardFlip
 * swaps the back for the front that `symbolIndex` picks. Whether a card is turned is not stored
 * apart: IsFlipped reads it from the back's active flag.
 */
#include "progression/CardSlot.h"

#include "common/HubUi.h"
#include "core/Palette.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/CampUi.h"

using namespace engine;
using UI = CampUi;

// A card shows its back when it first appears; shown again (the shelter reopened) it keeps its face.
void CardSlot::OnEnable() {
    // Without this flag each reopening of the shelter would turn the card face down again.
    if (dealt_) return;
    dealt_ = true;
    UI::Show(UnFlip, true);
    UI::Show(Flip_Gold, false);
    UI::Show(Flip_Trash, false);
}

void CardSlot::CardFlip() {
    UI::Show(UnFlip, false);
    // Symbol 0 is gold and any other value is trash, including the initial -1, so `symbolIndex`
    // has to be set before the flip.
    UI::Show(Flip_Gold, symbolIndex == 0);
    UI::Show(Flip_Trash, symbolIndex != 0);
    // The faces are already swapped when the punch starts, so IsFlipped is true from the first
    // moment of the animation.
    Tweens::PunchRotation(transform(), {0, 180, 0}, 0.3f, 10, 1);
}

bool CardSlot::IsFlipped() const {
    GameObject* back = UnFlip.Get();
    // activeSelf looks at the back's own flag, so a closed shelter does not make its cards count
    // as turned. A card without a back counts as not turned.
    return back && !back->activeSelf();
}

Template CardSlot::Template() {
    return engine::Template{
        "CardSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {180, 260};
            auto* card = root.AddComponent<CardSlot>();
            Transform* t = &root.transform();
            Image* back = UiFactory::CreateImage(t, "UnFlip", {180, 260}, Palette::cardBack,
                                                 UiFactory::RoundedSprite({180, 260}));
            HubUi::MakeIcon(&back->transform(), "Mark", HubUi::Icon::Flag, 72, {0, 0});
            card->UnFlip = back->gameObject();
            Image* gold = UiFactory::CreateImage(t, "Flip_Gold", {180, 260}, Palette::cardGold,
                                                 UiFactory::RoundedSprite({180, 260}));
            HubUi::MakeIcon(&gold->transform(), "Coin", HubUi::Icon::Gold, 110, {0, 0});
            card->Flip_Gold = gold->gameObject();
            Image* trash = UiFactory::CreateImage(t, "Flip_Trash", {180, 260}, Palette::cardTrash,
                                                  UiFactory::RoundedSprite({180, 260}));
            HubUi::MakeIcon(&trash->transform(), "Junk", HubUi::Icon::Stone, 100, {0, 0});
            card->Flip_Trash = trash->gameObject();
            // The fronts are created after the back and cover the same area, so they are hidden
            // here to leave the back in view.
            gold->gameObject()->SetActive(false);
            trash->gameObject()->SetActive(false);
        }};
}
