/*
 * Creates the hub's objects in code, the world first and the screen second, and stores what the
 * controller needs in fields of the single MainScene component. Build makes that controller early
 * and passes it by reference to the helpers, which create objects under a given parent and fill
 * its fields as they go. Click handlers hold a weak reference to the controller, or look it up, at
 * the moment of the press. Creation order is part of the result: objects added later to the canvas
 * lie over earlier ones, and the outside builders, the red dots and the tutorials need the
 * finished hub.
 */
#include "hub/HubSceneBuilder.h"

#include "common/HubUi.h"
#include "common/MessageTemplates.h"
#include "common/RewardSlot.h"
#include "common/UserLevelUpPopup.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "hub/AnnouncementPopup.h"
#include "hub/CsPopup.h"
#include "hub/GuideManager.h"
#include "hub/HubEffect.h"
#include "hub/HubHooks.h"
#include "hub/HubIdleTemplates.h"
#include "hub/LanguagePopup.h"
#include "hub/MainScene.h"
#include "hub/MainScenePlayer.h"
#include "hub/NotiManager.h"
#include "hub/QuestManager.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"
#include "hub/SettingsPopup.h"
#include "hub/SideMenu.h"
#include "hub/StageDetailPopup.h"
#include "hub/TutorialManager_Outgame.h"
#include "hub/UserLevelPopup.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {

// Makes an empty object that serves as a position marker. The position is local to the parent, so
// the marker moves and scales with whatever it hangs under.
GameObject* Point(Transform* parent, const char* name, Vec3 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    return go;
}

