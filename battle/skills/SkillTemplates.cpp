/*
 * Assembles the skills' looks from coloured shapes and runs the tweens that animate them. A
 * template pairs a name with a function that fills a fresh root object, and the Play functions
 * later look up parts by child name, so "Ring", "Core", "Flash" and "Bolt" must stay the same in
 * both places. The thorn, cloud and thunder roots also get a trigger circle and their behaviour
 * component; the shield gets a component without a trigger, and the bomb is a picture alone.
 */
#include "battle/skills/SkillTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/field/DrawOrder.h"
#include "battle/skills/ElectricThorn.h"
#include "battle/skills/PoisonFart.h"
#include "battle/skills/Shield.h"
#include "battle/skills/Thunder.h"
#include "common/SkillSlot.h"
#include "core/ColorManager.h"
#include "core/Palette.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

GameObject* Child(GameObject& parent, const std::string& name, Vec3 localPosition = {}) {
    GameObject* child = GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    return child;
}

void AddTrigger(GameObject& obj, float radius) {
    auto* c = obj.AddComponent<CircleCollider>();
    c->radius = radius;
    c->isTrigger = true;
}

// Passes null through, so the result can go straight into FadeOut, which ignores null as well.
SpriteRenderer* SpriteOf(GameObject* obj) {
    return obj ? obj->GetComponent<SpriteRenderer>() : nullptr;
}

// Fades a sprite's alpha to 0 over `seconds`.
void FadeOut(SpriteRenderer* r, float seconds) {
    if (!r) return;
    // The target colour is taken from the sprite when the fade starts, so the tint stays and only
    // the alpha runs down to 0.
    Tweens::To(
        r, [r] { return r->color; }, [r](Color c) { r->color = c; }, r->color.WithAlpha(0), seconds);
}

}  // namespace

// A bright yellow disc with a white star at its heart; it grows to the bomb's reach.
Template SkillTemplates::ElectricBomb() {
    return Template{"ElectricBomb", [](GameObject& root) {
                        // The disc is one unit wide so that the root's scale equals its diameter.
                        // PlayBombBurst relies on this: for a range of 2 it scales the root to 4,
                        // which makes the disc 4 wide and the ring 4.2.
                        SpriteRenderer::AddShape(root, "ElectricBombBurst", SpriteShape::Circle,
                                                 Palette::skillBomb.WithAlpha(0.55f), {1, 1},
                                                 DrawOrder::kBomb);
                        GameObject* ring = Child(root, "Ring");
                        SpriteRenderer::AddShape(*ring, "ElectricBombRing", SpriteShape::Ring,
                                                 Palette::skillBomb, {1.05f, 1.05f}, DrawOrder::kBomb + 1);
                        GameObject* core = Child(root, "Core");
                        SpriteRenderer::AddShape(*core, "ElectricBombCore", SpriteShape::Star, Color::White(),
                                                 {0.22f, 0.22f}, DrawOrder::kBomb + 2);
                    }};
}

// A cyan ring around the player with eight spinning spikes.
Template SkillTemplates::ElectricThorn() {
    return Template{
        "ElectricThorn", [](GameObject& root) {
            // The trigger and the drawn ring use the same constant, radius 1.5 and width 3, so the
            // visible edge is the edge that touches. Change both together.
            AddTrigger(root, kThornRadius);
            // The leading colons pick the global component class; without them the name would mean
            // this class's own static function.
            root.AddComponent<::ElectricThorn>();
            SpriteRenderer::AddShape(root, "ElectricThornRing", SpriteShape::Ring,
                                     Palette::skillThorn.WithAlpha(0.7f),
                                     {kThornRadius * 2, kThornRadius * 2}, DrawOrder::kSkillArea);
            GameObject* spikes = Child(root, "Spikes");
            for (int i = 0; i < 8; ++i) {
                // Spike i stands at i times 45 degrees, on a circle of radius 1.4, just inside the
                // ring's edge.
                float a = i * 2 * kPi / 8;
                GameObject* spike = Child(*spikes, "Spike" + std::to_string(i),
                                          Vec3(std::cos(a), std::sin(a), 0) * (kThornRadius - 0.1f));
                // The diamond's long side is its y axis, hence the 90 degrees taken off to point
                // it outward: spike 0, on the x axis, is turned by -90, and spike 2, straight
                // above, by 0.
                spike->transform().SetLocalEulerAngles({0, 0, a * 180 / kPi - 90});
                SpriteRenderer::AddShape(*spike, "ElectricThornSpike", SpriteShape::Diamond,
                                         Palette::skillThorn, {0.22f, 0.5f}, DrawOrder::kSkillArea + 1);
            }
        }};
}

// A light blue bubble with a soft glow inside.
Template SkillTemplates::Shield() {
    return Template{"Shield", [](GameObject& root) {
                        root.AddComponent<::Shield>();
                        SpriteRenderer::AddShape(root, "ShieldBubble", SpriteShape::Ring,
                                                 Palette::skillShield.WithAlpha(0.9f),
                                                 {kShieldDiameter, kShieldDiameter}, DrawOrder::kShield);
                        // The glow is slightly smaller than the bubble and drawn one order below
                        // it, so the ring stays visible as the outline.
                        GameObject* glow = Child(root, "Glow");
                        SpriteRenderer::AddShape(
                            *glow, "ShieldGlow", SpriteShape::Circle, Palette::skillShield.WithAlpha(0.22f),
                            {kShieldDiameter * 0.95f, kShieldDiameter * 0.95f}, DrawOrder::kShield - 1);
                    }};
}

