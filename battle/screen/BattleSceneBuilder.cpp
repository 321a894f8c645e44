/*
 * Builds the battle scene in code: cameras, parent objects, managers, the canvas with its popups,
 * the field and the templates for objects made later. BuildScene drives it, creating GameManager
 * and GameScene and then filling their fields with what the helpers make. The order matters: the
 * developer panel stands before the player, the player before the controller that refers to it,
 * and the popups come last on the canvas so that they lie over the rest. Screen positions are
 * offsets from an anchor with y growing downward, so a negative y is higher up.
 */
#include "battle/screen/BattleSceneBuilder.h"

#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/BossWarningSign.h"
#include "battle/field/BattleTemplates.h"
#include "battle/field/DrawOrder.h"
#include "battle/field/PickUpTemplates.h"
#include "battle/player/Player.h"
#include "battle/screen/GameOverPopup.h"
#include "battle/screen/GamePadController.h"
#include "battle/screen/GameScene.h"
#include "battle/screen/GameStartPopup.h"
#include "battle/screen/GoalNavigation.h"
#include "battle/screen/StageClearPopup.h"
#include "battle/screen/TutorialManager_Ingame.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillTemplates.h"
#include "battle/stage/GameManager.h"
#include "battle/stage/SpawnManager.h"
#include "common/HubUi.h"
#include "common/MessageTemplates.h"
#include "common/PopupCard.h"
#include "common/RewardSlot.h"
#include "common/TutorialTalkPopup.h"
#include "common/UserLevelUpPopup.h"
#include "core/ApplicationManager.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {

// The term itself comes back when there is no LocManager, so the screen still builds and shows raw
// terms. Labels get the result as plain text while the scene is being built; a later change of
// language does not reach them through here.
std::string Tr(const std::string& term) {
    LocManager* loc = LocManager::Instance();
    return loc ? loc->Translate(term) : term;
}

// Moves the object relative to the anchors it already has, and does nothing if it has no
// rectangle. The component itself must not be null. PinTop and PinBottom use the rectangle
// unchecked, so they need an object that surely has one.
RectTransform* Place(Component* c, Vec2 position) {
    RectTransform* r = RectOf(c->gameObject());
    if (r) r->SetAnchoredPosition(position);
    return r;
}

// A rectangle anchored at the top (y measured down from the top edge) or the bottom of its parent.
RectTransform* PinTop(GameObject* o, Vec2 position) {
    RectTransform* r = RectOf(o);
    r->SetAnchors({0.5f, 0}, {0.5f, 0});
    r->SetAnchoredPosition(position);
    return r;
}

// The anchor is the middle of the bottom edge, so going up from it takes a negative y: the skill
// slots at y -150 have their centre 150 above the edge.
RectTransform* PinBottom(GameObject* o, Vec2 position) {
    RectTransform* r = RectOf(o);
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->SetAnchoredPosition(position);
    return r;
}

Label* MakeLabel(Transform* parent, const std::string& name, const std::string& text, float size,
                 Color color = Palette::text, Vec2 box = {600, 60}, FontWeight weight = FontWeight::Regular,
                 Alignment alignment = Alignment::MiddleCenter) {
    Label* l = UiFactory::CreateLabel(parent, name, text, size, color, alignment, box);
    l->weight = weight;
    return l;
}

// The rows made here start empty; centring keeps what is added later in the middle, whether it is
// one entry or several.
HorizontalLayoutGroup* Row(GameObject* o, float spacing) {
    auto* h = o->AddComponent<HorizontalLayoutGroup>();
    h->spacing = spacing;
    h->childAlignment = Alignment::MiddleCenter;
    return h;
}

// A result popup's frame: backdrop, card and title; returns the card.
GameObject* ResultPanel(Transform* canvas, const std::string& name, const std::string& titleTerm,
                        Color titleColor, GameObject** root) {
    // Callers put their content on the returned card, but add the popup's script to the root and
    // hide the root, so that the backdrop goes with it. The title's centre is 70 below the card's
    // top edge: half of 760 is 380, and 380 - 310 = 70.
    PopupCard card = PopupCard::Create(canvas, name, {620, 760});
    *root = card.root;
    card.At({0, 60});
    card.Title(titleTerm, Theme::kTextHeadline, {0, -310}, {560, 90}, titleColor);
    return card.card->gameObject();
}

// A button that runs a screen operation of the battle screen.
Button* ScreenButton(Transform* parent, const std::string& name, const std::string& term, Vec2 size,
                     Color color, Vec2 position, void (GameScene::*action)()) {
    // The lambda keeps a copy of the member pointer and looks the screen up at each press, so it
    // holds no pointer to a GameScene that may be gone by then. With no screen the press does
    // nothing.
    Button* b = UiFactory::CreateTextButton(parent, name, Tr(term), size, color, [action] {
        if (GameScene* s = GameScene::Instance()) (s->*action)();
    });
    Place(b, position);
    return b;
}

GameObject* Parent(const std::string& name) {
    return GameObject::Create(name);
}

// The middle of the open strip between the play panel (its right edge at x 316) and the screen's right
// edge, as an offset from the screen's centre: the goal arrow and the boss panel sit there.
constexpr float kRightOfPanelX = 158;