// The camp: a checkered forest floor, a clearing, trees around it and the three camp objects.
void BuildCamp(MainScene& hub, Transform* world) {
    // The number after each shape's size is its drawing layer. The camp uses 0 for the floor up to
    // 9 for the topmost details, so a new shape needs a layer that fits between its neighbours.
    GameObject* ground = GameObject::Create("Ground", world);
    const Color a = Palette::hubGrass, b = Palette::hubGrassLight;
    // Tile centres run from -4 to 4 across and from -6 to 6 up, one unit apart like the tile size,
    // which makes 9 x 13 = 117 tiles without gaps. The remainder is compared with 0 because it is
    // negative for negative odd sums: x = -4, y = -5 gives -9 % 2 = -1, which still picks the
    // light colour.
    for (int y = -6; y <= 6; ++y)
        for (int x = -4; x <= 4; ++x)
            SpriteRenderer::AddShapeChild(*ground, "Tile", SpriteShape::Rect, (x + y) % 2 == 0 ? a : b,
                                          {1.0f, 1.0f}, 0, {static_cast<float>(x), static_cast<float>(y), 0});
    // The clearing is two circles, a wide one and a smaller one a layer above it, so the ground
    // seems to brighten towards the middle where the character lands.
    SpriteRenderer::AddShapeChild(*world->gameObject(), "Clearing", SpriteShape::Circle, Palette::hubClearing,
                                  {4.8f, 4.2f}, 1, {0, 0.1f, 0});
    SpriteRenderer::AddShapeChild(*world->gameObject(), "ClearingInner", SpriteShape::Circle,
                                  Palette::hubClearingInner, {3.2f, 2.7f}, 2, {0, 0, 0});
    // Each entry is the centre of one tree's crown; the shade and the top are derived from it, so
    // one more entry is all a new tree needs.
    const Vec3 trees[] = {{-2.4f, 3.1f, 0}, {2.5f, 3.2f, 0},  {-2.6f, -2.5f, 0}, {2.4f, -2.7f, 0},
                          {0.2f, 3.6f, 0},  {-2.7f, 0.4f, 0}, {2.8f, 0.2f, 0},   {-0.6f, -3.4f, 0}};
    for (const Vec3& t : trees) {
        // All shades share layer 3 and all crowns the layers above it, so where two trees come
        // close a shade never covers a neighbour's crown.
        SpriteRenderer::AddShapeChild(*world->gameObject(), "TreeShade", SpriteShape::Circle,
                                      Palette::groundShade, {1.1f, 0.5f}, 3, t + Vec3{0, -0.45f, 0});
        SpriteRenderer::AddShapeChild(*world->gameObject(), "Tree", SpriteShape::Circle, Palette::hubTree,
                                      {1.2f, 1.2f}, 4, t);
        SpriteRenderer::AddShapeChild(*world->gameObject(), "TreeTop", SpriteShape::Circle,
                                      Palette::hubTreeTop, {0.8f, 0.8f}, 5, t + Vec3{-0.1f, 0.12f, 0});
    }

    // The tent (shelter), the statue (achievements) and the campfire (investments).
    GameObject* shelter = GameObject::Create("Shelter", world);
    // The parts of a camp object are placed relative to it. MainScene::Start puts the matching
    // button over this object's position, so moving the tent here moves its drawing and its button
    // together.
    shelter->transform().SetLocalPosition({-1.25f, 1.2f, 0});
    SpriteRenderer::AddShapeChild(*shelter, "Shade", SpriteShape::Circle, Palette::groundShade, {1.1f, 0.35f},
                                  6, {0, -0.4f, 0});
    SpriteRenderer::AddShapeChild(*shelter, "Tent", SpriteShape::Triangle, Palette::hubTent, {1.1f, 0.9f}, 7,
                                  {0, 0, 0});
    SpriteRenderer::AddShapeChild(*shelter, "Door", SpriteShape::Triangle, Palette::hubTentDoor,
                                  {0.4f, 0.45f}, 8, {0, -0.22f, 0});

    GameObject* statue = GameObject::Create("Statue", world);
    statue->transform().SetLocalPosition({1.25f, 1.25f, 0});
    SpriteRenderer::AddShapeChild(*statue, "Shade", SpriteShape::Circle, Palette::groundShade, {0.8f, 0.3f},
                                  6, {0, -0.42f, 0});
    SpriteRenderer::AddShapeChild(*statue, "Base", SpriteShape::RoundedRect, Palette::hubStatueBase,
                                  {0.7f, 0.3f}, 7, {0, -0.3f, 0});
    SpriteRenderer::AddShapeChild(*statue, "Pillar", SpriteShape::RoundedRect, Palette::hubStatuePillar,
                                  {0.4f, 0.6f}, 8, {0, 0.05f, 0});
    SpriteRenderer::AddShapeChild(*statue, "Crest", SpriteShape::Star, Palette::gold, {0.45f, 0.45f}, 9,
                                  {0, 0.45f, 0});

    GameObject* fire = GameObject::Create("CampFire", world);
    fire->transform().SetLocalPosition({1.25f, -0.95f, 0});
    // The glow is mostly transparent and lies on the lowest layer of the fire, so the ground shows
    // through it while the logs and flames stay solid on top.
    SpriteRenderer::AddShapeChild(*fire, "Glow", SpriteShape::Circle, Palette::hubFireGlow.WithAlpha(0.25f),
                                  {1.3f, 1.0f}, 6, {0, 0, 0});
    SpriteRenderer::AddShapeChild(*fire, "Logs", SpriteShape::RoundedRect, Palette::hubFireLogs,
                                  {0.6f, 0.16f}, 7, {0, -0.18f, 0});
    SpriteRenderer::AddShapeChild(*fire, "Flame", SpriteShape::Triangle, Palette::hubFlame, {0.42f, 0.55f}, 8,
                                  {0, 0.06f, 0});
    SpriteRenderer::AddShapeChild(*fire, "FlameCore", SpriteShape::Triangle, Palette::hubFlameCore,
                                  {0.22f, 0.3f}, 9, {0, -0.02f, 0});

    hub.Shelter = shelter;
    hub.Statue = statue;
    hub.CampFire = fire;
    // The spots the character walks to are children of the world, not of the camp objects. They
    // keep their own coordinates, so moving the tent, the statue or the fire means moving its
    // point by hand as well.
    hub.Point_Shelter = Point(world, "Point_Shelter", {-0.5f, 0.9f, 0});
    hub.Point_Achievement = Point(world, "Point_Achievement", {0.5f, 0.95f, 0});
    hub.Point_Invest = Point(world, "Point_Invest", {0.4f, -1.0f, 0});
    hub.Point_Monster = Point(world, "Point_Monster", {-0.6f, -0.6f, 0});
}

// A figure of the top bars stays on one line and draws smaller when it grows ("1000.0M" and beyond).
Label* OneLine(Label* figure) {
    // The label is handed back unchanged, null included, so the call can be wrapped around the
    // expression that creates it.
    if (figure) {
        // Both settings are needed: with wrapping on, a long figure could break onto a second line
        // instead of shrinking to the width of its box.
        figure->wrap = false;
        figure->overflow = Label::Overflow::Shrink;
    }
    return figure;
}

// A rounded bar whose corner radius is half its height, which makes the ends semicircles: a height
// of 64 gives a radius of 32. It takes no presses, so a pill laid over a button or over the camp
// doesn't swallow them.
Image* Pill(Transform* parent, const char* name, Vec2 size, Vec2 position) {
    Image* pill = UiFactory::CreateImage(parent, name, size, Palette::backgroundDeep.WithAlpha(0.85f),
                                         UiFactory::RoundedSprite(size, size.y / 2));
    pill->rectTransform()->SetAnchoredPosition(position);
    pill->raycastTarget = false;
    return pill;
}

