/*
 * Builds widgets as small trees of game objects. CreateRect makes the object and its
 * RectTransform, CreateImage and CreateLabel add a graphic to it, and the richer builders start
 * from CreateImage, add their behaviour component to the same object and then hang child graphics
 * below it. CreateCanvas stands apart and makes its own object without a parent. When the root
 * object cannot be made, the null travels back up this chain to the caller. No state is kept
 * between calls.
 */
#include "engine/ui/UiFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The sprite stores its corner as a fraction of the shorter side, not in units: radius 20 on a 200
// x 80 rectangle gives 20 / 80 = 0.25. The fraction is fixed here, so a sprite must be made from
// the final size of its widget.
SpritePtr UiFactory::RoundedSprite(Vec2 size, float radius) {
    auto s = std::make_shared<Sprite>();
    s->name = "UiRounded";
    s->shape = SpriteShape::RoundedRect;
    float side = std::min(size.x, size.y);
    // A fraction of 0.5 already rounds the shorter side completely, hence the cap. An empty
    // rectangle gets 0 instead of a division by zero.
    s->cornerRadius = side > 0 ? std::min(0.5f, radius / side) : 0.f;
    return s;
}

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    if (!go) return nullptr;
    go->layer = 5;  // "UI"
    go->AddComponent<RectTransform>()->Stretch();
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

