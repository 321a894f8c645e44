/*
 * Builds a row of the tip list and chooses its text from the player's record: Awake finds the
 * record, Start writes the text. The row handles no press itself and starts with its dot hidden;
 * both are left to the code that fills the list.
 */
#include "progression/TipListSlot.h"

#include "common/HubUi.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/MainScene.h"

using namespace engine;

void TipListSlot::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
}

// Waits for Start so that a tipIndex set right after the row is created counts. An index changed
// later needs another TipListSlotRefresh.
void TipListSlot::Start() {
    TipListSlotRefresh();
}

void TipListSlot::TipListSlotRefresh() {
    UserData* user = userData.Get();
    if (!user || !Label_Tip) return;
    // -1 marks a tip not seen. A negative index becomes a huge size_t, so like one past the end it
    // counts as not seen and reads nothing. Index 3 with a stored 0 gives the key "Tip/tip_3".
    bool seen = size_t(tipIndex) < user->tip_BookList.size() && user->tip_BookList[size_t(tipIndex)] != -1;
    LocalizedText::Bind(Label_Tip, seen ? "Tip/tip_" + std::to_string(tipIndex) : "word_unidentified",
                        seen ? LocalizedText::Formatted() : LocalizedText::Compose());
}

Template TipListSlot::Template() {
    return engine::Template{
        "TipListSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {620, 120};
            auto* slot = root.AddComponent<TipListSlot>();
            Image* bg = root.AddComponent<Image>();
            bg->sprite = UiFactory::RoundedSprite({620, 120}, 18);
            bg->color = Color::White();
            slot->Image_Background = bg;
            slot->SlotButton = root.AddComponent<Button>();
            Transform* t = &root.transform();
            // 12 smaller than the row each way, which leaves a rim of 6 where the colour of
            // Image_Background shows.
            Image* card = UiFactory::CreateImage(t, "Card", {608, 108}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({608, 108}, 14));
            // Presses have to pass through to the button on the root.
            card->raycastTarget = false;
            // A light frame, so that the bulb tinted down to a shadow (a tip not registered) still shows.
            Image* frame = UiFactory::CreateImage(t, "Image_CategoryFrame", {84, 84}, Palette::categoryFrame,
                                                  UiFactory::RoundedSprite({84, 84}, 14));
            frame->rectTransform()->SetAnchoredPosition({-250, 0});
            frame->raycastTarget = false;
            slot->Image_CategoryFrame = frame;
            Image* icon = UiFactory::CreateImage(&frame->transform(), "Image_Icon", {72, 72}, Color::White(),
                                                 ResourceManager::Load("UiIcon/tip"));
            icon->raycastTarget = false;
            slot->Image_Icon = icon;
            // Spans -190 to 290, so the text starts 18 to the right of the frame, which ends at
            // -208.
            slot->Label_Tip = HubUi::Text(t, "Label_Tip", "", Theme::kTextSmall, {50, 0}, {480, 100},
                                          Palette::text, FontWeight::Regular, Alignment::MiddleLeft);
            GameObject* unlock = GameObject::Create("Unlock", t);
            unlock->AddComponent<RectTransform>();
            unlock->SetActive(false);
            slot->Unlock = unlock;
            Image* dot = UiFactory::CreateImage(t, "Noti", {28, 28}, Palette::danger,
                                                MakeShapeSprite("Dot", SpriteShape::Circle));
            // Upper right corner, 18 from the side and 16 from the top, so the 28 wide dot stays
            // inside the row.
            dot->rectTransform()->SetAnchoredPosition({292, -44});
            dot->raycastTarget = false;
            dot->gameObject()->SetActive(false);
            slot->Noti = dot->gameObject();
        }};
}