// Positions on the screen grow downwards, unlike those in the world: a child with a negative y
// sits above its parent's middle and one with a positive y below it.
void BuildTop(MainScene& hub, Transform* canvas) {
    Image* top = UiFactory::CreateImage(canvas, "Top", {720, 150}, Palette::backgroundDeep.WithAlpha(0.92f));
    RectTransform* r = top->rectTransform();
    // Anchor and pivot both lie on the upper edge, so the bar hangs from the top of the canvas
    // whatever its height. Changing one without the other would push part of the bar off the
    // screen or leave a gap.
    r->SetAnchors({0.5f, 0}, {0.5f, 0});
    r->pivot = {0.5f, 0};
    r->SetAnchoredPosition({0, 0});
    Transform* t = &top->transform();

    // The button's own caption stays empty because the level is drawn by a separate label, which
    // MainScene::UserLevelInfoUpdate rewrites.
    Button* badge = UiFactory::CreateTextButton(t, "Button_UserLevel", "", {104, 104}, Palette::experience);
    badge->GetComponent<Image>()->sprite = MakeShapeSprite("Badge", SpriteShape::Circle);
    badge->GetComponent<RectTransform>()->SetAnchoredPosition({-292, 8});
    hub.Labal_UserLevel = HubUi::Text(&badge->transform(), "Labal_UserLevel", "1", Theme::kTextTitle, {0, 0},
                                      {100, 70}, Palette::text, FontWeight::ExtraBold);
    // The handler keeps a reference that can turn null instead of a raw pointer, so a press after
    // the controller is gone does nothing.
    Ref<MainScene> ref(&hub);
    badge->onClick.AddListener([ref] {
        if (MainScene* h = ref.Get()) h->ShowUserLevelPopup();
    });
    // Fixed captions are bound to a term instead of being given a text, which is why the text
    // passed here is empty. Figures are left unbound, since MainScene writes them itself.
    LocalizedText::Bind(HubUi::Text(t, "Caption_UserLevel", "", Theme::kTextCaption, {-140, -22}, {200, 30},
                                    Palette::textMuted, FontWeight::Bold, Alignment::MiddleLeft),
                        "label_userlevel");
    // The gauge and the experience text above it start without a value; both are filled by
    // MainScene::UserLevelInfoUpdate, first called from Start.
    Slider* gauge =
        UiFactory::CreateSlider(t, "Slider_ExpGauge", {190, 22}, Palette::experience, Palette::panelLight);
    gauge->GetComponent<RectTransform>()->SetAnchoredPosition({-135, 12});
    hub.Slider_ExpGauge = gauge;
    hub.Label_UserLevelExp = HubUi::Text(t, "Label_UserLevelExp", "", Theme::kTextCaption, {-135, 44},
                                         {190, 30}, Palette::text, FontWeight::Bold);

    // The two pills keep inside the canvas's right edge and clear of each other.
    Image* gold = Pill(t, "Gold", {200, 64}, {90, 8});
    // The icon covers -92 to -48 and the label box -50 to 90, inside the pill's -100 to 100. The
    // room for the figure is therefore fixed, and OneLine has to shrink anything wider.
    HubUi::MakeIcon(&gold->transform(), "Icon", HubUi::Icon::Gold, 44, {-70, 0});
    hub.Label_GoldAmount = OneLine(HubUi::Text(&gold->transform(), "Label_GoldAmount", "", Theme::kTextLarge,
                                               {20, 0}, {140, 56}, Palette::gold, FontWeight::ExtraBold));
    // The gold pill reaches from -10 to 190 and this one from 192 to 352, with the canvas edge at
    // 360. That leaves a gap of 2 between them, so widening either one needs a new position too.
    Image* gem = Pill(t, "Gem", {160, 64}, {272, 8});
    HubUi::MakeIcon(&gem->transform(), "Icon", HubUi::Icon::Gem, 44, {-52, 0});
    hub.Label_GemAmount = OneLine(HubUi::Text(&gem->transform(), "Label_GemAmount", "", Theme::kTextLarge,
                                              {25, 0}, {100, 56}, Palette::gemText, FontWeight::ExtraBold));
    hub.Top = top->gameObject();

    // The compact bar the full-screen popups show over themselves.
    Image* simple = UiFactory::CreateImage(canvas, "SimpleTop", {720, 96}, Palette::backgroundDeep);
    // It is pinned to the upper edge like the full bar, so it lies over the upper 96 units of that
    // bar when both are shown.
    RectTransform* s = simple->rectTransform();
    s->SetAnchors({0.5f, 0}, {0.5f, 0});
    s->pivot = {0.5f, 0};
    s->SetAnchoredPosition({0, 0});
    // The x values leave room for pills 190 wide: they cover -295 to -105, -75 to 115 and 125 to
    // 315, all within the half width of 360.
    const struct {
        const char* name;
        HubUi::Icon icon;
        float x;
        Color color;
    } pills[] = {{"Gold", HubUi::Icon::Gold, -200, Palette::gold},
                 {"Gem", HubUi::Icon::Gem, 20, Palette::gemText},
                 {"Stone", HubUi::Icon::Stone, 220, Palette::text}};
    // This list runs parallel to the table above: entry i receives the label of pill i. Reordering
    // one list without the other would show gems in the gold pill, and a further pill needs an
    // entry in both and a higher loop bound.
    Ref<Label>* targets[] = {&hub.Label_GoldAmount_Simple, &hub.Label_GemAmount_Simple,
                             &hub.Label_StoneAmount_Simple};
    for (int i = 0; i < 3; ++i) {
        Image* pill = Pill(&simple->transform(), pills[i].name, {190, 60}, {pills[i].x, 0});
        HubUi::MakeIcon(&pill->transform(), "Icon", pills[i].icon, 40, {-65, 0});
        *targets[i] = OneLine(
            HubUi::Text(&pill->transform(), std::string("Label_") + pills[i].name + "Amount_Simple", "",
                        Theme::kTextBody, {18, 0}, {130, 50}, pills[i].color, FontWeight::ExtraBold));
    }
    // Hidden only after its labels are stored. MainScene::Update writes to them whether or not the
    // bar is shown, so the figures are current the moment it appears.
    simple->gameObject()->SetActive(false);
    hub.SimpleTop = simple->gameObject();
}