// The heads-up display along the top: the player's bars, the play panel, the goal arrow and the boss panel.
void BuildHud(GameScene& scene, Transform* canvas) {
    // The player's bars.
    RectTransform* hpBar = UiFactory::CreateRect(canvas, "PlayerHpBar", {440, 90});
    // With x -110 and a width of 440 the bars run from 330 left of the centre to 110 right of it.
    // That leaves room for the pause control, whose left edge is at 300 - 44 = 256.
    PinTop(hpBar->gameObject(), {-110, 70});
    scene.PlayerHpBar = hpBar->gameObject();
    Slider* hp = UiFactory::CreateSlider(&hpBar->transform(), "Slider_Hp", {420, 34}, Palette::danger);
    Place(hp, {0, -16});
    scene.Slider_Hp = hp;
    Label* hpText = MakeLabel(&hp->transform(), "Label_Hp", "", Theme::kTextSmall, Palette::text, {400, 34},
                              FontWeight::Bold);
    scene.Label_Hp = hpText;
    Slider* st = UiFactory::CreateSlider(&hpBar->transform(), "Slider_Stamina", {420, 16}, Palette::gold);
    Place(st, {0, 22});
    scene.Slider_Stamina = st;

    // The play panel: time, kills, the missions and the upgrade counters.
    Image* info = UiFactory::CreatePanel(canvas, "PlayInfo", {300, 330}, Palette::battleInfoPanel);
    RectTransform* ir = RectOf(info->gameObject());
    // The anchor is the top left corner, not the middle of the top edge as for the bars. The
    // panel's right edge is then at 166 + 150 = 316 and its bottom at 300 + 165 = 465.
    // kRightOfPanelX and the developer panel's y of 480 depend on these two edges, so a change of
    // place or size here must be carried over to them.
    ir->SetAnchors({0, 0}, {0, 0});
    ir->SetAnchoredPosition({166, 300});
    scene.PlayInfo = info->gameObject();
    Transform* it = &info->transform();
    scene.Label_PlayTime = MakeLabel(it, "Label_PlayTime", "00:00", Theme::kTextLarge, Palette::text,
                                     {260, 44}, FontWeight::Bold, Alignment::MiddleLeft);
    Place(scene.Label_PlayTime.Get(), {0, -135});
    Image* killIcon = UiFactory::CreateImage(it, "Image_KillIcon", {26, 26}, Palette::danger,
                                             MakeShapeSprite("kill", SpriteShape::Diamond));
    Place(killIcon, {-110, -90});
    scene.MonsterKillCount = MakeLabel(it, "MonsterKillCount", "0", Theme::kTextBody, Palette::text,
                                       {200, 40}, FontWeight::Bold, Alignment::MiddleLeft);
    Place(scene.MonsterKillCount.Get(), {20, -90});
    // The box starts empty. It has room for three rows of the size of MissionList_WhiteVersion,
    // 280 by 38: 3 x 38 plus two gaps of 4 is 122 of the 130.
    RectTransform* mission = UiFactory::CreateRect(it, "Mission", {280, 130});
    mission->SetAnchoredPosition({0, -5});
    auto* vl = mission->gameObject()->AddComponent<VerticalLayoutGroup>();
    vl->spacing = 4;
    scene.Mission = mission->gameObject();
    // The five counters, each a coloured pip and its number.
    const Color pips[] = {Palette::danger, Palette::gold, Palette::orbit, Palette::confirm, Palette::gem};
    // Entry k of pips, counters and names describes the same counter, so an entry added or moved
    // in one array must be changed in the other two as well, along with the loop's limit of 5. The
    // counters are pointers to the scene's own references, which lets the loop fill them in place.
    Ref<Label>* counters[] = {&scene.Label_AttackDamageCount, &scene.Label_NormalMissileCount,
                              &scene.Label_RotationMissileCount, &scene.Label_AttackSpeedCount,
                              &scene.Label_RotationSpeedCount};
    const char* names[] = {"Label_AttackDamageCount", "Label_NormalMissileCount",
                           "Label_RotationMissileCount", "Label_AttackSpeedCount",
                           "Label_RotationSpeedCount"};
    for (int k = 0; k < 5; ++k) {
        // The column centres are -112, -56, 0, 56 and 112. In each, the pip ends about where the
        // number's box begins, just left of the centre. The last box ends at 112 + 18 + 20 = 150,
        // which is the panel's right edge, so a wider step would push it out.
        float x = -112 + 56 * k;
        Image* pip = UiFactory::CreateImage(it, std::string(names[k]) + "_Icon", {22, 22}, pips[k],
                                            MakeShapeSprite("pip", SpriteShape::Diamond));
        Place(pip, {x - 12, 120});
        *counters[k] = MakeLabel(it, names[k], "0", Theme::kTextSmall, Palette::text, {40, 32},
                                 FontWeight::Bold, Alignment::MiddleLeft);
        Place(counters[k]->Get(), {x + 18, 120});
    }

    // The goal arrow in the open space right of the play panel.
    RectTransform* nav = UiFactory::CreateRect(canvas, "GoalNavigation", {160, 160});
    // On a canvas 720 wide the strip from 316 to 720 has its middle at 518, and 518 - 360 gives
    // the 158 used here.
    PinTop(nav->gameObject(), {kRightOfPanelX, 200});
    auto* navigation = nav->gameObject()->AddComponent<GoalNavigation>();
    Image* arrowBack =
        UiFactory::CreateImage(&nav->transform(), "ArrowBack", {110, 110}, Palette::battleArrowBack,
                               MakeShapeSprite("disc", SpriteShape::Circle));
    Place(arrowBack, {0, -10});
    // The arrow turns about the disc's centre: a head on a short shaft, both children of the turning
    // rectangle. The head is taller than wide, so that its tip is its sharpest corner (about 50 degrees
    // against 65 at the base) and the arrow reads as pointing that way.
    RectTransform* arrow = UiFactory::CreateRect(&nav->transform(), "NavigationImage", {80, 80});
    arrow->SetAnchoredPosition({0, -10});
    // The shaft covers y 0 to 36 and the head -44 to 12, so they overlap by 12 and no gap shows
    // between them. The head lies above the centre, so the unturned arrow points up. Its tip is 44
    // from the centre and stays inside the disc's radius of 55 at any angle.
    Image* shaft = UiFactory::CreateImage(&arrow->transform(), "Shaft", {20, 36}, Palette::confirm,
                                          UiFactory::RoundedSprite({20, 36}, 6));
    Place(shaft, {0, 18});
    Image* head = UiFactory::CreateImage(&arrow->transform(), "Head", {52, 56}, Palette::confirm,
                                         MakeShapeSprite("arrow", SpriteShape::Triangle));
    Place(head, {0, -16});
    // The script gets the rectangle and not the pictures, so that one turn carries shaft and head
    // together and leaves the disc and the distance text alone.
    navigation->NavigationImage = arrow->gameObject();
    Label* dist = MakeLabel(&nav->transform(), "Label_GoalRemainDistance", "", Theme::kTextBody,
                            Palette::text, {200, 40}, FontWeight::Bold);
    dist->wrap = false;
    dist->overflow = Label::Overflow::Shrink;
    Place(dist, {0, 66});
    navigation->Label_GoalRemainDistance = dist;
    scene.GoalNavigation = nav->gameObject();

    // The boss panel, beside the play panel like the goal arrow it replaces.
    RectTransform* boss = UiFactory::CreateRect(canvas, "BossInfo", {380, 90});
    PinTop(boss->gameObject(), {kRightOfPanelX, 200});
    scene.BossInfo = boss->gameObject();
    scene.Label_BossName = MakeLabel(&boss->transform(), "Label_BossName", "", Theme::kTextBody,
                                     Palette::text, {380, 40}, FontWeight::Bold);
    scene.Label_BossName->wrap = false;
    scene.Label_BossName->overflow = Label::Overflow::Ellipsis;
    Place(scene.Label_BossName.Get(), {0, -22});
    scene.Slider_BossHp =
        UiFactory::CreateSlider(&boss->transform(), "Slider_BossHp", {370, 26}, Palette::danger);
    Place(scene.Slider_BossHp.Get(), {0, 20});
    Label* warning = MakeLabel(canvas, "BossWarningSign", "!", Theme::kTextDisplay, Palette::danger,
                               {120, 100}, FontWeight::ExtraBold);
    // The sign's middle is 45 below the bottom of the boss panel, which ends at 200 + 45 = 245, so
    // both can be shown together.
    PinTop(warning->gameObject(), {kRightOfPanelX, 290});
    scene.BossWarningSign = warning->gameObject();
    boss->gameObject()->SetActive(false);
    warning->gameObject()->SetActive(false);
    warning->gameObject()->AddComponent<BossWarningSign>();  // added while hidden

    // The pause control, top right.
    Button* pause =
        UiFactory::CreateTextButton(canvas, "Button_Pause", "", {88, 88}, Palette::panelLight, [] {
            if (GameScene* s = GameScene::Instance()) s->ShowPausePopup();
        });
    PinTop(pause->gameObject(), {300, 60});
    // The button has no caption: two bars 12 wide, centred 12 to either side of the middle, leave
    // a gap of 12 and form the pause sign. They are kept out of the hit test so that a press on a
    // bar reaches the button.
    for (float x : {-12.f, 12.f}) {
        Image* bar = UiFactory::CreateImage(&pause->transform(), "Bar", {12, 40}, Palette::text);
        bar->raycastTarget = false;
        Place(bar, {x, 0});
    }
}

