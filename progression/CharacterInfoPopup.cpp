/*
 * Shows the character's figures in a popup that is built from a template and filled once from
 * Temp_PlayerStats. Template creates eight caption and value rows and an empty list; Awake finds
 * the stats and the hub, and Start writes the values and adds the percentage lines to the list.
 * Hiding the popup is what ends it: OnDisable brings back the panel of the character screen and
 * then destroys the popup.
 */
#include "progression/CharacterInfoPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Format.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "progression/CharacterPopup.h"

using namespace engine;

void CharacterInfoPopup::Awake() {
    playerStats = Temp_PlayerStats::Instance();
    mainScene = MainScene::Instance();
}

void CharacterInfoPopup::Start() {
    CharacterStatsUpdate();
}

void CharacterInfoPopup::OnDisable() {
    // While the scene unloads or the popup is already being destroyed there is nothing to bring
    // back, and touching the hub or calling Destroy again is avoided.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    // The hub holds the character screen as a plain object, so the panel is reached through its
    // CharacterPopup component. If a link is missing the panel is left alone, but the popup is
    // still destroyed.
    if (MainScene* hub = mainScene.Get())
        if (GameObject* screen = hub->CharacterPopup.Get())
            if (auto* c = screen->GetComponent<CharacterPopup>())
                if (c->CharacterPopupObject) c->CharacterPopupObject->SetActive(true);
    Destroy(gameObject());
}

void CharacterInfoPopup::CharacterStatsUpdate() {
    Temp_PlayerStats* s = playerStats.Get();
    // Without stats the value labels keep the empty text from Template and the list gets no lines.
    if (!s) return;
    auto set = [](const Ref<Label>& l, float v) {
        if (l) l->SetText(Format("{0}", v));
    };
    set(Label_AttackDamageValue, s->calAttackDamage);
    set(Label_HpValue, s->maxHp);
    set(Label_StaminaValue, s->maxStamina);
    set(Label_GetMoreItemValue, s->add_GetMoreItem);
    set(Label_NormalMissileCount, s->normalMissileCount);
    set(Label_AttackSpeedCount, s->attackSpeedCount);
    set(Label_RotationMissileCount, s->rotationMissileCount);
    set(Label_RotationSpeedCount, s->rotationSpeedCount);
    GameObject* list = SubInfoList.Get();
    if (!list) return;
    const std::pair<const char*, float> lines[] = {
        {"word_stats_criticalchance", s->criticalChance},
        {"word_stats_criticaldamage", s->criticalDamage},
        {"word_stats_movementspeed", s->movementSpeedMultiplier},
        {"word_stats_dodge", s->add_Stats_Dodge},
        {"word_stats_instantdeath", s->add_InstantDeath},
        {"word_stats_bossmoredamage", s->multiplier_BossMoreDamage},
        {"word_stats_itemgetrange", s->multiplier_ItemGetRange},
        {"word_stats_itembuff_stamina", s->multiplier_ItemBuff_Stamina},
        {"word_stats_itembuff_hp", s->add_ItemBuff_Hp}};
    for (const auto& [term, value] : lines) {
        // Lines are added without clearing the list first, so this method is meant to run once for
        // a popup; a second call would add the nine lines again.
        GameObject* line = Instantiate(Label_CharacterInfo, &list->transform());
        // The lambda takes its own copy of the number, so it does not depend on the `lines` array,
        // which is gone once this method returns.
        float shown = value;
        if (Label* l = line ? line->GetComponent<Label>() : nullptr)
            LocalizedText::Bind(l, term,
                                [shown](const std::string& text) { return Format(text + " +{0:p}", shown); });
    }
}

Template CharacterInfoPopup::Template() {
    return engine::Template{
        "CharacterInfoPopup", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            auto* popup = root.AddComponent<CharacterInfoPopup>();
            PopupCard popupCard = PopupCard::On(root, {640, 1080});
            Transform* p = popupCard.panel();
            popupCard.Title("popup_character_stats", Theme::kTextTitle, {0, -480}, {400, 64});
            popupCard.Close({266, -486});
            // Pairs a caption term with the member that will hold its value label, so one loop can
            // build the row and store the label. CharacterStatsUpdate later writes through those
            // members, so a new figure needs an entry here and a `set` call there.
            const std::pair<const char*, Ref<Label> CharacterInfoPopup::*> rows[] = {
                {"word_stats_attackdamage", &CharacterInfoPopup::Label_AttackDamageValue},
                {"word_stats_hp", &CharacterInfoPopup::Label_HpValue},
                {"word_stats_stamina", &CharacterInfoPopup::Label_StaminaValue},
                {"word_stats_getmoreitem", &CharacterInfoPopup::Label_GetMoreItemValue},
                {"word_stats_normalmissilecount", &CharacterInfoPopup::Label_NormalMissileCount},
                {"word_stats_attackspeedcount", &CharacterInfoPopup::Label_AttackSpeedCount},
                {"word_stats_rotationmissilecount", &CharacterInfoPopup::Label_RotationMissileCount},
                {"word_stats_rotationspeedcount", &CharacterInfoPopup::Label_RotationSpeedCount}};
            // The rows step down by 56 from -400, so the eighth lies at -400 + 7 * 56 = -8, above
            // the list that begins at 40.
            float y = -400;
            for (const auto& [term, field] : rows) {
                LocalizedText::Bind(
                    HubUi::Text(p, "Caption", "", Theme::kTextBody, {-100, y}, {360, 50}, Palette::textMuted,
                                FontWeight::Regular, Alignment::MiddleLeft),
                    term);
                popup->*field = HubUi::Text(p, "Value", "", Theme::kTextBody, {200, y}, {180, 50},
                                            Palette::text, FontWeight::Bold, Alignment::MiddleRight);
                y += 56;
            }
            // With its middle at 280 and a height of 480 the list reaches from 40 to 520, inside
            // the panel's lower edge at 540. Nine lines of 48 with eight gaps of 4 take 464 of the
            // 480, so there is no room for a tenth.
            RectTransform* sub = UiFactory::CreateRect(p, "SubInfoList", {560, 480}, {0, 280});
            auto* layout = sub->gameObject()->AddComponent<VerticalLayoutGroup>();
            layout->spacing = 4;
            layout->controlChildWidth = true;
            layout->childAlignment = Alignment::UpperCenter;
            popup->SubInfoList = sub->gameObject();
            // The template for one percentage line. CharacterStatsUpdate looks for the Label on
            // the line's root object, so the component has to stay there and not on a child.
            popup->Label_CharacterInfo =
                engine::Template{"Label_CharacterInfo", [](GameObject& line) {
                                     line.AddComponent<RectTransform>()->sizeDelta = {560, 48};
                                     auto* l = line.AddComponent<Label>();
                                     l->fontSize = Theme::kTextSmall;
                                     l->color = Palette::text;
                                     l->alignment = Alignment::MiddleLeft;
                                 }};
            popupCard.ScaleIn();
        }};
}