// Makes a button for a camp object that is drawn in the world. The fully transparent image is the
// area that takes the press, and the visible part is the name tag near its lower edge. No position
// is set here: MainScene::Start moves the button over its object.
Button* WorldButton(Transform* parent, const char* name, const std::string& captionTerm,
                    std::function<void()> onClick) {
    Image* area = UiFactory::CreateImage(parent, name, {150, 150}, Color::Clear());
    auto* b = area->gameObject()->AddComponent<Button>();
    // The handler was taken by value and is moved into the listener list, so onClick must not be
    // used after this line.
    b->onClick.AddListener(std::move(onClick));
    Image* tag = Pill(&area->transform(), "Tag", {150, 40}, {0, 78});
    LocalizedText::Bind(HubUi::Text(&tag->transform(), "Caption", "", Theme::kTextCaption, {0, 0}, {150, 36}),
                        captionTerm);
    return b;
}

void BuildMain(MainScene& hub, Transform* canvas) {
    RectTransform* main = UiFactory::CreateRect(canvas, "Main", {720, 1280});
    // The layer fills the canvas, so its middle is the canvas's middle. The camp buttons rely on
    // this, because they are placed with coordinates measured on the canvas.
    main->Stretch();
    Transform* m = &main->transform();
    Ref<MainScene> ref(&hub);
    // Turns a MainScene method into a click handler. The inner lambda copies both the reference
    // and the method pointer, since it is called long after this function has returned. It suits
    // methods without parameters that return nothing.
    auto call = [ref](void (MainScene::*fn)()) {
        return [ref, fn] {
            if (MainScene* h = ref.Get()) (h->*fn)();
        };
    };

    // Buttons over the camp objects.
    hub.Button_Shelter =
        WorldButton(m, "Button_Shelter", "menu_shelter", call(&MainScene::ShowShelterPopup))->gameObject();
    hub.Button_Achievement =
        WorldButton(m, "Button_Achievement", "menu_achievement", call(&MainScene::ShowAchievementPopup))
            ->gameObject();
    hub.Button_Invest =
        WorldButton(m, "Button_Invest", "menu_invest", call(&MainScene::ShowInvestPopup))->gameObject();

    // Action points, with the refill countdown in their place when none is left.
    Image* ap = Pill(m, "ActionPoint", {210, 64}, {-235, -445});
    HubUi::MakeIcon(&ap->transform(), "Icon", HubUi::Icon::ActionPoint, 38, {-70, 0});
    // This label and the countdown below have the same place and size.
    // MainScene::ActionPointUpdate shows one and hides the other on every frame, so they never
    // overlap in play.
    hub.Label_ActionPoint = HubUi::Text(&ap->transform(), "Label_ActionPoint", "", Theme::kTextLarge, {20, 0},
                                        {140, 56}, Palette::text, FontWeight::ExtraBold);
    hub.Label_RemainRefillTime =
        HubUi::Text(&ap->transform(), "Label_RemainRefillTime", "", Theme::kTextLarge, {20, 0}, {140, 56},
                    Palette::actionPoint, FontWeight::ExtraBold);
    // Hidden from the start so that the two texts don't lie on each other before the first update.
    hub.Label_RemainRefillTime->gameObject()->SetActive(false);

    // The quest panel.
    QuestManager::Build(m, {-170, -345});

    // The side menu: a panel holding four buttons.
    Image* sidePanel =
        UiFactory::CreateImage(m, "SideMenu", {124, 548}, Palette::backgroundDeep.WithAlpha(0.6f),
                               UiFactory::RoundedSprite({124, 548}, 28));
    // The panel is decoration: presses in the gaps between its buttons pass through to what lies
    // below.
    sidePanel->raycastTarget = false;
    RectTransform* side = sidePanel->rectTransform();
    side->SetAnchoredPosition({295, -200});
    auto* sideMenu = side->gameObject()->AddComponent<SideMenu>();
    const struct {
        const char* name;
        const char* term;
        const char* icon;
        void (MainScene::*fn)();
    } items[] = {{"Button_Settings", "menu_settings", "UiIcon/menu_settings", &MainScene::ShowSettingsPopup},
                 {"Button_Announcement", "menu_announcement", "UiIcon/menu_announcement",
                  &MainScene::ShowAnnouncementPopup},
                 {"Button_Ranking", "menu_ranking", "UiIcon/menu_ranking", &MainScene::ShowRankingPopup},
                 {"Button_Book", "menu_book", "UiIcon/menu_book", &MainScene::ShowBookEntryPopup}};
    // The buttons stand 130 apart around the panel's middle: i = 0 gives -195, i = 1 gives -65, i
    // = 2 gives 65 and i = 3 gives 195. Another entry would need new spacing or a taller panel.
    for (int i = 0; i < 4; ++i)
        HubUi::MenuButton(&side->transform(), items[i].name, items[i].term, items[i].icon, Palette::panel,
                          {0, -195.f + 130.f * i}, 96)
            ->onClick.AddListener(call(items[i].fn));
    // The menu's own dot (it follows the book's news) sits on the panel's lower edge, under the book and on
    // no button.
    GameObject* noti =
        HubUi::MakeIcon(&side->transform(), "SideMenuNoti", HubUi::Icon::Power, 26, {0, 258})->gameObject();
    // The icon helper is used just to get a small image of the right size; its colour and sprite
    // are replaced here, so the icon kind passed to it doesn't show. The dot covers 245 to 271,
    // inside the panel's lower edge at 274.
    noti->GetComponent<Image>()->color = Palette::danger;
    noti->GetComponent<Image>()->sprite = MakeShapeSprite("Dot", SpriteShape::Circle);
    noti->SetActive(false);
    sideMenu->SideMenuNoti = noti;

    // The chosen stage with its stars, and the entrance.
    Image* info = Pill(m, "StageInfoMainObject", {300, 96}, {0, 196});
    LocalizedText::Bind(HubUi::Text(&info->transform(), "Caption_Stage", "", Theme::kTextSmall, {-70, -16},
                                    {140, 40}, Palette::textMuted),
                        "popup_stagedetail_title");
    // The "1" matches the stage that stays chosen when the stored one is turned down, a case in
    // which MainScene doesn't write this label.
    hub.Label_Stage = HubUi::Text(&info->transform(), "Label_Stage", "1", Theme::kTextTitle, {-70, 18},
                                  {140, 50}, Palette::gold, FontWeight::ExtraBold);
    GameObject* stars = GameObject::Create("MissionClearProceed", &info->transform());
    // The star row has no content yet. MainScene::MissionStarRoutine adds and removes the stars as
    // children, and the layout group lines them up, so the stars need no positions of their own.
    auto* starsRect = stars->AddComponent<RectTransform>();
    starsRect->sizeDelta = {140, 50};
    starsRect->SetAnchoredPosition({70, 0});
    auto* starLayout = stars->AddComponent<HorizontalLayoutGroup>();
    starLayout->spacing = 4;
    starLayout->childAlignment = Alignment::MiddleCenter;
    hub.MissionClearProceed = stars;
    hub.StageInfoMainObject = info->gameObject();

    Button* map =
        LocalizedText::Bind(UiFactory::CreateTextButton(m, "MapButton", "", {340, 104}, Palette::gold,
                                                        call(&MainScene::ShowStageDetailPopup)),
                            "button_adventure");
    map->GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
    // The caption is looked for among the button's children, inactive ones included, and is
    // restyled when found; without one the button keeps its default look.
    if (Label* l = map->gameObject()->GetComponentInChildren<Label>(true)) {
        l->color = Palette::textDark;
        l->fontSize = Theme::kTextTitle;
        l->weight = FontWeight::ExtraBold;
    }
    hub.MapButton = map->gameObject();
    hub.Main = main->gameObject();
}