// The player may be null, since BuildScene goes on without one; the pointer is handed to the pads
// and not used here.
void BuildController(GameScene& scene, Transform* canvas, Player* player) {
    RectTransform* controller = UiFactory::CreateRect(canvas, "Controller", {720, 520});
    // Anchors from the bottom left to the bottom right corner make the strip as wide as the
    // canvas, and the offsets put its top 520 above the bottom edge. The 720 given at creation is
    // just a starting width.
    controller->SetAnchors({0, 1}, {1, 1});
    controller->pivot = {0.5f, 1};
    controller->SetOffsets({0, -520}, {0, 0});
    scene.Controller = controller->gameObject();
    Joystick* stick = UiFactory::CreateJoystick(&controller->transform(), "Joystick", 240);
    // Positions inside the strip count from its middle, 260 above the bottom edge, so y 80 puts
    // the stick's centre 180 above that edge.
    Place(stick, {0, 80});
    // The four direction pads light up with the player's movement.
    auto* pads = controller->gameObject()->AddComponent<GamePadController>();
    pads->player = player;
    // Each pad is 160 from the stick's centre at {0, 80}: up is 80 - 160 = -80 and down is 80 +
    // 160 = 240. Moving the stick means moving these too. The slots below follow the same order,
    // right before left; a mismatch would light the wrong pad.
    const std::pair<const char*, Vec2> dirs[] = {
        {"Pad_Up", {0, -80}}, {"Pad_Down", {0, 240}}, {"Pad_Right", {160, 80}}, {"Pad_Left", {-160, 80}}};
    Ref<GameObject>* slots[] = {&pads->Pad_Up, &pads->Pad_Down, &pads->Pad_Right, &pads->Pad_Left};
    for (int k = 0; k < 4; ++k) {
        Image* pad = UiFactory::CreateImage(&controller->transform(), dirs[k].first, {34, 34},
                                            Palette::battlePad, MakeShapeSprite("pad", SpriteShape::Circle));
        Place(pad, dirs[k].second);
        // The right pad at x 160 lies over the strip of the skill slots, which spans x 95 to 355.
        // Being out of the hit test, a lit pad does not take a press meant for what is beneath it.
        pad->raycastTarget = false;
        *slots[k] = pad->gameObject();
        pad->gameObject()->SetActive(false);
    }
}

