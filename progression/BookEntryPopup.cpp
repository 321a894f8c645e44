/*
 * Builds the book hub once, switched off, and refills its level and progress lines each time it is
 * enabled. Two hub objects are hidden while it is open and come back when it is disabled. Each
 * door instantiates a book screen from its template under the hub canvas. That screen calls
 * `BookEntryDataUpdate` as it closes, so the lines follow new registrations without the hub being
 * opened again.
 */
#include "progression/BookEntryPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/DesignData.h"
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
#include "progression/BookArtifactPopup.h"
#include "progression/BookSkillPopup.h"
#include "progression/BookTipPopup.h"
#include "rules/BookRule.h"

using namespace engine;

// A `mainScene` that is already set, as `Create` does, is kept; the singleton is the fallback.
void BookEntryPopup::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    if (!mainScene) mainScene = MainScene::Instance();
}

void BookEntryPopup::ShowHubParts(bool show) {
    if (MainScene* hub = mainScene.Get())
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(show);
}

void BookEntryPopup::OnEnable() {
    ShowHubParts(false);
    BookEntryDataUpdate();
}

void BookEntryPopup::OnDisable() {
    // On unloading or destruction the hub parts are left alone, since they may be going away in
    // the same teardown.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    ShowHubParts(true);
}

void BookEntryPopup::BookEntryDataUpdate() {
    UserData* user = userData.Get();
    if (!user || !tables) return;
    // The three dots are the hub's red dots (`NotiManager`, one rule each); the lines leave them alone.
    const struct {
        // The labels are held by reference, so each line works on the popup's own fields. The
        // array must not outlive this call.
        BookRule::Book book;
        Ref<Label>& level;
        Ref<Label>& count;
    } lines[] = {{BookRule::Book::Artifact, Label_ArtifactBookLevel, Label_ArtifactBookCount},
                 {BookRule::Book::Skill, Label_SkillBookLevel, Label_SkillBookCount},
                 {BookRule::Book::Tip, Label_TipBookLevel, Label_TipBookCount}};
    for (const auto& line : lines) {
        // A book with no progress to report keeps the text it had, and the loop goes on with the
        // next one.
        std::optional<BookRule::Progress> p = BookRule::ProgressOf(*user, *tables, line.book);
        if (!p) continue;
        if (line.level) LocalizedText::Bind(line.level, "label_level", LocalizedText::Formatted(p->level));
        // No `required` value means there is no next level, so the count reads as the maximum.
        // Otherwise experience 3 of 10 is shown as "3/10".
        if (!p->required)
            LocalizedText::Bind(line.count, "word_max");
        else if (line.count)
            line.count->SetText(Format("{0}/{1}", p->exp, *p->required));
    }
}

// Does nothing when the hub, its canvas or the template is missing, so a door then stays without
// effect.
void BookEntryPopup::Open(const Template& book) {
    MainScene* hub = mainScene.Get();
    if (hub && hub->Canvas && book) Instantiate(book, &hub->Canvas->transform());
}
// Inside this class the bare name means the template field, not the screen class; the same holds
// for the two doors below.
void BookEntryPopup::ShowBookArtifactPopup() {
    Open(BookArtifactPopup);
}
void BookEntryPopup::ShowBookSkillPopup() {
    Open(BookSkillPopup);
}
void BookEntryPopup::ShowBookTipPopup() {
    Open(BookTipPopup);
}