void BuildBottom(MainScene& hub, Transform* canvas) {
    Image* bottom =
        UiFactory::CreateImage(canvas, "Bottom", {720, 290}, Palette::backgroundDeep.WithAlpha(0.94f));
    RectTransform* r = bottom->rectTransform();
    // Anchor and pivot lie on the lower edge, so the bar stands on the bottom of the canvas on
    // tall and short screens alike.
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->pivot = {0.5f, 1};
    r->SetAnchoredPosition({0, 0});
    Transform* b = &bottom->transform();
    Ref<MainScene> ref(&hub);

    Image* stats =
        UiFactory::CreateImage(b, "Stats", {420, 110}, Palette::panel, UiFactory::RoundedSprite({420, 110}));
    stats->rectTransform()->SetAnchoredPosition({-130, -70});
    stats->raycastTarget = false;
    hub.Label_Level = HubUi::Text(&stats->transform(), "Label_Level", "", Theme::kTextTitle, {-110, 0},
                                  {180, 70}, Palette::text, FontWeight::ExtraBold);
    HubUi::MakeIcon(&stats->transform(), "Icon_Power", HubUi::Icon::Power, 44, {20, 0});
    hub.Label_Power = HubUi::Text(&stats->transform(), "Label_Power", "", Theme::kTextTitle, {115, 0},
                                  {150, 70}, Palette::power, FontWeight::ExtraBold, Alignment::MiddleLeft);

    // The handler doesn't check the price. MainScene::Update greys the button out, and the level
    // rule decides again when the press arrives.
    Button* levelUp =
        UiFactory::CreateTextButton(b, "Button_LevelUp", "", {250, 110}, Palette::confirm, [ref] {
            if (MainScene* h = ref.Get()) h->CharacterLevelUp();
        });
    levelUp->GetComponent<RectTransform>()->SetAnchoredPosition({215, -70});
    if (Label* l = levelUp->gameObject()->GetComponentInChildren<Label>(true)) {
        LocalizedText::Bind(l, "button_levelup");
        l->fontSize = Theme::kTextBody;
        l->weight = FontWeight::ExtraBold;
        // The last inset keeps the lower part of the button free for the price. With a height of
        // 110 the caption fills -47 to -1, and the price row below covers 2 to 46.
        l->rectTransform()->Stretch(8, 8, 8, 56);
    }
    HubUi::MakeIcon(&levelUp->transform(), "Icon_Gold", HubUi::Icon::Gold, 32, {-60, 24});
    hub.Label_LevelUpGoldPrice =
        HubUi::Text(&levelUp->transform(), "Label_LevelUpGoldPrice", "", Theme::kTextBody, {20, 24},
                    {140, 44}, Palette::text, FontWeight::Bold);
    hub.Button_LevelUp = levelUp;
    // Takes the same place and size as the level-up button. MainScene::Update shows exactly one of
    // the two, depending on whether there is a next level to pay for, so both must be moved
    // together.
    Button* maxLevel = LocalizedText::Bind(
        UiFactory::CreateTextButton(b, "Button_MaxLevel", "", {250, 110}, Palette::panelLight), "word_max");
    maxLevel->GetComponent<RectTransform>()->SetAnchoredPosition({215, -70});
    maxLevel->interactable = false;
    maxLevel->gameObject()->SetActive(false);
    hub.Button_MaxLevel = maxLevel;

    // The menus (the menu locks switch them as the user level rises).
    const struct {
        const char* name;
        const char* term;
        const char* icon;
        Color color;
        // The actions are stored as general functions because they differ in kind: some call the
        // controller and others run a hook. The hook is named inside the lambda, so it is read
        // when the button is pressed, and it may be set after this bar is built.
        std::function<void()> open;
    } menus[] = {{"Button_Character", "menu_character", "UiIcon/menu_character", Palette::menuCharacter,
                  [ref] {
                      if (MainScene* h = ref.Get()) h->ShowCharacterPopup();
                  }},
                 {"Button_Skill", "menu_skill", "UiIcon/menu_skill", Palette::menuSkill,
                  [] { HubHooks::Run(HubHooks::OpenSkillScreen); }},
                 {"Button_Awakening", "menu_awakening", "UiIcon/menu_awakening", Palette::menuAwakening,
                  [] { HubHooks::Run(HubHooks::OpenAwakeningScreen); }},
                 {"Button_Shop", "menu_shop", "UiIcon/menu_shop", Palette::menuShop, [ref] {
                      if (MainScene* h = ref.Get()) h->ShowShopPopup();
                  }}};
    // The buttons are spread evenly around the middle: -255, -85, 85 and 255 for i = 0 to 3.
    for (int i = 0; i < 4; ++i)
        HubUi::MenuButton(b, menus[i].name, menus[i].term, menus[i].icon, menus[i].color,
                          {-255.f + 170.f * i, 70}, 112)
            ->onClick.AddListener(menus[i].open);
    hub.Bottom = bottom->gameObject();
}

}  // namespace