void BuildGameStartPopup(GameScene& scene, Transform* canvas) {
    Image* panel = UiFactory::CreatePanel(canvas, "GameStartPopup", {600, 520});
    panel->gameObject()->SetActive(false);  // it fills itself each time the stage start shows it
    Place(panel, {0, -60});
    Transform* p = &panel->transform();
    // The panel is already hidden at this point, so the popup's references can be filled in below
    // before it is first shown.
    auto* popup = panel->gameObject()->AddComponent<GameStartPopup>();
    popup->Label_Stage = MakeLabel(p, "Label_Stage", "", Theme::kTextHeadline, Palette::gold, {560, 80},
                                   FontWeight::ExtraBold);
    Place(popup->Label_Stage.Get(), {0, -190});
    Label* artifact = MakeLabel(p, "Label_GetArtifact", Tr("popup_gamestart_getartifact"), Theme::kTextBody,
                                Palette::gem, {560, 44}, FontWeight::Bold);
    Place(artifact, {0, -120});
    // The text is fixed here, so the popup is given the object and not the label, enough to show
    // or hide the line.
    popup->Label_GetArtifact = artifact->gameObject();
    Image* tipBack = UiFactory::CreatePanel(p, "TipFrame", {540, 220}, Palette::panelLight);
    Place(tipBack, {0, 30});
    popup->Label_Tip =
        MakeLabel(&tipBack->transform(), "Label_Tip", "", Theme::kTextBody, Palette::text, {500, 190});
    // The mark is its gold plate with the word on it: a child draws over its parent.
    Image* newTip = UiFactory::CreateImage(&tipBack->transform(), "NewTip", {90, 36}, Palette::gold,
                                           UiFactory::RoundedSprite({90, 36}, 12));
    MakeLabel(&newTip->transform(), "Label_New", Tr("popup_gamestart_newtip"), Theme::kTextSmall,
              Palette::textDark, {90, 36}, FontWeight::ExtraBold);
    // Counted from the frame's centre, whose top left corner is at {-270, -110}. The plate's upper
    // edge is at -95 - 18 = -113, so it stands 3 above the frame like a tag on its corner.
    Place(newTip, {-210, -95});
    popup->NewTip = newTip->gameObject();
    popup->LoadingBar = UiFactory::CreateSlider(p, "LoadingBar", {520, 24}, Palette::confirm);
    Place(popup->LoadingBar.Get(), {0, 200});
    scene.GameStartPopup = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

void BuildResultPopups(GameScene& scene, Transform* canvas) {
    // The defeat popup.
    GameObject* overRoot = nullptr;
    GameObject* over =
        ResultPanel(canvas, "GameOverPopup", "popup_gameover_title", Palette::danger, &overRoot);
    // The script sits on the root, the object that is shown and hidden, while the parts it is
    // given below live on the card.
    auto* gop = overRoot->AddComponent<GameOverPopup>();
    Transform* o = &over->transform();
    RectTransform* stars = UiFactory::CreateRect(o, "MissionStatus", {560, 90});
    stars->SetAnchoredPosition({0, -200});
    Row(stars->gameObject(), 12);
    gop->MissionStatus = stars->gameObject();
    RectTransform* reward = UiFactory::CreateRect(o, "Reward", {560, 170});
    reward->SetAnchoredPosition({0, -40});
    Row(reward->gameObject(), 16);
    gop->Reward = reward->gameObject();
    Image* lock = UiFactory::CreateImage(o, "LockRewardFrame", {580, 180}, Palette::battleLockedReward,
                                         UiFactory::RoundedSprite({580, 180}));
    // The frame has the same centre as the reward row and is created after it, so it lies over the
    // cards. At 580 by 180 against 560 by 170 it reaches 10 past the row at each side and 5 above
    // and below.
    Place(lock, {0, -40});
    lock->raycastTarget = false;
    // The words sit under the dimmed cards, between them and the ad button, never across them.
    Label* lockText = MakeLabel(&lock->transform(), "Label_Lock", Tr("popup_gameover_lockreward"),
                                Theme::kTextSmall, Palette::textMuted, {560, 40}, FontWeight::Bold);
    lockText->wrap = false;
    lockText->overflow = Label::Overflow::Shrink;
    // Counted from the lock frame's centre, so on the card the text is at -40 + 110 = 70. Its box,
    // 50 to 90, begins where the frame ends and stops short of the ad button's top at 148 - 48 =
    // 100.
    Place(lockText, {0, 110});
    gop->LockRewardFrame = lock->gameObject();
    // The glow frame around the ad button: a light violet ring of the button's own colour.
    Image* shining = UiFactory::CreateImage(o, "Shining", {404, 118}, Palette::battleShining,
                                            UiFactory::RoundedSprite({404, 118}, 30));
    // The ring is a full plate behind the button, so it has to be created first. The button, 380
    // by 96 on the same centre, covers its middle and leaves a rim of 12 at the sides and 11 above
    // and below.
    Place(shining, {0, 148});
    shining->raycastTarget = false;
    gop->Shining = shining->gameObject();
    gop->Button_AdsClaim = UiFactory::CreateTextButton(o, "Button_AdsClaim", Tr("popup_gameover_adsclaim"),
                                                       {380, 96}, Palette::gem);
    Place(gop->Button_AdsClaim.Get(), {0, 148});
    // The loading button has the place and size of the claim button, so changing from one to the
    // other moves nothing on the card. It cannot be pressed.
    gop->Button_AdsLoading = UiFactory::CreateTextButton(
        o, "Button_AdsLoading", Tr("popup_gameover_adsloading"), {380, 96}, Palette::panelLight);
    gop->Button_AdsLoading->interactable = false;
    Place(gop->Button_AdsLoading.Get(), {0, 148});
    // The two buttons are 260 wide and centred 145 from the middle, so they run from 15 to 275 on
    // either side with a gap of 30. Here the restart has the confirm colour; on the clear popup
    // that colour goes to the other button.
    ScreenButton(o, "Button_ReStart", "popup_game_restart", {260, 96}, Palette::confirm, {-145, 270},
                 &GameScene::ReStart);
    ScreenButton(o, "Button_GoLobby", "popup_game_lobby", {260, 96}, Palette::panelLight, {145, 270},
                 &GameScene::GoLobby);
    scene.GameOverPopup = overRoot;
    overRoot->SetActive(false);

    // The clear popup.
    GameObject* clearRoot = nullptr;
    GameObject* clear =
        ResultPanel(canvas, "StageClearPopup", "popup_stageclear_title", Palette::gold, &clearRoot);
    auto* scp = clearRoot->AddComponent<StageClearPopup>();
    Transform* c = &clear->transform();
    scp->Label_Description = MakeLabel(c, "Label_Description", Tr("popup_stageclear_description"),
                                       Theme::kTextBody, Palette::textMuted, {560, 50});
    // The description takes a line of its own under the title, so the stars and rewards sit lower
    // than on the defeat popup: -150 against -200, and 30 against -40. With no ad button here,
    // there is room for that.
    Place(scp->Label_Description.Get(), {0, -240});
    RectTransform* cstars = UiFactory::CreateRect(c, "MissionStatus", {560, 90});
    cstars->SetAnchoredPosition({0, -150});
    Row(cstars->gameObject(), 12);
    scp->MissionStatus = cstars->gameObject();
    RectTransform* creward = UiFactory::CreateRect(c, "Reward", {560, 170});
    creward->SetAnchoredPosition({0, 30});
    Row(creward->gameObject(), 16);
    scp->Reward = creward->gameObject();
    ScreenButton(c, "Button_ReStart", "popup_game_restart", {260, 96}, Palette::panelLight, {-145, 270},
                 &GameScene::ReStart);
    // The caption is the term for going on, yet the operation is the same GoLobby as on the defeat
    // popup: the way onward from a cleared stage leads through the lobby.
    ScreenButton(c, "Button_GoLobby", "popup_game_next", {260, 96}, Palette::confirm, {145, 270},
                 &GameScene::GoLobby);
    scene.StageClearPopup = clearRoot;
    clearRoot->SetActive(false);

    // The user level bar over the result popups.
    Image* top = UiFactory::CreatePanel(canvas, "Top", {620, 90}, Palette::panel);
    PinTop(top->gameObject(), {0, 150});
    Transform* t = &top->transform();
    Label* lv =
        MakeLabel(t, "Label_Lv", Tr("popup_game_userlevel"), Theme::kTextSmall, Palette::textMuted, {60, 40});
    Place(lv, {-270, 0});
    scene.Labal_UserLevel = MakeLabel(t, "Labal_UserLevel", "", Theme::kTextLarge, Palette::gold, {70, 50},
                                      FontWeight::ExtraBold);
    Place(scene.Labal_UserLevel.Get(), {-215, 0});
    // The gauge spans x -155 to 175 and the figures' box starts at 235 - 55 = 180, so the gauge
    // can grow by no more than 5 to the right before it runs into them.
    scene.Slider_ExpGauge = UiFactory::CreateSlider(t, "Slider_ExpGauge", {330, 22}, Palette::confirm);
    Place(scene.Slider_ExpGauge.Get(), {10, 0});
    scene.Label_UserLevelExp = MakeLabel(t, "Label_UserLevelExp", "", Theme::kTextSmall, Palette::text,
                                         {110, 40}, FontWeight::Bold, Alignment::MiddleRight);
    Place(scene.Label_UserLevelExp.Get(), {235, 0});
    // The bar is a child of the canvas and of neither result popup, so hiding a popup does not
    // hide it. It has to be switched through this reference.
    scene.Top = top->gameObject();
    top->gameObject()->SetActive(false);
}

void BuildPausePopup(GameScene& scene, Transform* canvas) {
    PopupCard card = PopupCard::Create(canvas, "PausePopup", {520, 460});
    // Buttons go on the card's panel, while the scene keeps the root, so that hiding the popup
    // takes the backdrop along. The buttons are 130 apart and 96 high, which leaves a gap of 34.
    Transform* p = card.panel();
    card.Title("popup_pause_title", Theme::kTextHeadline, {0, -150}, {480, 80});
    ScreenButton(p, "Button_Resume", "popup_pause_resume", {380, 96}, Palette::confirm, {0, -20},
                 &GameScene::ResumeGame);
    ScreenButton(p, "Button_Exit", "popup_pause_exit", {380, 96}, Palette::danger, {0, 110},
                 &GameScene::ExitGame);
    scene.PausePopup = card.root;
    card.root->SetActive(false);
}

// The developer's status panel: one line per artifact and awakening effect the player started with,
// under the left of the HUD. Built always (the effects write their lines into it), shown on a developer's
// device only.
void BuildDeveloperStatus(GameScene& scene, Transform* canvas) {
    RectTransform* panel = UiFactory::CreateRect(canvas, "DEV_PlayerStatus", {330, 0});
    PinTop(panel->gameObject(), {-180, 480});
    // With the pivot on the top edge the panel hangs from y 480, 15 below the play panel's bottom
    // at 465. It is created with no height and grows downward as lines come in, so the first line
    // stays where it is. Ten lines of 26 with gaps of 2 take 10 x 26 + 9 x 2 = 278.
    panel->pivot = {0.5f, 0};
    auto* lines = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    lines->spacing = 2;
    lines->fitHeight = true;
    lines->controlChildWidth = true;
    lines->childAlignment = Alignment::UpperLeft;
    scene.DEV_PlayerStatus = panel->gameObject();
    // The template of one status line. Its text sits in a child of the same 330 by 26, and a long
    // text shrinks so that the line keeps its height.
    scene.Label_ArtifactEffect =
        Template{"Label_ArtifactEffect", [](GameObject& root) {
                     root.AddComponent<RectTransform>()->sizeDelta = {330, 26};
                     Label* line = UiFactory::CreateLabel(&root.transform(), "Label", "", Theme::kTextCaption,
                                                          Palette::text, Alignment::MiddleLeft, {330, 26});
                     line->overflow = Label::Overflow::Shrink;
                 }};
    // Found, never made here: the game-server client comes from the loading scene.
    BackEndManager* server = FindObjectOfType<BackEndManager>();
    // With no server client in the scene the panel stays hidden, as on an ordinary device. The
    // panel object and its template exist in either case, so code that adds lines need not ask
    // which it is.
    panel->gameObject()->SetActive(server && server->isDeveloperMode);
}

RectTransform* FullRect(Transform* parent, const std::string& name) {
    RectTransform* r = UiFactory::CreateRect(parent, name, RectTransform::kCanvasSize);
    // Stretching ties the edges to the parent's, so the layer follows the parent's real size and
    // not the fixed canvas size it was created with.
    r->Stretch();
    return r;
}

}  // namespace

