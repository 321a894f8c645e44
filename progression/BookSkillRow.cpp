/*
 * Builds one row of the skill book and fills in its icon and texts. Template lays out the parts
 * with empty texts and a hidden dot; Refresh then draws the row from `skillIndex`, which has to be
 * set beforehand. The dot, the background colour and the click are left to the code that owns the
 * row.
 */
#include "progression/BookSkillRow.h"

#include "common/HubUi.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"

using namespace engine;

void BookSkillRow::Refresh(int registrations, int level) {
    DesignData* design = DesignData::Instance();
    const DesignTables* tables = design ? design->tables() : nullptr;
    if (ResourceManager* res = ResourceManager::Instance(); res && Image_Icon)
        Image_Icon->sprite = ResourceManager::At(res->SkillIcon, skillIndex);
    // The cast turns a negative index into a huge number, so one test covers both ends of the
    // table. Outside it the label keeps the text it had.
    if (tables && size_t(skillIndex) < tables->skillTable.dataArray.size() && Label_Name)
        LocalizedText::Bind(Label_Name, "Skill/" + tables->skillTable.dataArray[size_t(skillIndex)].name);
    // A count of -1 is shown as 0: -1 registrations at level 2 read "0/2".
    if (Label_Count) Label_Count->SetText(Format("{0}/{1}", std::max(registrations, 0), std::max(level, 0)));
}

Template BookSkillRow::Template() {
    return engine::Template{
        "SkillListSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {620, 130};
            auto* row = root.AddComponent<BookSkillRow>();
            Image* bg = root.AddComponent<Image>();
            bg->sprite = UiFactory::RoundedSprite({620, 130}, 18);
            bg->color = Color::White();
            row->Image_Background = bg;
            row->SlotButton = root.AddComponent<Button>();
            Transform* t = &root.transform();
            // The card is 12 units smaller than the root in both directions, so a rim of 6 units
            // of Image_Background stays visible around it and carries the row's colour.
            Image* card = UiFactory::CreateImage(t, "Card", {608, 118}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({608, 118}, 14));
            // The card, the icon and the dot do not take presses, so that a press on them reaches
            // the Button on the root.
            card->raycastTarget = false;
            Image* icon = UiFactory::CreateImage(t, "Image_Icon", {96, 96}, Color::White());
            icon->rectTransform()->SetAnchoredPosition({-240, 0});
            icon->raycastTarget = false;
            row->Image_Icon = icon;
            row->Label_Name = HubUi::Text(t, "Label_Name", "", Theme::kTextBody, {20, 0}, {380, 60},
                                          Palette::text, FontWeight::Bold, Alignment::MiddleLeft);
            row->Label_Count = HubUi::Text(t, "Label_Count", "", Theme::kTextBody, {230, 0}, {100, 60},
                                           Palette::gold, FontWeight::Bold, Alignment::MiddleRight);
            Image* dot = UiFactory::CreateImage(t, "Noti", {28, 28}, Palette::danger,
                                                MakeShapeSprite("Dot", SpriteShape::Circle));
            dot->rectTransform()->SetAnchoredPosition({292, -50});
            dot->raycastTarget = false;
            // Starts hidden, and Refresh does not touch it: whoever fills the row has to switch it
            // on.
            dot->gameObject()->SetActive(false);
            row->Noti = dot->gameObject();
        }};
}
