#include "engine/ui/UiRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void UiRenderer::Render() {
    Renderer* r = Renderer::Active();
    EventSystem* es = EventSystem::Current();
    if (!r || !es) return;
    es->UpdateCanvases();
    for (Canvas* c : es->Canvases()) DrawNode(*r, c->transform(), true, DrawState{});
}

void UiRenderer::DrawNode(Renderer& r, Transform& t, bool isRoot, DrawState state) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    if (!isRoot && go->GetComponent<Canvas>()) return;  // drawn as its own layer
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) state.alpha *= math::Clamp01(g->alpha);
    if (state.alpha <= 0) return;

    // A graphic takes the state tint of the button (on its object or above) whose target it is.
    Selectable* sel = go->GetComponent<Selectable>();
    if (sel && !sel->enabled()) sel = nullptr;  // a switched-off button leaves its picture as it is
    if (sel) selectables_.push_back(sel);
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        DrawState own = state;
        for (Selectable* s : selectables_)
            if (s->target() == g) own.tint = s->StateTint();
        g->Draw(r, own);
    }
    RectMask* mask = go->GetComponent<RectMask>();
    RectTransform* rt = RectOf(go);
    bool clip = mask && mask->enabled() && rt;
    if (clip) r.PushClipRect(rt->GetWorldRect());
    for (Transform* c : t.children()) DrawNode(r, *c, false, state);
    if (clip) r.PopClipRect();
    if (sel) selectables_.pop_back();
}

}  // namespace engine
