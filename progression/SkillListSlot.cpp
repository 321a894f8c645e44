/*
 * Builds one row of the skill list and draws it from the skill table and the user's data.
 * Template() lays out the parts with the tags and the dot hidden, Awake collects the data sources
 * and star templates, and Start calls SkillListSlotDataUpdate. The creator must set skillIndex
 * between making the row and its Start; otherwise the row shows skill 0. The update touches
 * neither Unlock nor Noti, so what the creator has set there stays.
 */
#include "progression/SkillListSlot.h"

#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "hub/MainScene.h"
#include "progression/ProgressionUi.h"
#include "rules/SkillRule.h"

using namespace engine;

void SkillListSlot::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    // Stays null without design data, and the update then leaves the row as the template made it.
    if (DesignData* data = DesignData::Instance()) skillTable = data->skillTable;
    if (MainScene* hub = mainScene.Get()) {
        // Star templates set on the row beforehand win; the hub only fills the empty ones.
        if (!StarYellowPrefab_Simple) StarYellowPrefab_Simple = hub->StarYellowPrefab_Simple;
        if (!StarWhitePrefab) StarWhitePrefab = hub->StarWhitePrefab;
    }
}

void SkillListSlot::SkillListSlotDataUpdate() {
    // An index outside the table ends the update before anything is drawn. The sign is tested
    // first, because a negative index cast to size_t would become a huge number.
    if (!skillTable || skillIndex < 0 || static_cast<size_t>(skillIndex) >= skillTable->dataArray.size())
        return;
    const SkillTableData& row = skillTable->dataArray[static_cast<size_t>(skillIndex)];
    if (Image* frame = Image_CategoryFrame.Get())
        frame->color = ColorManager::SkillCategoryColor(row.category);
    if (Image* icon = Image_Icon.Get()) {
        ResourceManager* resources = ResourceManager::Instance();
        // With icons loaded the picture is used; without them the plain square takes the colour of
        // the skill's type, so rows can still be told apart.
        if (resources && !resources->SkillIcon.empty())
            icon->sprite = ResourceManager::At(resources->SkillIcon, skillIndex);
        else
            icon->color = ColorManager::SkillTypeColor(row.type);
    }
    if (Label* name = Label_Name.Get()) LocalizedText::Bind(name, "Skill/" + row.name);
    // A missing user counts as -1, the same as a locked skill, and gives no yellow star.
    int level = userData ? SkillRule::Level(*userData, skillIndex) : -1;
    // Levels below 1 are raised to 0, since -1 only marks a locked skill and is no number of
    // stars. Level 3 gives 3 yellow stars out of 6.
    ProgressionUi::StarRow(SkillGrade.Get(), level < 1 ? 0 : level, 6, StarYellowPrefab_Simple,
                           StarWhitePrefab);
    // The tag is set both ways, so calling the update again after a skill was taken off also hides
    // it.
    if (GameObject* using_ = Using.Get())
        using_->SetActive(userData && SkillRule::IsEquipped(*userData, skillIndex));
}

Template SkillListSlot::Template() {
    // The engine:: prefix is needed here: inside the class the plain name Template means this
    // function.
    return engine::Template{
        "SkillListSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {600, 120};
            auto* slot = root.AddComponent<SkillListSlot>();
            Transform* t = &root.transform();
            // The background is the one picture in the row that keeps taking presses. The frame,
            // icon, tags and dot turn theirs off, so a press on them reaches the row's button.
            Image* back = UiFactory::CreateImage(t, "Image_Background", {600, 120}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({600, 120}));
            slot->Image_Background = back;
            slot->SlotButton = root.AddComponent<Button>();
            Image* frame = UiFactory::CreateImage(t, "Image_CategoryFrame", {100, 100}, Color::White(),
                                                  UiFactory::RoundedSprite({100, 100}));
            frame->rectTransform()->SetAnchoredPosition({-235, 0});
            frame->raycastTarget = false;
            slot->Image_CategoryFrame = frame;
            Image* icon = UiFactory::CreateImage(&frame->transform(), "Image_Icon", {84, 84}, Color::White());
            icon->raycastTarget = false;
            slot->Image_Icon = icon;
            // The name is 330 wide around x = -5, so it runs from -170 to 160. That leaves it
            // clear of the frame, which ends at -185, and of the tags, which begin at 165.
            slot->Label_Name = HubUi::Text(t, "Label_Name", "", Theme::kTextBody, {-5, -22}, {330, 44},
                                           Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            RectTransform* grade = UiFactory::CreateRect(t, "SkillGrade", {330, 40}, {-5, 26});
            auto* layout = grade->gameObject()->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 4;
            layout->childAlignment = Alignment::MiddleLeft;
            // Left empty here; StarRow fills it once the level is known.
            slot->SkillGrade = grade->gameObject();
            Image* usingTag = UiFactory::CreateImage(t, "Using", {120, 44}, Palette::confirm,
                                                     UiFactory::RoundedSprite({120, 44}, 22));
            usingTag->rectTransform()->SetAnchoredPosition({225, 0});
            usingTag->raycastTarget = false;
            LocalizedText::Bind(
                HubUi::Text(&usingTag->transform(), "Label", "", Theme::kTextCaption, {0, 0}, {120, 40}),
                "word_skillusing");
            // Hidden by default; SkillListSlotDataUpdate shows it for an equipped skill.
            usingTag->gameObject()->SetActive(false);
            slot->Using = usingTag->gameObject();
            Image* unlock = UiFactory::CreateImage(t, "Unlock", {120, 44}, Palette::gem,
                                                   UiFactory::RoundedSprite({120, 44}, 22));
            // The same spot as the Using tag, so with both active this one, made later, would
            // cover it.
            unlock->rectTransform()->SetAnchoredPosition({225, 0});
            unlock->raycastTarget = false;
            LocalizedText::Bind(
                HubUi::Text(&unlock->transform(), "Label", "", Theme::kTextCaption, {0, 0}, {120, 40}),
                "word_skillnew");
            // Unlock and Noti start hidden and stay so unless the creator of the row turns them
            // on, so a list that sets neither shows plain rows.
            unlock->gameObject()->SetActive(false);
            slot->Unlock = unlock->gameObject();
            Image* noti = UiFactory::CreateImage(t, "Noti", {26, 26}, Palette::danger,
                                                 MakeShapeSprite("Dot", SpriteShape::Circle));
            // The row is 600 by 120, so this centre lies 15 units inside two of its edges, in a
            // corner.
            noti->rectTransform()->SetAnchoredPosition({285, -45});
            noti->raycastTarget = false;
            noti->gameObject()->SetActive(false);
            slot->Noti = noti->gameObject();
        }};
}