// The obstacles: a crate, a boulder and a fallen log, each drawn on a square picture whose width is the
// obstacle's (the crate and the log fill a band across its middle), over a soft shadow.
Template BattleSceneBuilder::Obstacle(int type) {
    // The type is captured by value, since the builder can run long after this call has returned.
    return {"Obstacle_" + std::to_string(type), [type](GameObject& root) {
                root.tag = "Obstacle";
                // Types repeat in threes, so type 4 is a boulder like type 1. The type must not be
                // negative: -1 % 3 is -1 in C++, which would ask for a picture named obstacle_-1.
                int kind = type % 3;
                Vec2 extent = kind == 1 ? Vec2{1.4f, 1.4f} : kind == 0 ? Vec2{1.6f, 1.2f} : Vec2{2.4f, 0.9f};
                SpriteRenderer::AddShapeChild(
                    root, "Shade", kind == 1 ? SpriteShape::Circle : SpriteShape::RoundedRect,
                    Palette::battleShadow, extent, DrawOrder::kObstacleShade, {0.06f, -0.1f, 0});
                auto* sr = root.AddComponent<SpriteRenderer>();
                sr->sprite = ResourceManager::Load("FieldArt/obstacle_" + std::to_string(kind));
                sr->color = Color::White();
                sr->sortingOrder = DrawOrder::kObstacle;
                // The picture is square, so the width serves for both sides. The log is drawn at
                // 2.4 by 2.4, though its shade and collider are 0.9 high, matching the band the
                // log fills.
                sr->size = {extent.x, extent.x};
                // The boulder's radius of 0.7 is half its extent of 1.4, so the two must be
                // changed together. The crate and the log take the extent directly as their box.
                if (kind == 1)
                    root.AddComponent<CircleCollider>()->radius = 0.7f;
                else
                    root.AddComponent<BoxCollider>()->size = extent;
            }};
}