RectTransform* UiFactory::CreateRect(Transform* parent, const std::string& name, Vec2 size, Vec2 position) {
    GameObject* go = GameObject::Create(name, parent);
    if (!go) return nullptr;
    go->layer = 5;
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* UiFactory::CreateImage(Transform* parent, const std::string& name, Vec2 size, Color color,
                              SpritePtr sprite) {
    RectTransform* rt = CreateRect(parent, name, size);
    if (!rt) return nullptr;
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Image* UiFactory::CreatePanel(Transform* parent, const std::string& name, Vec2 size, Color color) {
    Image* img = CreateImage(parent, name, size, color, RoundedSprite(size));
    if (img) img->shadow = true;
    return img;
}

// The size starts at zero because the stretch, not the size, makes the image follow its parent.
Image* UiFactory::CreateBackdrop(Transform* parent, const std::string& name, Color color) {
    Image* img = CreateImage(parent, name, {0, 0}, color);
    if (img) img->rectTransform()->Stretch();
    return img;
}

Label* UiFactory::CreateLabel(Transform* parent, const std::string& name, const std::string& text,
                              float fontSize, Color color, Alignment alignment, Vec2 size) {
    RectTransform* rt = CreateRect(parent, name, size);
    if (!rt) return nullptr;
    auto* l = rt->gameObject()->AddComponent<Label>();
    l->text = text;
    l->fontSize = fontSize;
    l->color = color;
    l->alignment = alignment;
    return l;
}

Button* UiFactory::CreateTextButton(Transform* parent, const std::string& name, const std::string& text,
                                    Vec2 size, Color color, std::function<void()> onClick) {
    // Each side is raised on its own, and before the sprite is made, so that the corner fraction
    // matches the enlarged button.
    size = {std::max(size.x, Theme::kTouchTarget), std::max(size.y, Theme::kTouchTarget)};
    Image* img = CreateImage(parent, name, size, color, RoundedSprite(size));
    if (!img) return nullptr;
    img->shadow = true;
    auto* b = img->gameObject()->AddComponent<Button>();
    Label* l = CreateLabel(&img->transform(), "Label", text, Theme::kTextLarge, Theme::text);
    l->weight = FontWeight::Bold;
    // The label follows the button's rectangle, inset by 12 at the sides and 6 above and below, so
    // it needs no size of its own.
    l->rectTransform()->Stretch(12, 6, 12, 6);
    // An empty function is not added, so the listener count stays at zero for a button without an
    // action.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

Toggle* UiFactory::CreateToggle(Transform* parent, const std::string& name, Vec2 size, bool on) {
    size = {std::max(size.x, Theme::kTouchTarget), std::max(size.y, Theme::kTouchTarget)};
    Image* box = CreateImage(parent, name, size, Theme::panelLight, RoundedSprite(size));
    if (!box) return nullptr;
    auto* t = box->gameObject()->AddComponent<Toggle>();
    Image* mark =
        CreateImage(&box->transform(), "Checkmark", {0, 0}, Theme::confirm, RoundedSprite(size * 0.6f));
    mark->raycastTarget = false;
    // Insets of a fifth on each side leave three fifths for the mark, which is the size its sprite
    // was made for: a 100 x 100 box gives a 60 x 60 mark.
    mark->rectTransform()->Stretch(size.x * 0.2f, size.y * 0.2f, size.x * 0.2f, size.y * 0.2f);
    t->checkmark = mark->gameObject();
    // Set once the checkmark is assigned, so the toggle already has its mark when it takes the
    // starting state.
    t->SetIsOnWithoutNotify(on);
    return t;
}

Slider* UiFactory::CreateSlider(Transform* parent, const std::string& name, Vec2 size, Color fill, Color back,
                                bool interactable) {
    // Half the height as radius gives round ends: a 300 x 20 bar has 10 / 20 = 0.5. A bar taller
    // than wide exceeds that and is capped by RoundedSprite.
    Image* bg = CreateImage(parent, name, size, back, RoundedSprite(size, size.y / 2));
    if (!bg) return nullptr;
    auto* s = bg->gameObject()->AddComponent<Slider>();
    s->interactable = interactable;
    // A gauge is no pointer target; only a slider that can be dragged is.
    bg->raycastTarget = interactable;
    Image* f = CreateImage(&bg->transform(), "Fill", {0, 0}, fill, RoundedSprite(size, size.y / 2));
    f->raycastTarget = false;
    f->rectTransform()->Stretch();
    s->fillRect = f->rectTransform();
    // Comes after fillRect is assigned, so the fill is there to be updated.
    s->UpdateVisuals();
    return s;
}

ScrollView* UiFactory::CreateScrollView(Transform* parent, const std::string& name, Vec2 size, bool vertical,
                                        float spacing) {
    Image* view = CreateImage(parent, name, size, Color::Clear());
    if (!view) return nullptr;
    view->gameObject()->AddComponent<RectMask>();
    auto* sv = view->gameObject()->AddComponent<ScrollView>();
    sv->vertical = vertical;
    // Exactly one axis scrolls.
    sv->horizontal = !vertical;
    RectTransform* content = CreateRect(&view->transform(), "Content", {0, 0});
    if (vertical) {
        // The anchors span the viewport's width but meet at one edge in height, so the width
        // follows the viewport while fitHeight sets the height. The pivot lies on that same edge,
        // which therefore stays put as the content grows. The horizontal branch does the same with
        // the axes swapped.
        content->SetAnchors({0, 0}, {1, 0});
        content->pivot = {0.5f, 0};
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->spacing = spacing;
        layout->fitHeight = true;
        layout->controlChildWidth = true;
        layout->childAlignment = Alignment::UpperCenter;
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->pivot = {0, 0.5f};
        auto* layout = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = spacing;
        layout->fitWidth = true;
        layout->childAlignment = Alignment::MiddleLeft;
    }
    // Done after anchors and pivot are chosen, as offsets are measured from the anchors; zero puts
    // the content's edges right on them.
    content->SetOffsets({0, 0}, {0, 0});
    sv->content = content;
    sv->viewport = view->rectTransform();
    return sv;
}

Joystick* UiFactory::CreateJoystick(Transform* parent, const std::string& name, float diameter) {
    Image* base = CreateImage(parent, name, {diameter, diameter}, Color(1, 1, 1, 0.18f),
                              MakeShapeSprite("UiCircle", SpriteShape::Circle));
    if (!base) return nullptr;
    auto* j = base->gameObject()->AddComponent<Joystick>();
    // The knob is 0.42 of the base across: 84 for a diameter of 200.
    Image* knob = CreateImage(&base->transform(), "Knob", {diameter * 0.42f, diameter * 0.42f},
                              Color(1, 1, 1, 0.7f), MakeShapeSprite("UiCircle", SpriteShape::Circle));
    // The Joystick sits on the base, so the knob drawn over it must not take the pointer itself.
    knob->raycastTarget = false;
    j->knob = knob->rectTransform();
    return j;
}

}  // namespace engine
