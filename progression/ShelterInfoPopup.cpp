/*
 * Builds the shelter's explanation card and undoes its opening when it is hidden. The payout lines
 * are computed by ShelterRule::Evaluate while the card is built, so they follow a change of the
 * rule. OnDisable does the closing work, whatever switched the object off.
 */
#include "progression/ShelterInfoPopup.h"

#include "common/PopupCard.h"
#include "core/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "engine/util/Format.h"
#include "progression/ProgressionUi.h"
#include "rules/ShelterRule.h"

using namespace engine;

void ShelterInfoPopup::OnDisable() {
    // An unload or a destroy already under way also leads here; then neither the decoration nor
    // this object is touched again.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    if (GameObject* deco = decoration.Get()) deco->SetActive(true);
    Destroy(gameObject());
}

Template ShelterInfoPopup::Template() {
    return engine::Template{
        "ShelterInfoPopup", [](GameObject& root) {
            root.AddComponent<ShelterInfoPopup>();
            Image* card = PopupCard::Titled(root, "popup_shelterinfo_title", {600, 700}).card;
            Transform* c = &card->transform();
            HubUi::Text(c, "Label_Info", ProgressionUi::T("popup_shelterinfo_text"), Theme::kTextBody,
                        {0, -130}, {520, 240}, Palette::text, FontWeight::Regular);
            // The payout of three, two, one and no gold cards, as the flip settles it.
            const std::string line = ProgressionUi::T("popup_shelterinfo_payout");
            float y = 40;
            for (int gold = 3; gold >= 0; --gold) {
                ShelterRule::Symbols symbols{};
                // Symbol 0 is the gold card and 1 stands for a card that is not: gold 2 gives 0,
                // 0, 1. The bet of 1 is a filler, since only the multiplier is read.
                for (int k = 0; k < 3; ++k) symbols[size_t(k)] = k < gold ? 0 : 1;
                float multiplier = ShelterRule::Evaluate(symbols, 1).multiplier;
                HubUi::Text(c, "Label_Payout", Format(line, gold, multiplier), Theme::kTextBody, {0, y},
                            {480, 50}, gold > 0 ? Palette::gold : Palette::textMuted, FontWeight::Bold);
                y += 60;
            }
        }};
}
