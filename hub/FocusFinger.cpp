/*
 * Keeps a marker on a target button and decides each frame who gets a press there. Update first
 * moves the marker with Follow, then asks TargetReach what a press at the button's centre would
 * hit, and from the answer switches the catch button and the marks before it advances the bobbing.
 * The template builds these parts and routes the catch button's click to onCaughtPress.
 */
#include "hub/FocusFinger.h"

#include <cmath>
#include <numbers>

#include "core/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void FocusFinger::Follow() {
    Button* b = target.Get();
    RectTransform* own = RectOf(gameObject());
    RectTransform* goal = b ? RectOf(b->gameObject()) : nullptr;
    // Without a target the marker keeps its last place and size.
    if (!own || !goal) return;
    Rect r = goal->GetWorldRect();
    // With no parent rectangle, positions are taken against a 720 by 1280 area at the origin.
    Rect parent = own->parentRect() ? own->parentRect()->GetWorldRect() : Rect{0, 0, 720, 1280};
    Vec2 size{r.w, r.h};
    // Size and position are written only when they differ, so a target at rest causes no writes.
    if (!(own->sizeDelta.get() == size)) own->sizeDelta = size;
    // The anchored position counts from the parent's {0, 0} corner: a target centred at (400, 900)
    // in a parent that starts at (0, 80) gives (400, 820).
    Vec2 at{r.Center().x - parent.x, r.Center().y - parent.y};
    if (!(own->anchoredPosition() == at)) own->SetAnchoredPosition(at);
}

FocusFinger::Reach FocusFinger::TargetReach() const {
    Button* b = target.Get();
    // A destroyed or hidden target counts as Unusable, not Covered, so the catch area takes the
    // press.
    if (!b || !b->gameObject()->activeInHierarchy()) return Reach::Unusable;
    RectTransform* rt = RectOf(b->gameObject());
    EventSystem* events = EventSystem::Current();
    // Nothing can be probed here, so the button's own state decides and Covered is never the
    // answer.
    if (!rt || !events) return b->IsInteractable() ? Reach::Target : Reach::Unusable;
    // Looked at with the catch area out of the way and the button as if usable: whether the press at the
    // button's centre would reach it, or something drawn over it takes it.
    Button* area = CatchArea.Get();
    bool wasArea = area && area->interactable;
    if (area) area->interactable = false;
    bool wasTarget = b->interactable;
    b->interactable = true;
    EventSystem::Hit hit = events->Raycast(rt->GetWorldRect().Center());
    // Both flags are put back before the hit is judged, because IsInteractable below must report
    // the real state and not the forced one.
    b->interactable = wasTarget;
    if (area) area->interactable = wasArea;
    // Tested before usability, so a button that is both covered and disabled is still waited for.
    if (hit.press != b) return Reach::Covered;
    return b->IsInteractable() ? Reach::Target : Reach::Unusable;
}

void FocusFinger::Update() {
    Follow();
    Reach reach = TargetReach();
    // Target: catch area off, marks shown. Covered: catch area off, marks hidden. Unusable: catch
    // area on, marks shown.
    if (Button* area = CatchArea.Get()) area->interactable = reach == Reach::Unusable;
    if (GameObject* marks = Marks.Get())
        if (marks->activeSelf() != (reach != Reach::Covered)) marks->SetActive(reach != Reach::Covered);
    // Unscaled time keeps the finger moving while game time is slowed or stopped.
    phase_ += Time::unscaledDeltaTime();
    if (GameObject* f = Finger.Get())
        if (RectTransform* rt = RectOf(f)) {
            // The sine is mapped to 0..1, so bob runs from 0 to 16 and the hand's y from -12 to 4.
            // One cycle takes 1 / 1.5, about 0.67 s.
            float bob = kBob * (0.5f + 0.5f * std::sin(phase_ * kBobRate * 2 * std::numbers::pi_v<float>));
            rt->SetAnchoredPosition({0, -12 + bob});
        }
}

