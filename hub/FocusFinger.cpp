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
    if (!own || !goal) return;
    Rect r = goal->GetWorldRect();
    Rect parent = own->parentRect() ? own->parentRect()->GetWorldRect() : Rect{0, 0, 720, 1280};
    Vec2 size{r.w, r.h};
    if (!(own->sizeDelta.get() == size)) own->sizeDelta = size;
    Vec2 at{r.Center().x - parent.x, r.Center().y - parent.y};
    if (!(own->anchoredPosition() == at)) own->SetAnchoredPosition(at);
}

bool FocusFinger::TargetTakesPress() const {
    Button* b = target.Get();
    if (!b || !b->IsInteractable()) return false;
    RectTransform* rt = RectOf(b->gameObject());
    EventSystem* events = EventSystem::Current();
    if (!rt || !events) return true;
    // Looked at with the catch area out of the way: what would take a press at the button's centre.
    Button* area = CatchArea.Get();
    bool was = area && area->interactable;
    if (area) area->interactable = false;
    EventSystem::Hit hit = events->Raycast(rt->GetWorldRect().Center());
    if (area) area->interactable = was;
    return hit.press == b;
}

void FocusFinger::Update() {
    Follow();
    if (Button* area = CatchArea.Get()) area->interactable = !TargetTakesPress();
    phase_ += Time::unscaledDeltaTime();
    if (GameObject* f = Finger.Get())
        if (RectTransform* rt = RectOf(f)) {
            float bob = kBob * (0.5f + 0.5f * std::sin(phase_ * kBobRate * 2 * std::numbers::pi_v<float>));
            rt->SetAnchoredPosition({0, -12 + bob});
        }
}

Template FocusFinger::Template() {
    return engine::Template{"FocusFinger", [](GameObject& root) {
                                auto* rect = root.AddComponent<RectTransform>();
                                rect->SetAnchors({0, 0}, {0, 0});
                                rect->sizeDelta = Vec2{100, 100};
                                auto* finger = root.AddComponent<FocusFinger>();
                                Transform* t = &root.transform();

                                // The catch area under the marks, the size of the button.
                                Image* area = UiFactory::CreateImage(t, "CatchArea", {100, 100}, Color::Clear());
                                area->rectTransform()->Stretch();
                                auto* catchButton = area->gameObject()->AddComponent<Button>();
                                catchButton->interactable = false;
                                Ref<FocusFinger> self(finger);
                                catchButton->onClick.AddListener([self] {
                                    if (FocusFinger* f = self.Get())
                                        if (f->onCaughtPress) f->onCaughtPress();
                                });
                                finger->CatchArea = catchButton;

                                Image* ring = UiFactory::CreateImage(t, "Ring", {100, 100}, Palette::gold,
                                                                     MakeShapeSprite("FocusRing", SpriteShape::Ring));
                                ring->rectTransform()->Stretch(-14, -14, -14, -14);
                                ring->raycastTarget = false;

                                // The finger above the button, its tip towards it.
                                RectTransform* hand = UiFactory::CreateRect(t, "Finger", {64, 110});
                                hand->SetAnchors({0.5f, 0}, {0.5f, 0});
                                hand->pivot = Vec2{0.5f, 1};
                                hand->SetAnchoredPosition({0, -12});
                                Transform* h = &hand->transform();
                                Image* shaft = UiFactory::CreateImage(h, "Shaft", {30, 62}, Palette::text,
                                                                      UiFactory::RoundedSprite({30, 62}, 12));
                                shaft->rectTransform()->SetAnchoredPosition({0, -22});
                                shaft->raycastTarget = false;
                                Image* tip = UiFactory::CreateImage(h, "Tip", {64, 50}, Palette::gold,
                                                                    MakeShapeSprite("FingerTip", SpriteShape::Triangle));
                                tip->rectTransform()->SetAnchoredPosition({0, 28});
                                tip->transform().SetRotationZ(180);
                                tip->raycastTarget = false;
                                finger->Finger = hand->gameObject();
                            }};
}
