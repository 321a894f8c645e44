/*
 * Builds the small widgets that popups and hub screens are assembled from, each call creating its
 * objects under the given parent and returning the main one for further changes. Images laid on a
 * button switch off their raycast target, so the press reaches the button. `Star` differs from the
 * rest: it returns a template and creates nothing until that is used.
 */
#include "common/HubUi.h"

#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

// Position and weight are not among the factory's arguments here, so they are set afterwards; a
// null from the factory is passed on to the caller.
Label* HubUi::Text(Transform* parent, const std::string& name, const std::string& text, float fontSize,
                   Vec2 position, Vec2 size, Color color, FontWeight weight, Alignment alignment) {
    Label* l = UiFactory::CreateLabel(parent, name, text, fontSize, color, alignment, size);
    if (!l) return nullptr;
    l->weight = weight;
    l->rectTransform()->SetAnchoredPosition(position);
    return l;
}

// Chooses between two sources: a drawn sprite where one has a path, else a generated shape in a
// theme colour.
Image* HubUi::MakeIcon(Transform* parent, const std::string& name, Icon icon, float size, Vec2 position) {
    SpriteShape shape = SpriteShape::Circle;
    Color color = Palette::gold;
    switch (icon) {
        case Icon::Gold:
            shape = SpriteShape::Circle, color = Palette::gold;
            break;
        case Icon::Gem:
            shape = SpriteShape::Diamond, color = Palette::gem;
            break;
        case Icon::Stone:
            shape = SpriteShape::RoundedRect, color = Palette::stone;
            break;
        case Icon::ActionPoint:
            shape = SpriteShape::Triangle, color = Palette::actionPoint;
            break;
        case Icon::Power:
            shape = SpriteShape::Star, color = Palette::powerIcon;
            break;
        case Icon::Flag:
            shape = SpriteShape::Triangle, color = Palette::experience;
            break;
        case Icon::Exp:
            shape = SpriteShape::Star, color = Palette::experience;
            break;
        case Icon::Lock:
            shape = SpriteShape::RoundedRect, color = Palette::textMuted;
            break;
    }
    // The currencies and the stone have drawn icons of their own.
    const char* path = icon == Icon::Gold          ? "ResIcon/res_gold"
                       : icon == Icon::Gem         ? "ResIcon/res_gem"
                       : icon == Icon::ActionPoint ? "ResIcon/res_actionpoint"
                       : icon == Icon::Stone       ? "UiIcon/stone"
                                                   : nullptr;
    // Shape and colour from the switch count only for Power, Flag, Exp and Lock, whose path is
    // null. Gold, Gem, Stone and ActionPoint load their own sprite and get white below, so that
    // the tint doesn't change the drawn colours.
    SpritePtr sprite = path ? ResourceManager::Load(path) : MakeShapeSprite(name, shape);
    Image* img = UiFactory::CreateImage(parent, name, {size, size}, path ? Color::White() : color, sprite);
    if (!img) return nullptr;
    // An icon often lies on something that can be pressed and must not catch the touch itself.
    img->raycastTarget = false;
    img->rectTransform()->SetAnchoredPosition(position);
    return img;
}

namespace {

// The caption of a menu button: a margin inside the button, smaller where a word is longer.
void MenuCaption(Button* b, const std::string& term, float size) {
    // Created empty, since the binding supplies the text of the term. For a button of 104 the
    // caption lies 31.2 below the centre and is 90 wide, a margin of 7 on each side.
    Label* l = LocalizedText::Bind(
        HubUi::Text(&b->transform(), "Caption", "", Theme::kTextCaption, {0, size * 0.3f}, {size - 14, 30}),
        term);
    l->weight = FontWeight::Bold;
    // Without wrapping a long translation stays on one line, and the overflow mode below makes it
    // smaller instead of letting it run out of the button.
    l->wrap = false;
    l->overflow = Label::Overflow::Shrink;
}

}  // namespace

Button* HubUi::MenuButton(Transform* parent, const std::string& name, const std::string& captionTerm,
                          const std::string& iconPath, Color color, Vec2 position, float size) {
    // The button's own text stays empty because the caption is a separate label that can be placed
    // below the picture.
    Button* b = UiFactory::CreateTextButton(parent, name, "", {size, size}, color);
    if (!b) return nullptr;
    b->GetComponent<RectTransform>()->SetAnchoredPosition(position);
    // Both numbers scale with the button: at 104 the picture is about 58 wide and sits about 12
    // above the centre, which makes room for the caption.
    Image* icon = UiFactory::CreateImage(&b->transform(), "Icon", {size * 0.56f, size * 0.56f},
                                         Color::White(), ResourceManager::Load(iconPath));
    icon->raycastTarget = false;
    icon->rectTransform()->SetAnchoredPosition({0, -size * 0.12f});
    MenuCaption(b, captionTerm, size);
    return b;
}

// The caller places the button; `PopupCard::Close`, for one, sets its position right after
// creating it.
Button* HubUi::CloseButton(Transform* parent, std::function<void()> onClick) {
    Button* b = UiFactory::CreateTextButton(parent, "Button_Close", "", {88, 88}, Palette::danger,
                                            std::move(onClick));
    if (!b) return nullptr;
    Image* cross = UiFactory::CreateImage(&b->transform(), "Icon", {58, 58}, Color::White(),
                                          ResourceManager::Load("UiIcon/close"));
    cross->raycastTarget = false;
    return b;
}

Template HubUi::Star(const std::string& name, const StarLook& look, bool cleared) {
    // Size and colour are copied out so that the builder below holds values, not the reference
    // `look`, which may be gone by the time the template is used.
    float size = look.size;
    Color color = cleared ? look.cleared : look.open;
    return Template{name, [size, color](GameObject& root) {
                        auto* rect = root.AddComponent<RectTransform>();
                        rect->sizeDelta = {size, size};
                        auto* img = root.AddComponent<Image>();
                        img->sprite = MakeShapeSprite("Star", SpriteShape::Star);
                        img->color = color;
                        // Stars are only shown; a touch on one goes to whatever lies behind.
                        img->raycastTarget = false;
                    }};
}
