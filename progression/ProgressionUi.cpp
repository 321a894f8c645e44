/*
 * Static helpers from which popups are put together, opened, hidden and announced. They keep no
 * state: what they make goes back to the caller or under the given parent. The singletons for
 * language, sound, back key and hub are checked at each use, so a missing one costs that effect
 * only.
 */
#include "progression/ProgressionUi.h"

#include "common/HubUi.h"
#include "core/BackButtonManager.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "hub/MainScene.h"

using namespace engine;

// Without a LocManager the term itself comes back, so a text shows its key and does not vanish.
std::string ProgressionUi::T(const std::string& term) {
    LocManager* loc = LocManager::Instance();
    return loc ? loc->Translate(term) : term;
}

// The returned function holds a Ref and not the reference, so a button may keep it longer than the
// popup lives.
std::function<void()> ProgressionUi::Hider(GameObject& root) {
    Ref<GameObject> self(&root);
    return [self] {
        if (GameObject* g = self.Get()) g->SetActive(false);
    };
}

ProgressionUi::SlotGrid ProgressionUi::Grid(Transform* parent, const std::string& scrollName,
                                            const std::string& listName, Vec2 viewSize, Vec2 position,
                                            float cell, float gap, float margin) {
    SlotGrid out;
    out.scroll = UiFactory::CreateScrollView(parent, scrollName, viewSize);
    out.scroll->GetComponent<RectTransform>()->SetAnchoredPosition(position);
    RectTransform* list = UiFactory::CreateRect(&out.scroll->content->transform(), listName, {viewSize.x, 0});
    auto* layout = list->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {cell, cell};
    layout->spacing = {gap, gap};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Nothing here fits the cells to the view, so the caller must choose them: 5 * cell + 4 * gap
    // should not exceed viewSize.x. A cell of 120 with a gap of 10 needs 640.
    layout->constraintCount = 5;
    layout->childAlignment = Alignment::UpperCenter;
    layout->padding = {0, 0, margin, margin};
    layout->fitHeight = true;
    out.list = list->gameObject();
    return out;
}

Button* ProgressionUi::TextButton(Transform* parent, const std::string& name, const std::string& term,
                                  Vec2 size, Vec2 position, Color color, bool darkText) {
    Button* b = LocalizedText::Bind(UiFactory::CreateTextButton(parent, name, "", size, color), term);
    b->GetComponent<RectTransform>()->SetAnchoredPosition(position);
    if (Label* l = b->gameObject()->GetComponentInChildren<Label>(true)) {
        l->weight = FontWeight::ExtraBold;
        if (darkText) l->color = Palette::textDark;
    }
    return b;
}

// The old stars go first, so a row can be redrawn at will. With yellow 3 and places 5, stars 0 to
// 2 are yellow and 3 and 4 white; a yellow above places still gives just places stars.
void ProgressionUi::StarRow(GameObject* row, int yellow, int places, const Template& yellowStar,
                            const Template& whiteStar) {
    if (!row) return;
    DestroyChildren(row);
    for (int i = 0; i < places; ++i) Instantiate(i < yellow ? yellowStar : whiteStar, &row->transform());
}

GameObject* ProgressionUi::Open(const Template& popup, GameObject* parent, bool topLevel, bool sound) {
    if (!popup || !parent) return nullptr;
    // With sound off, fx is null, so one test covers both the silent call and the missing manager.
    if (SoundManager* fx = sound ? SoundManager::Instance() : nullptr) fx->PlayFX("PopupOpen");
    GameObject* obj = Instantiate(popup, &parent->transform());
    if (topLevel)
        if (BackButtonManager* back = BackButtonManager::Instance()) back->AddActivePopupList(obj);
    // A popup opened without topLevel is not registered with the back key, so its opener must
    // close it, as ShelterPopup does with its explanation.
    return obj;
}

void ProgressionUi::Splash(const std::string& term) {
    if (MainScene* hub = MainScene::Instance()) hub->ShowSplashMessage_Outgame_Large(T(term));
}

Transform* ProgressionUi::PricePill(Transform* button, HubUi::Icon icon, float width) {
    Image* pill =
        UiFactory::CreateImage(button, "PricePill", {width, 40}, Palette::backgroundDeep.WithAlpha(0.55f),
                               UiFactory::RoundedSprite({width, 40}, 20));
    pill->rectTransform()->SetAnchoredPosition({0, 26});
    // The strip lies over the button, so it must let touches through to it.
    pill->raycastTarget = false;
    // The icon's centre stays 26 from the left edge: a strip 200 wide puts it at -74.
    HubUi::MakeIcon(&pill->transform(), "Icon", icon, 30, {-width / 2 + 26, 0});
    return &pill->transform();
}
