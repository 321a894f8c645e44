/*
 * Scales the object by endScale and fades its sprites and images to transparent over life seconds,
 * then destroys it. Start reads both values once, so they have to be set before it runs.
 */
#include "hub/HubEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

void HubEffect::Start() {
    Transform& t = transform();
    Vec3 s = t.localScale();
    Tweens::Scale(t, Vec3{s.x * endScale, s.y * endScale, s.z}, life);
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>()) {
        // The callbacks hold a Ref, so they do nothing if the renderer is gone before the tween
        // ends.
        Ref<SpriteRenderer> ref(r);
        Tweens::To(
            r, [ref] { return ref ? ref->color : Color::Clear(); },
            [ref](Color c) {
                if (ref) ref->color = c;
            },
            r->color.WithAlpha(0), life);
    }
    for (Image* i : gameObject()->GetComponentsInChildren<Image>()) {
        Ref<Image> ref(i);
        Tweens::To(
            i, [ref] { return ref ? ref->color : Color::Clear(); },
            [ref](Color c) {
                if (ref) ref->color = c;
            },
            i->color.WithAlpha(0), life);
    }
    Destroy(gameObject(), life);
}