Template BattleSceneBuilder::HpAlert() {
    return {"HpAlert", [](GameObject& root) {
                RectTransform* r = root.AddComponent<RectTransform>();
                r->Stretch();
                // A red edge around a clear middle: the field reddens at the rim, the player stays in view.
                auto* img = root.AddComponent<Image>();
                img->sprite = ResourceManager::Load("FieldArt/hit_edge");
                // White leaves the picture's own colours unchanged; the red comes from the picture
                // and not from a tint.
                img->color = Color::White();
                // The image covers its whole parent, so as a hit target it would take the presses
                // meant for the controls beneath it.
                img->raycastTarget = false;
            }};
}

Template BattleSceneBuilder::ArtifactSlot() {
    return {
        "ArtifactSlot", [](GameObject& root) {
            RectTransform* r = root.AddComponent<RectTransform>();
            r->sizeDelta = {150, 150};
            Transform* t = &root.transform();
            // The button fills the whole slot. The frame and icon drawn over it are taken out of
            // the hit test, so that a press on them still reaches the button.
            Button* b = UiFactory::CreateTextButton(t, "Button_Slot", "", {150, 150}, Palette::panelLight);
            Image* frame = UiFactory::CreateImage(t, "Image_GradeFrame", {130, 100}, Palette::textMuted,
                                                  UiFactory::RoundedSprite({130, 100}, 16));
            // In a slot reaching from -75 to 75, the frame takes y -64 to 36 and the name 34 to
            // 70, which puts the name directly under the frame.
            Place(frame, {0, -14});
            frame->raycastTarget = false;
            Image* icon = UiFactory::CreateImage(&frame->transform(), "Image_Icon", {60, 60}, Palette::text,
                                                 MakeShapeSprite("artifact", SpriteShape::Star));
            icon->raycastTarget = false;
            Label* name = MakeLabel(t, "Label_Name", "", Theme::kTextCaption, Palette::text, {138, 36},
                                    FontWeight::Bold);
            name->wrap = false;  // a long artifact name shrinks inside its card
            name->overflow = Label::Overflow::Shrink;
            Place(name, {0, 52});
            (void)b;
        }};
}