// A green cloud of overlapping puffs trailing behind the player.
Template SkillTemplates::PoisonFart() {
    return Template{"PoisonFart", [](GameObject& root) {
                        // The offset is local, so the cloud keeps its place relative to the parent
                        // as that moves and turns. With radius 1.4 and offset 0.9 it still reaches
                        // 0.5 past the parent's own centre.
                        root.transform().SetLocalPosition({0, -kPoisonOffset, 0});
                        AddTrigger(root, kPoisonRadius);
                        root.AddComponent<::PoisonFart>();
                        SpriteRenderer::AddShape(
                            root, "PoisonCloud", SpriteShape::Circle, Palette::skillPoison.WithAlpha(0.42f),
                            {kPoisonRadius * 2, kPoisonRadius * 2}, DrawOrder::kSkillArea);
                        // The puffs stay within the cloud's disc: the farthest centre lies about
                        // 0.61 out, and half a puff adds 0.45, against a radius of 1.4.
                        const Vec3 puffs[] = {{-0.55f, 0.25f, 0}, {0.5f, 0.35f, 0}, {0.05f, -0.5f, 0}};
                        for (int i = 0; i < 3; ++i) {
                            GameObject* puff = Child(root, "Puff" + std::to_string(i), puffs[i]);
                            SpriteRenderer::AddShape(*puff, "PoisonPuff", SpriteShape::Circle,
                                                     Palette::skillPoisonDark.WithAlpha(0.5f), {0.9f, 0.9f},
                                                     DrawOrder::kSkillArea + 1);
                        }
                    }};
}

// A pale yellow bolt falling on a white flash.
Template SkillTemplates::Thunder() {
    return Template{
        "Thunder", [](GameObject& root) {
            AddTrigger(root, kThunderRadius);
            root.AddComponent<::Thunder>();
            GameObject* flash = Child(root, "Flash");
            SpriteRenderer::AddShape(*flash, "ThunderFlash", SpriteShape::Circle, Palette::flashWhite,
                                     {kThunderRadius * 2, kThunderRadius * 2}, DrawOrder::kThunder);
            // The bolt is 2.4 tall and centred 1.1 up, so it spans from -0.1 to 2.3 and its foot
            // stands in the flash.
            GameObject* bolt = Child(root, "Bolt", {0, 1.1f, 0});
            SpriteRenderer::AddShape(*bolt, "ThunderBolt", SpriteShape::Diamond, Palette::skillThunder,
                                     {0.35f, 2.4f}, DrawOrder::kThunder + 1);
        }};
}

// The battle screen's slot is the one every screen shows, at the battle's size.
Template SkillTemplates::SkillSlot() {
    return ::SkillSlot::Template(120);
}

void SkillTemplates::PlayBombBurst(GameObject* burst, float range, float seconds) {
    if (!burst) return;
    // The floor of 0.1 keeps the burst from collapsing to nothing, or turning inside out, on a
    // zero or negative range.
    float diameter = std::max(range * 2, 0.1f);
    burst->transform().SetLocalScale({0.3f, 0.3f, 1});
    // Growth takes 60% of the time and the fade all of it, so the burst stands at full reach for
    // the last 40% while it dims.
    Tweens::Scale(burst->transform(), Vec3(diameter, diameter, 1), seconds * 0.6f).SetEase(Ease::OutQuad);
    FadeOut(SpriteOf(burst), seconds);
    if (Transform* ring = burst->transform().Find("Ring")) FadeOut(SpriteOf(ring->gameObject()), seconds);
    if (Transform* core = burst->transform().Find("Core")) {
        Tweens::RotateZ(*core, 180, seconds);
        FadeOut(SpriteOf(core->gameObject()), seconds);
    }
}

void SkillTemplates::PlayShieldPop(GameObject* shield) {
    if (!shield) return;
    shield->transform().SetLocalScale({0.2f, 0.2f, 1});
    // The breathing is started by the pop's completion, so the two scale tweens never run against
    // each other. The callback holds a Ref and not a pointer because the shield may be gone when
    // the pop ends.
    Tweens::Scale(shield->transform(), Vec3(1, 1, 1), 0.3f)
        .SetEase(Ease::OutBack)
        .OnComplete([ref = Ref<GameObject>(shield)] {
            if (GameObject* s = ref.Get())
                Tweens::Scale(s->transform(), Vec3(1.08f, 1.08f, 1), 0.6f)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
        });
}

void SkillTemplates::PlayStrike(GameObject* strike) {
    if (!strike) return;
    if (Transform* flash = strike->transform().Find("Flash")) FadeOut(SpriteOf(flash->gameObject()), 0.6f);
    if (Transform* bolt = strike->transform().Find("Bolt")) {
        // The bolt starts at a tenth of its height, 0.24, and stretches up and down from its own
        // centre.
        bolt->SetLocalScale({1, 0.1f, 1});
        Tweens::Scale(*bolt, Vec3(1, 1, 1), 0.1f).SetEase(Ease::OutQuad);
        // Played at creation, both fades end before the strike object goes, which happens 1.1 s
        // in: Thunder's 0.1 s delay plus its 1 s linger.
        FadeOut(SpriteOf(bolt->gameObject()), 1.0f);
    }
}

void SkillTemplates::PlayAreaAppear(GameObject* area) {
    if (!area) return;
    // The final scale must be 1, because the areas are built at their true size. OutBack
    // overshoots it briefly before settling.
    area->transform().SetLocalScale({0.3f, 0.3f, 1});
    Tweens::Scale(area->transform(), Vec3(1, 1, 1), 0.25f).SetEase(Ease::OutBack);
}
