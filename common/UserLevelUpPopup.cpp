/*
 * Fills a level-up card from the player's current level and the matching table row, and cleans up
 * after itself when hidden. Awake must have fetched the record and the tables before Start runs
 * the update, which returns early if either is absent. Template creates the labels empty and
 * stores them in the popup's fields, the only link between the built layout and the update.
 * Confirming runs the card's hide action, and disabling the object leads to OnDisable, which
 * reports to the hub and then destroys the popup.
 */
#include "common/UserLevelUpPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"

using namespace engine;

void UserLevelUpPopup::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
}

void UserLevelUpPopup::UserLevelUpPopupUpdate() {
    UserData* user = userData.Get();
    if (!user || !tables) return;
    const auto& rows = tables->userLevelTable.dataArray;
    // Levels count from 1 and rows from 0, so level 1 reads row 0, and with 50 rows level 50 reads
    // row 49. A level outside the table returns here and leaves the card as the template made it.
    if (user->userLevel < 1 || static_cast<size_t>(user->userLevel) > rows.size()) return;
    const UserLevelTableData& row = rows[static_cast<size_t>(user->userLevel - 1)];
    if (Label_UserLevel) Label_UserLevel->SetText(std::to_string(user->userLevel));
    if (Label_Gem) Label_Gem->SetText(Format("x{0}", row.rewardgem));
    // A row without a description clears the label directly and makes no binding; otherwise the
    // description is used as a term for the localized text.
    if (row.description.empty() && Label_Description)
        Label_Description->SetText("");
    else if (!row.description.empty())
        LocalizedText::Bind(Label_Description, row.description);
    // A negative index means that the level unlocks no skill, while 0 is a valid skill. The reward
    // object is switched both ways, so a repeated update for another level does not keep the
    // earlier state.
    if (row.unlockskillindex >= 0) {
        if (Image* icon = Image_SkillIcon.Get()) {
            ResourceManager* resources = ResourceManager::Instance();
            // Without a resource manager the icon gets the placeholder sprite.
            icon->sprite = resources ? ResourceManager::At(resources->SkillIcon, row.unlockskillindex)
                                     : ResourceManager::Placeholder();
        }
        if (Reward_Skill) Reward_Skill->SetActive(true);
    } else if (Reward_Skill) {
        Reward_Skill->SetActive(false);
    }
}

void UserLevelUpPopup::OnDisable() {
    // Leaving early during an unload or a destruction also skips the hub callback, so tearing down
    // a scene does not start a tutorial.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    // Scene index 1 is the hub. The callback is shared by all instances and may be unset, hence
    // the check; it runs before the destruction is requested. In the battle the popup is just
    // destroyed.
    if (SceneManager::GetActiveSceneIndex() == 1 && onHiddenInHub) onHiddenInHub();
    Destroy(gameObject());
}

Template UserLevelUpPopup::Template() {
    return engine::Template{
        "UserLevelUpPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<UserLevelUpPopup>();
            PopupCard popupCard = PopupCard::On(root, {560, 640}, PopupCard::Backdrop::Hides);
            Transform* c = popupCard.panel();
            popupCard.Title("popup_userlevelup_title", Theme::kTextTitle, {0, -250}, {500, 70},
                            Palette::gold);
            Image* badge = UiFactory::CreateImage(c, "Badge", {170, 170}, Palette::experience,
                                                  MakeShapeSprite("Badge", SpriteShape::Circle));
            badge->rectTransform()->SetAnchoredPosition({0, -110});
            badge->raycastTarget = false;
            popup->Label_UserLevel =
                HubUi::Text(&badge->transform(), "Label_UserLevel", "", Theme::kTextDisplay, {0, 0},
                            {170, 110}, Palette::text, FontWeight::ExtraBold);

            // The rewards side by side, centred; a level without a skill shows the gems alone.
            RectTransform* frame = UiFactory::CreateRect(c, "LevelUpRewardFrame", {480, 120}, {0, 50});
            // The gem box of 200, the spacing of 30 and the skill box of 120 add up to 350, which
            // fits the frame's width of 480. Wider rewards need a wider frame.
            auto* layout = frame->gameObject()->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 30;
            layout->childAlignment = Alignment::MiddleCenter;
            popup->LevelUpRewardFrame = frame->gameObject();
            RectTransform* gem =
                UiFactory::CreateRect(&frame->transform(), "Reward_Gem", {200, 110}, {-100, 0});
            HubUi::MakeIcon(&gem->transform(), "Image_Gem", HubUi::Icon::Gem, 56, {-55, 0});
            popup->Label_Gem =
                HubUi::Text(&gem->transform(), "Label_Gem", "", Theme::kTextTitle, {45, 0}, {120, 60},
                            Palette::gemText, FontWeight::ExtraBold, Alignment::MiddleLeft);
            popup->Reward_Gem = gem->gameObject();
            RectTransform* skill =
                UiFactory::CreateRect(&frame->transform(), "Reward_Skill", {120, 110}, {110, 0});
            Image* icon =
                UiFactory::CreateImage(&skill->transform(), "Image_SkillIcon", {96, 96}, Color::White());
            icon->raycastTarget = false;
            popup->Image_SkillIcon = icon;
            popup->Reward_Skill = skill->gameObject();

            popup->Label_Description = HubUi::Text(c, "Label_Description", "", Theme::kTextBody, {0, 160},
                                                   {500, 80}, Palette::text, FontWeight::Regular);
            Button* ok = LocalizedText::Bind(UiFactory::CreateTextButton(c, "Button_Confirm", "", {260, 96},
                                                                         Palette::confirm, popupCard.hide),
                                             "word_confirm");
            ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 250});

            // The card starts at 80 % and grows to full size in 0.2 s. The tween ignores the time
            // scale, so the card still opens while the game's time is stopped; without it the card
            // would stay at the reduced size.
            c->SetLocalScale({0.8f, 0.8f, 1});
            Tweens::Scale(*c, 1.0f, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
        }};
}