Template BattleSceneBuilder::MissionList_WhiteVersion() {
    return {
        "MissionList_WhiteVersion", [](GameObject& root) {
            RectTransform* r = root.AddComponent<RectTransform>();
            r->sizeDelta = {280, 38};
            Transform* t = &root.transform();
            Image* yellow = UiFactory::CreateImage(t, "Image_StarYellow", {28, 28}, Palette::battleStarLit,
                                                   MakeShapeSprite("star", SpriteShape::Star));
            // The lit and the unlit star share one place, so switching between them changes the
            // star's look without moving it.
            Place(yellow, {-124, 0});
            Image* white = UiFactory::CreateImage(t, "Image_StarWhite", {28, 28}, Palette::battleStarUnlit,
                                                  MakeShapeSprite("star", SpriteShape::Star));
            Place(white, {-124, 0});
            Label* d = MakeLabel(t, "Label_Description", "", Theme::kTextCaption, Palette::text, {236, 36},
                                 FontWeight::Regular, Alignment::MiddleLeft);
            d->wrap = false;
            d->overflow = Label::Overflow::Shrink;  // a long mission in English stays on its line
            // The text box is 236 wide, from x -98 to 138. The star ends at -124 + 14 = -110,
            // which leaves 12 between them.
            Place(d, {20, 0});
        }};
}

