/*
 * Gives the camp screens setters that do nothing when their target is gone, a common frame to sit
 * in, and one switch for the hub parts that give way to a screen. The setters look up the Ref at
 * each call, so callers need no null checks of their own.
 */
#include "progression/CampUi.h"

#include <algorithm>
#include <cmath>

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "hub/MainScene.h"

using namespace engine;

std::string CampUi::Tr(const std::string& term) {
    LocManager* loc = LocManager::Instance();
    // Without a LocManager the term itself is returned, so the text is not left blank.
    return loc ? loc->Translate(term) : term;
}

void CampUi::SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

void CampUi::SetGauge(const Ref<Slider>& slider, float value) {
    // Clamping would let a NaN through, so it is caught first: 0/0 gives an empty gauge and 1.4 a
    // full one. An infinite value also gives an empty gauge.
    if (Slider* s = slider.Get()) s->SetValue(std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0.f);
}

void CampUi::Show(const Ref<GameObject>& object, bool show) {
    if (GameObject* o = object.Get()) o->SetActive(show);
}

void CampUi::Show(const Ref<Button>& button, bool show) {
    if (Button* b = button.Get()) b->gameObject()->SetActive(show);
}

void CampUi::Interactable(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->interactable = on;
}

CampUi::Frame CampUi::Screen(Transform* parent, const std::string& name, const std::string& titleTerm,
                             Vec2 panelSize, float panelY) {
    PopupCard card = PopupCard::Create(parent, name, panelSize, PopupCard::Backdrop::Blocks);
    card.At({0, panelY});
    // Positions count from the panel's middle with y growing downwards: on a panel 1000 high the
    // title sits at -450, 50 below the top edge.
    card.Title(titleTerm, Theme::kTextTitle, {0, -panelSize.y / 2 + 50}, {panelSize.x - 200, 64});
    Frame out;
    out.root = card.root;
    out.panel = card.panel();
    out.close = card.Close({panelSize.x / 2 - 56, -panelSize.y / 2 + 50});
    out.root->SetActive(false);
    return out;
}

void CampUi::ShowHubParts(MainScene* hub, bool popupShown, bool compactBar) {
    if (!hub) return;
    if (compactBar) {
        // Pass the same `compactBar` on closing as on opening, or the bar stays as it was.
        Show(hub->SimpleTop, popupShown);
        // The compact bar stays readable over the screen's backdrop.
        if (popupShown && hub->SimpleTop) hub->SimpleTop->transform().SetAsLastSibling();
    }
    Show(hub->MainSceneDamageLabel, !popupShown);
    Show(hub->PlayerEmotion, !popupShown);
}