Template FocusFinger::Template() {
    return engine::Template{
        "FocusFinger", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            // Follow computes its positions from this corner, so the two have to change together.
            rect->SetAnchors({0, 0}, {0, 0});
            rect->sizeDelta = Vec2{100, 100};
            auto* finger = root.AddComponent<FocusFinger>();
            Transform* t = &root.transform();

            // The catch area under the marks, the size of the button.
            Image* area = UiFactory::CreateImage(t, "CatchArea", {100, 100}, Color::Clear());
            area->rectTransform()->Stretch();
            auto* catchButton = area->gameObject()->AddComponent<Button>();
            catchButton->interactable = false;
            // The listener holds a Ref, so a press after the component is gone does nothing.
            Ref<FocusFinger> self(finger);
            catchButton->onClick.AddListener([self] {
                if (FocusFinger* f = self.Get())
                    if (f->onCaughtPress) f->onCaughtPress();
            });
            finger->CatchArea = catchButton;

            // The marks over it: hidden together while the button is covered.
            RectTransform* marks = UiFactory::CreateRect(t, "Marks", {100, 100});
            marks->Stretch();
            finger->Marks = marks->gameObject();
            // Bars and finger become children of Marks, while the catch area stays outside it and
            // is not affected when the marks hide.
            t = &marks->transform();

            // A thin frame just outside the button, drawn as four bars.
            struct Bar {
                const char* name;
                Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
            };
            // The anchors pin each bar to one edge, so the frame stretches with the target. On a
            // 100 by 100 button FrameTop runs from x -14 to 114 and y -14 to -8: 6 thick, with a
            // gap of 8.
            const Bar bars[] = {
                {"FrameTop", {0, 0}, {1, 0}, {-14, -14}, {14, -8}},
                {"FrameBottom", {0, 1}, {1, 1}, {-14, 8}, {14, 14}},
                {"FrameLeft", {0, 0}, {0, 1}, {-14, -14}, {-8, 14}},
                {"FrameRight", {1, 0}, {1, 1}, {8, -14}, {14, 14}},
            };
            for (const Bar& bar : bars) {
                Image* line = UiFactory::CreateImage(t, bar.name, {6, 6}, Palette::text);
                line->rectTransform()->SetAnchors(bar.anchorMin, bar.anchorMax);
                line->rectTransform()->SetOffsets(bar.offsetMin, bar.offsetMax);
                line->raycastTarget = false;
            }

            // The finger above the button, its tip towards it: white on a dark edge.
            RectTransform* hand = UiFactory::CreateRect(t, "Finger", {64, 110});
            hand->SetAnchors({0.5f, 0}, {0.5f, 0});
            // With the pivot on the bottom edge, the anchored y places the fingertip end against
            // the button's top edge.
            hand->pivot = Vec2{0.5f, 1};
            hand->SetAnchoredPosition({0, -12});
            Transform* h = &hand->transform();
            auto part = [h](const char* name, SpriteShape shape, Vec2 size, Vec2 at, Color color, bool flip) {
                Image* img = UiFactory::CreateImage(h, name, size, color,
                                                    shape == SpriteShape::RoundedRect
                                                        ? UiFactory::RoundedSprite(size, size.x * 0.4f)
                                                        : MakeShapeSprite(name, shape));
                img->rectTransform()->SetAnchoredPosition(at);
                if (flip) img->transform().SetRotationZ(180);
                img->raycastTarget = false;
            };
            // The dark parts come first so that the lighter ones draw over them. Widths of 38 and
            // 28 leave a rim of 5 on each side of the shaft.
            part("ShaftEdge", SpriteShape::RoundedRect, {38, 70}, {0, -22}, Palette::backgroundDeep, false);
            part("TipEdge", SpriteShape::Triangle, {78, 62}, {0, 28}, Palette::backgroundDeep, true);
            part("Shaft", SpriteShape::RoundedRect, {28, 62}, {0, -22}, Palette::text, false);
            part("Tip", SpriteShape::Triangle, {62, 48}, {0, 26}, Palette::text, true);
            finger->Finger = hand->gameObject();
        }};
}