void BattleSceneBuilder::BuildScene() {
    // The world camera, with the screen fog that reveals the field at the landing, and the screen camera.
    GameObject* camObject = GameObject::Create("MainCamera");
    camObject->tag = "MainCamera";
    Camera* mainCamera = camObject->AddComponent<Camera>();
    mainCamera->orthographicSize = 8;
    mainCamera->backgroundColor = Palette::battleSky;
    mainCamera->followDamping = 0.12f;
    // As a child of the camera the fog moves with it, so it keeps covering the view while the
    // camera follows the player.
    GameObject* fog = GameObject::Create("Fog", &camObject->transform());
    auto* fogRenderer = fog->AddComponent<SpriteRenderer>();
    fogRenderer->sharedMaterial = Material::Create("ScreenFog", MaterialKind::Fog);
    // The radius starts at 0, so the field is still covered when the scene opens. GameManager is
    // given the fog object below.
    fogRenderer->sharedMaterial->SetFloat(Material::kFogRadius, 0);
    fogRenderer->sharedMaterial->SetColor(Material::kColor, Palette::battleFog);
    fogRenderer->size = {40, 40};
    fogRenderer->sortingOrder = DrawOrder::kScreenFog;
    GameObject* uiCamObject = GameObject::Create("UICamera");
    Camera* uiCamera = uiCamObject->AddComponent<Camera>();
    // The screen camera leaves the world out, so the field is not drawn a second time by it.
    uiCamera->drawsWorld = false;

    // The parents of the battle's objects.
    GameObject* mapObject = Parent("MapObject");
    GameObject* monster = Parent("Monster");
    GameObject* item = Parent("Item");
    GameObject* missile = Parent("Missile");
    GameObject* obstacle = Parent("Obstacle");
    GameObject* effect = Parent("Effect");
    GameObject* dodge = Parent("Dodge");
    GameObject* pools = Parent("Pools");

    // The fields are set after AddComponent has returned, and gm->Player later still, once the
    // field is built. GameManager therefore cannot count on them while it is being added.
    GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->MapObject = mapObject;
    gm->Monster = monster;
    gm->Item = item;
    gm->Missile = missile;
    gm->Obstacle = obstacle;
    gm->Effect = effect;
    gm->Fog = fog;
    gm->Goal = BattleTemplates::Goal();
    gm->Map = BattleTemplates::StageMap();
    // The index in the list equals the obstacle type: 0 crate, 1 boulder, 2 log. One entry is
    // needed for each kind that Obstacle can build.
    for (int t = 0; t < 3; ++t) gm->ObstacleObject.push_back(Obstacle(t));
    gm->Boss = BossTemplates::Bosses();
    gm->Item_Artifact = PickUpTemplates::Item_Artifact();

    // The screen.
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* top = &canvas->transform();
    GameScene* scene = GameObject::Create("GameScene")->AddComponent<GameScene>();
    scene->MainCamera = mainCamera;
    scene->UICamera = uiCamera;
    scene->Canvas = canvas->gameObject();
    // The order of creation on the canvas is also the order of drawing. The layers for health bars
    // and damage numbers come first, so they lie under the heads-up display, the controls and the
    // popups.
    RectTransform* hpBars = FullRect(top, "HpBar");
    scene->HpBar = hpBars->gameObject();
    RectTransform* damage = FullRect(top, "DamageLabel");
    scene->DamageLabel = damage->gameObject();
    // The same layer as DamageLabel, held here as a rectangle.
    scene->targetRectTr = damage;
    RectTransform* emotion = UiFactory::CreateRect(top, "PlayerEmotion", {10, 10});
    scene->PlayerEmotion = emotion->gameObject();
    BuildHud(*scene, top);
    // Before the player, whose starting stats write their lines into it.
    BuildDeveloperStatus(*scene, top);
    // The skill slots sit at the bottom right, beside the joystick, clear of the player in the middle.
    RectTransform* skills = UiFactory::CreateRect(top, "SkillUseSlot", {260, 120});
    // At 260 wide and centred on x 225 the strip ends at 355, which is 5 short of the right edge
    // of a canvas 720 wide.
    PinBottom(skills->gameObject(), {225, -150});
    Row(skills->gameObject(), 16);
    scene->SkillUseSlot = skills->gameObject();

    // The field: the player, pools, spawner, ground, effects and the camera shake.
    BattleFieldParents parents;
    // One bundle of parents for the player, the pools and the spawner. It includes the canvas
    // layer for damage numbers, so the canvas has to exist before the field is built.
    parents.monster = monster;
    parents.item = item;
    parents.missile = missile;
    parents.effect = effect;
    parents.dodge = dodge;
    parents.damageLabel = damage->gameObject();
    parents.pools = pools;
    // The player can be null. The scene is then still completed, but without an item detector,
    // with a null gm->Player and with a camera that has no target to follow.
    Player* player = BattleTemplates::CreatePlayer(parents);
    if (player) PickUpTemplates::CreateItemDetector(player);
    gm->Player = player ? player->gameObject() : nullptr;
    if (player) {
        scene->Player = player->gameObject();
        scene->RotationObject = player->RotationObject;
        scene->SlowRotationObject = player->SlowRotationObject;
        mainCamera->followTarget = player->gameObject();
    }
    BattleTemplates::CreatePools(parents);
    BattleTemplates::CreateSpawner(parents);
    // The spawner has to exist before its items can be set, so this comes after CreateSpawner.
    // With no instance the step is skipped.
    if (SpawnManager* spawner = SpawnManager::Instance())
        spawner->ItemObjects = PickUpTemplates::ItemObjects();
    BattleTemplates::CreateBackground();
    BattleTemplates::CreateEffectManager(effect);
    BattleTemplates::AddCameraShake(mainCamera);

    // This waits until now because the pads need the player. The popups follow the controller so
    // that they cover the joystick when they are shown.
    BuildController(*scene, top, player);
    BuildGameStartPopup(*scene, top);
    BuildResultPopups(*scene, top);
    BuildPausePopup(*scene, top);

    // From here on the scene mostly receives templates: recipes for objects to be made during the
    // battle, not objects that already stand in the scene.
    scene->HpAlert = HpAlert();
    scene->EmotionBalloon = BattleTemplates::EmotionBalloon();
    scene->ArtifactSlot = ArtifactSlot();
    scene->RewardSlot = ::RewardSlot::Template(::RewardSlot::Look::Compact);
    // The two stars share a size and differ in the last argument, which is false for the white
    // star and true for the yellow one.
    scene->StarWhitePrefab = HubUi::Star("StarWhitePrefab", HubUi::kBattleStar, false);
    scene->StarYellowPrefab = HubUi::Star("StarYellowPrefab", HubUi::kBattleStar, true);
    scene->SplashMessage_Outgame_Large = MessageTemplates::SplashMessage_Outgame_Large();
    scene->MissionList_WhiteVersion = MissionList_WhiteVersion();
    scene->AdsConfirmPopup = ::AdsConfirmPopup::Template();
    scene->MirtletBuffSlot = PickUpTemplates::MirtletBuffSlot();
    scene->SkillSlot = SkillTemplates::SkillSlot();
    scene->UserLevelUpPopup = UserLevelUpPopup::Template();

    // The first battle's talks, asked for by the stage loop.
    auto* tutorial = GameObject::Create("TutorialManager_Ingame")->AddComponent<TutorialManager_Ingame>();
    tutorial->TutorialTalkPopup = TutorialTalkPopup::Template();
    // The callback captures nothing and looks the tutorial up when it is called, so it stays valid
    // if that object is gone by then; the call then does nothing.
    gm->startInGameTutorial = [] {
        if (TutorialManager_Ingame* t = TutorialManager_Ingame::Instance()) t->StartInGameTutorial();
    };

    // The skills start their routines 3 s after the scene opens; the stage end finds them by this name.
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();

    GameObject::Create("AdsManager")->AddComponent<AdsManager>();

    // Sending the game to the background (the window losing focus or being minimised) opens the pause.
    GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
}
