/*
 * Assembles a popup in layers and returns a small value that points at the parts. `On` is the base
 * that `Create` and `Titled` build upon; it sets `root`, `card` and `hide`, which the other
 * methods use unchecked, so they work only on a card that came from one of these three.
 */
#include "common/PopupCard.h"

#include "common/HubUi.h"
#include "core/LocalizedText.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

PopupCard PopupCard::On(GameObject& root, Vec2 size, Backdrop backdrop) {
    PopupCard out;
    out.root = &root;
    // The hide action is copied into buttons, so it holds a `Ref` and asks it on each press
    // instead of keeping a bare pointer.
    Ref<GameObject> self(&root);
    out.hide = [self] {
        if (GameObject* g = self.Get()) g->SetActive(false);
    };
    Image* back = UiFactory::CreateBackdrop(&root.transform(), "Backdrop");
    // Under `Blocks` the backdrop gets no button, so a touch on it closes nothing.
    if (backdrop == Backdrop::Hides)
        back->gameObject()->AddComponent<Button>()->onClick.AddListener(out.hide);
    out.card = UiFactory::CreatePanel(&root.transform(), "Panel", size);
    return out;
}

PopupCard PopupCard::Create(Transform* parent, const std::string& name, Vec2 size, Backdrop backdrop) {
    RectTransform* r = UiFactory::CreateRect(parent, name, RectTransform::kCanvasSize);
    r->Stretch();
    return On(*r->gameObject(), size, backdrop);
}

PopupCard PopupCard::Titled(GameObject& root, const std::string& titleTerm, Vec2 size) {
    auto* rect = root.GetComponent<RectTransform>();
    if (!rect) rect = root.AddComponent<RectTransform>();
    rect->Stretch();
    PopupCard out = On(root, size, Backdrop::Hides);
    out.Title(titleTerm, Theme::kTextLarge, {0, -size.y / 2 + 50}, {size.x - 200, 60});
    // On a 600 x 800 card the button's centre is at (242, -350); being 88 wide, it ends 14 short
    // of the right edge.
    out.Close({size.x / 2 - 58, -size.y / 2 + 50});
    out.ScaleIn();
    return out;
}

Transform* PopupCard::panel() const {
    return &card->transform();
}

// Returns the card itself so that calls can be chained.
const PopupCard& PopupCard::At(Vec2 position) const {
    card->rectTransform()->SetAnchoredPosition(position);
    return *this;
}

Label* PopupCard::Title(const std::string& term, float fontSize, Vec2 position, Vec2 box, Color color) const {
    return LocalizedText::Bind(
        HubUi::Text(panel(), "Label_Title", "", fontSize, position, box, color, FontWeight::ExtraBold), term);
}

Button* PopupCard::Close(Vec2 position) const {
    Button* close = HubUi::CloseButton(panel(), hide);
    close->GetComponent<RectTransform>()->SetAnchoredPosition(position);
    return close;
}

void PopupCard::ScaleIn(float from) const {
    // The start size is set at once, so the card never shows at full size before it grows.
    card->transform().SetLocalScale({from, from, 1});
    Tweens::Scale(card->transform(), 1.0f, 0.18f).SetEase(Ease::OutBack);
}