MainScene* HubSceneBuilder::Build() {
    // The world: camera, camp, character and fog.
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    // The camp sits a little above the middle, leaving room for the stage info and the entrance.
    cameraObject->transform().SetPosition({0, -0.8f, 0});
    camera->backgroundColor = Palette::hubSky;
    // The amplitude alone is the strength of the shake; MainScene::DoCameraShake raises the gain
    // to 1 and puts it back to 0 when the time is over.
    camera->noise.amplitude = 0.12f;
    GameObject* uiCameraObject = GameObject::Create("UICamera");
    auto* uiCamera = uiCameraObject->AddComponent<Camera>();
    // The second camera leaves the world out, so the camp isn't drawn a second time.
    uiCamera->drawsWorld = false;

    GameObject* world = GameObject::Create("MainSceneObject");
    // The controller comes first, so that every part built below finds it; it reads its fields from its
    // first frame on.
    GameObject* sceneObject = GameObject::Create("MainScene");
    auto* hub = sceneObject->AddComponent<MainScene>();
    // MainScene::Awake reads none of the fields set from here on, but Start reads many of them.
    // They must all be filled before the first frame, so nothing in Build may wait.
    hub->MainCamera = camera;
    hub->UICamera = uiCamera;
    hub->MainSceneObject = world;
    BuildCamp(*hub, &world->transform());

    MainScenePlayer* player = MainScenePlayer::Create(&world->transform());
    // The controller keeps separate handles: Player is the object that walks about the camp, while
    // Character is the figure that is mirrored, dropped in and made to jump. Swapping them would
    // mirror or move the wrong object.
    hub->Player = player->gameObject();
    hub->player = player;
    hub->Character = player->Character;
    // The anchor hangs under the figure, so it follows the fall and the jump. At the figure's
    // scale of 2 its height of 0.75 becomes 1.5 world units, and with x at 0 mirroring the figure
    // doesn't shift it.
    hub->PlayerEmotionPos = Point(&player->Character->transform(), "PlayerEmotionPos", {0, 0.75f, 0});
    // Empty containers for what appears during play. MainScene creates landing and level-up bursts
    // under Effects, and the monster with its hit bursts under Monster.
    hub->Effects = GameObject::Create("Effects", &world->transform());
    hub->Monster = GameObject::Create("Monster", &world->transform());

    GameObject* fog = GameObject::Create("Fog", &world->transform());
    auto* fogRenderer = fog->AddComponent<SpriteRenderer>();
    fogRenderer->size = {16, 16};
    // The fog lies far above the camp's layers, which end at 9, and above the bursts, so
    // everything in the world is covered by it.
    fogRenderer->sortingOrder = 100;
    fogRenderer->sharedMaterial = Material::Create("HubFog", MaterialKind::Fog);
    // The radius starts at 0, the same value MainScene::HubEnterRoutine sets before the fall, so
    // there is no jump in the fog on the first frame.
    fogRenderer->sharedMaterial->SetFloat(Material::kFogRadius, 0);
    fogRenderer->sharedMaterial->SetColor(Material::kColor, Palette::hubFog.WithAlpha(0.92f));
    hub->Fog = fog;

    // A template is a name and a function that furnishes a fresh object; nothing is made here, and
    // the function runs at each Instantiate. Layer 30 puts the burst over the camp and under the
    // fog.
    hub->LevelUpEffect = Template{"LevelUpEffect", [](GameObject& root) {
                                      auto* r = root.AddComponent<SpriteRenderer>();
                                      r->sprite = MakeShapeSprite("LevelUpBurst", SpriteShape::Star);
                                      r->color = Palette::gold.WithAlpha(0.9f);
                                      r->size = {0.9f, 0.9f};
                                      r->sortingOrder = 30;
                                      auto* fx = root.AddComponent<HubEffect>();
                                      fx->life = 0.6f;
                                      fx->endScale = 2.5f;
                                  }};

    // The screen.
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* c = &canvas->transform();
    hub->Canvas = canvas->gameObject();
    // The canvas rectangle is the frame in which MainScene converts screen points to positions for
    // labels, buttons and the balloon.
    hub->targetRectTr = canvas->rectTransform();
    // The order of these calls is the stacking order. The bars come after the main layer and the
    // popup layer comes after all of them, so a popup covers the bars.
    BuildMain(*hub, c);
    BuildTop(*hub, c);
    BuildBottom(*hub, c);
    // A developer's tool, as on the loading screen: forget the stored guest sign-in.
    Button* guestDelete = UiFactory::CreateTextButton(c, "Button_DeleteGuestAccount", "Guest Delete",
                                                      {220, 88}, Palette::danger, [] {
                                                          if (MainScene* h = MainScene::Instance())
                                                              h->DeleteGuestAccount();
                                                      });
    guestDelete->GetComponent<RectTransform>()->SetAnchoredPosition({-230, 120});
    if (Label* l = guestDelete->gameObject()->GetComponentInChildren<Label>(true))
        l->fontSize = Theme::kTextSmall;
    // Found, never made here: the game-server client comes from the loading scene.
    BackEndManager* server = FindObjectOfType<BackEndManager>();
    // The setting is read once, while building. Without a server object the button stays hidden,
    // as it does outside developer mode.
    guestDelete->gameObject()->SetActive(server && server->isDeveloperMode);
    hub->UIEffect = UiFactory::CreateRect(c, "UIEffect", {10, 10})->gameObject();
    // The damage labels are children of this layer but are placed with canvas coordinates, so its
    // middle must stay on the middle of the canvas.
    hub->MainSceneDamageLabel = UiFactory::CreateRect(c, "MainSceneDamageLabel", {720, 1280})->gameObject();
    hub->PlayerEmotion = UiFactory::CreateRect(c, "PlayerEmotion", {10, 10})->gameObject();
    RectTransform* popupLayer = UiFactory::CreateRect(c, "Popup", {720, 1280});
    popupLayer->Stretch();
    hub->Popup = popupLayer->gameObject();

    // From here on the fields get recipes, not objects. MainScene creates a copy each time
    // something is shown, and its CreatePopup opens nothing while a template is empty.
    hub->StageDetailPopup = StageDetailPopup::Template();
    hub->UserLevelPopup = UserLevelPopup::Template();
    hub->UserLevelUpPopup = UserLevelUpPopup::Template();
    hub->SplashMessage_Outgame_Large = MessageTemplates::SplashMessage_Outgame_Large();
    hub->SplashMessage_Outgame_Info = MessageTemplates::SplashMessage_Outgame_Info();
    hub->SplashMessage_AttackDamageChange = MessageTemplates::SplashMessage_AttackDamageChange();
    // The yellow and the white star have the same size, so the row keeps its width whichever
    // missions are cleared; the last argument picks the variant.
    hub->StarYellowPrefab = HubUi::Star("StarYellowPrefab", HubUi::kHubStar, true);
    hub->StarYellowPrefab_Simple = HubUi::Star("StarYellowPrefab_Simple", HubUi::kHubStar, true);
    hub->StarWhitePrefab = HubUi::Star("StarWhitePrefab", HubUi::kHubStar, false);
    hub->RewardFrame_Small = RewardFrame_Small::Template();
    hub->RewardFrame = RewardFrame::Template();
    hub->RewardSlot = RewardSlot::Template();
    hub->SettingsPopup = SettingsPopup::Template();
    hub->MainSceneMonsterPrefab = HubIdleTemplates::MainSceneMonster();
    hub->NormalDamageLabelPrefab = HubIdleTemplates::NormalDamageLabel();
    hub->HitEffect = HubIdleTemplates::HitEffect();
    hub->DieEffect = HubIdleTemplates::DieEffect();
    hub->EmotionBalloon = HubIdleTemplates::EmotionBalloon();
    hub->AnnouncementPopup = AnnouncementPopup::Template();
    hub->LanguagePopup = LanguagePopup::Template();
    hub->CsPopup = CsPopup::Template();

    GuideManager::Build(*hub);
    // The builders run when the canvas, the popup layer and the templates are in place, so they
    // can hang their screens under them and fill further fields of the hub.
    for (const HubHooks::Builder& build : HubHooks::Builders()) build(*hub);
    // The red dots go on last, over the screens the builders added.
    NotiManager::Build(*hub);
    // The tutorials point at the buttons of the hub and of the screens the builders added.
    TutorialManager_Outgame::Build(*hub);
    return hub;
}