BookEntryPopup* BookEntryPopup::Create(MainScene& hub) {
    if (!hub.Canvas) return nullptr;
    RectTransform* root = UiFactory::CreateRect(&hub.Canvas->transform(), "BookEntryPopup", {720, 1280});
    root->Stretch();
    GameObject* rootObject = root->gameObject();
    // Switched off before the component is added, so that `OnEnable` does not hide the hub parts
    // or fill labels that are not built yet. The hub switches it on later.
    rootObject->SetActive(false);
    auto* entry = rootObject->AddComponent<BookEntryPopup>();
    entry->mainScene = &hub;
    entry->BookArtifactPopup = BookArtifactPopup::Template();
    entry->BookSkillPopup = BookSkillPopup::Template();
    entry->BookTipPopup = BookTipPopup::Template();
    PopupCard card = PopupCard::On(*rootObject, {640, 820}, PopupCard::Backdrop::Hides);
    Transform* p = card.panel();
    card.Title("popup_bookentry_title", Theme::kTextTitle, {0, -350}, {400, 64});
    card.Close({266, -356});
    Ref<BookEntryPopup> ref(entry);
    // One row per door, with pointers to members for its opening method, labels and dot, so a
    // single loop can build the three doors and store the widgets in the right fields. A further
    // book needs a row here and one in `BookEntryDataUpdate`.
    const struct {
        const char* term;
        const char* icon;
        void (BookEntryPopup::*open)();
        Ref<Label> BookEntryPopup::*level;
        Ref<Label> BookEntryPopup::*count;
        Ref<GameObject> BookEntryPopup::*dot;
    } books[] = {{"popup_book_artifact_title", "UiIcon/book_artifact", &BookEntryPopup::ShowBookArtifactPopup,
                  &BookEntryPopup::Label_ArtifactBookLevel, &BookEntryPopup::Label_ArtifactBookCount,
                  &BookEntryPopup::Noti_Artifact},
                 {"popup_book_skill_title", "UiIcon/book_skill", &BookEntryPopup::ShowBookSkillPopup,
                  &BookEntryPopup::Label_SkillBookLevel, &BookEntryPopup::Label_SkillBookCount,
                  &BookEntryPopup::Noti_Skill},
                 {"popup_book_tip_title", "UiIcon/book_tip", &BookEntryPopup::ShowBookTipPopup,
                  &BookEntryPopup::Label_TipBookLevel, &BookEntryPopup::Label_TipBookCount,
                  &BookEntryPopup::Noti_Tip}};
    // The doors sit at y = -190, 20 and 230; with a height of 180, the step of 210 leaves 30
    // between them.
    float y = -190;
    for (const auto& b : books) {
        // Copied out of the row because the click runs long after `books` has gone out of scope;
        // capturing `b` by reference would leave it dangling.
        auto open = b.open;
        Button* button =
            UiFactory::CreateTextButton(p, "Button_Book", "", {560, 180}, Palette::panelLight, [ref, open] {
                if (BookEntryPopup* e = ref.Get()) (e->*open)();
            });
        button->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
        Transform* t = &button->transform();
        Image* icon =
            UiFactory::CreateImage(t, "Icon", {120, 120}, Color::White(), ResourceManager::Load(b.icon));
        icon->rectTransform()->SetAnchoredPosition({-200, 0});
        icon->raycastTarget = false;
        LocalizedText::Bind(HubUi::Text(t, "Label_Name", "", Theme::kTextLarge, {40, -40}, {360, 50},
                                        Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft),
                            b.term);
        // The level and count texts start empty and are filled by `BookEntryDataUpdate`.
        entry->*b.level = HubUi::Text(t, "Label_Level", "", Theme::kTextBody, {-20, 30}, {240, 44},
                                      Palette::gold, FontWeight::Bold, Alignment::MiddleLeft);
        entry->*b.count = HubUi::Text(t, "Label_Count", "", Theme::kTextBody, {160, 30}, {180, 44},
                                      Palette::textMuted, FontWeight::Bold, Alignment::MiddleRight);
        Image* dot = UiFactory::CreateImage(t, "Noti", {30, 30}, Palette::danger,
                                            MakeShapeSprite("Dot", SpriteShape::Circle));
        dot->rectTransform()->SetAnchoredPosition({260, -70});
        dot->raycastTarget = false;
        dot->gameObject()->SetActive(false);
        entry->*b.dot = dot->gameObject();
        y += 210;
    }
    // This field is also how a closing book screen finds the hub to refresh its lines.
    hub.BookEntryPopup = rootObject;
    return entry;
}
