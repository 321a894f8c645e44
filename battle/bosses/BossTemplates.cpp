/*
 * Builds the boss objects, the hazards they drop and the summoning burst in code. Each function
 * returns a Template, a name with a builder that fills an empty root object when the template is
 * instantiated. The five bosses share BossBody, which makes the common parts and then calls the
 * given function to add the pattern component and its extras. The builders also set the references
 * that the components work through, such as the boss's body sprite and bar, so a renamed or moved
 * part must be rewired here.
 */
#include "battle/bosses/BossTemplates.h"

#include <functional>

#include "battle/bosses/Boss.h"
#include "battle/bosses/Boss_Hand.h"
#include "battle/bosses/Boss_Moving.h"
#include "battle/bosses/Boss_Summon.h"
#include "battle/bosses/Boss_Thorn.h"
#include "battle/bosses/DodgeHazard.h"
#include "battle/bosses/HandDodge.h"
#include "battle/bosses/LineDodge.h"
#include "battle/bosses/NormalBoss.h"
#include "battle/effects/DamageLabelTemplates.h"
#include "battle/effects/EffectPulse.h"
#include "battle/field/DrawOrder.h"
#include "core/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The common body: tag "Monster", a solid circle, a dark outline, the tinted body (the sprite shape is
// white and the colour sits on the sprite, so the hit flash's red and white read on top of it), two
// eyes, a slow wobble, and the Boss with its bar. `pattern` adds the pattern component and its parts.
Template BossBody(const std::string& name, SpriteShape shape, Color color, float size,
                  std::function<void(GameObject& root, Boss& boss)> pattern) {
    // The builder runs after BossBody has returned, so it captures the name, colours and pattern
    // function by value; captured references would dangle.
    return {name, [=](GameObject& root) {
                root.tag = "Monster";
                auto* solid = root.AddComponent<CircleCollider>();
                // The radius is the same for every boss; `size` changes the drawing alone. A body
                // drawn 1.8 wide reaches 0.9 from its centre, a little past this 0.8.
                solid->radius = BossTemplates::kBodyRadius;
                auto* boss = root.AddComponent<Boss>();
                // Boss::Setup makes the bar from this template and skips the bar if it is not set.
                boss->HpBarPrefab = DamageLabelTemplates::BossHpBar();
                // Drawn one step behind the body and 12% larger: at size 1.8 it is 2.016 wide,
                // which leaves a rim of about 0.11 on each side.
                SpriteRenderer::AddShapeChild(root, "Outline", shape, Palette::bossOutline,
                                              {size * 1.12f, size * 1.12f}, DrawOrder::kBoss - 1);
                // The body sits on a child with its own Animator, so the wobble is kept off the
                // root, whose transform carries the collider and is the boss's position. The eyes
                // hang on this child and move with it.
                GameObject* visual = GameObject::Create("Sprite", &root.transform());
                SpriteRenderer* body =
                    SpriteRenderer::AddShape(*visual, name + "Body", shape, color, {size, size},
                                             DrawOrder::kBoss, SpriteRenderer::ShapeColor::SpriteTint);
                // Boss::HitFlash writes its colours to this renderer, so it has to be the body and
                // not the outline.
                boss->Image = body;
                auto* anim = visual->AddComponent<Animator>();
                anim->AddState("idle", Animator::Wobble(4, 0.04f, 1.2f));
                // The eye numbers are laid out for a body of size 1.8 and scaled from there: at
                // 1.9 an eye is 0.22 * 1.9 / 1.8, about 0.232 wide.
                for (float x : {-0.22f, 0.22f}) {
                    SpriteRenderer* eye = SpriteRenderer::AddShapeChild(
                        *visual, "Eye", SpriteShape::Circle, Color::White(),
                        {0.22f * size / 1.8f, 0.22f * size / 1.8f}, DrawOrder::kBoss + 1);
                    eye->transform().SetLocalPosition({x * size / 1.8f, 0.18f * size / 1.8f, 0});
                    SpriteRenderer* pupil = SpriteRenderer::AddShapeChild(
                        *eye->gameObject(), "Pupil", SpriteShape::Circle, Palette::bossOutline,
                        {0.1f * size / 1.8f, 0.1f * size / 1.8f}, DrawOrder::kBoss + 2);
                    pupil->transform().SetLocalPosition({0, -0.02f, 0});
                }
                // Called last, so the pattern function finds the root with its Boss and body in
                // place.
                pattern(root, *boss);
            }};
}

}  // namespace

Template BossTemplates::Boss_Hand() {
    return BossBody("Boss_Hand", SpriteShape::Circle, Palette::bossToad, 1.8f, [](GameObject& root, Boss&) {
        // Inside this class the plain name means the static function, so the leading :: selects
        // the component. It goes on the root because BossPattern::boss() looks for the Boss on its
        // own object.
        auto* p = root.AddComponent<::Boss_Hand>();
        // Without the ::, this calls the template function below; the pattern receives a template,
        // not a finished hazard.
        p->HandDodge = HandDodge();
    });
}

Template BossTemplates::NormalBoss() {
    return BossBody("NormalBoss", SpriteShape::RoundedRect, Palette::bossTortoise, 1.7f,
                    [](GameObject& root, Boss&) {
                        auto* p = root.AddComponent<::NormalBoss>();
                        p->LineDodge = LineDodge();
                    });
}

// The pointer sits on a holder at the body's centre and points out of its edge; the lunge moves the body.
Template BossTemplates::Boss_Moving() {
    return BossBody("Boss_Moving", SpriteShape::Diamond, Palette::bossBat, 1.8f, [](GameObject& root, Boss&) {
        auto* p = root.AddComponent<::Boss_Moving>();
        // Turning this holder swings the arrow around the body's centre, which turning the arrow
        // itself would not do.
        GameObject* holder = GameObject::Create("Image_Dodge", &root.transform());
        SpriteRenderer* arrow =
            SpriteRenderer::AddShapeChild(*holder, "Pointer", SpriteShape::Triangle, Palette::bossPointer,
                                          {0.45f, 0.45f}, DrawOrder::kBoss + 3);
        // The arrow rests straight below the body, matching LungeFacing, where 0 means down. For a
        // player to the right the angle is 90, which carries the arrow from below to the
        // right-hand side. Moving the rest position means changing that offset too.
        arrow->transform().SetLocalPosition({0, -1.25f, 0});
        arrow->transform().SetLocalEulerAngles({0, 0, 180});
        p->Image_Dodge = holder;
        p->BossObject = &root;
    });
}

Template BossTemplates::Boss_Summon() {
    return BossBody(
        "Boss_Summon", SpriteShape::RoundedRect, Palette::bossGolem, 1.9f, [](GameObject& root, Boss&) {
            auto* p = root.AddComponent<::Boss_Summon>();
            // This area is a picture: it gets no collider and no "Dodge" tag here.
            SpriteRenderer* area = SpriteRenderer::AddShapeChild(root, "Image_Dodge", SpriteShape::Ring,
                                                                 Palette::bossDodgeRing.WithAlpha(0.55f),
                                                                 {3.2f, 3.2f}, DrawOrder::kBoss - 2);
            // At half scale the 3.2 ring is 1.6 wide, so it starts behind the 1.9 body and comes
            // into view as it grows.
            area->transform().SetLocalScale({0.5f, 0.5f, 1});
            p->Image_Dodge = area->gameObject();
            p->SummonEffect = SummonEffect();
        });
}

// The thorn ring is a hazard of its own ("Dodge", a 3-D trigger): at rest it stays inside the body, and
// the pulse to twice its size reaches past it.
Template BossTemplates::Boss_Thorn() {
    return BossBody("Boss_Thorn", SpriteShape::Star, Palette::bossDragon, 1.8f, [](GameObject& root, Boss&) {
        auto* p = root.AddComponent<::Boss_Thorn>();
        SpriteRenderer* thorns = SpriteRenderer::AddShapeChild(
            root, "Image_Dodge", SpriteShape::Star, Palette::bossThorns, {2.4f, 2.4f}, DrawOrder::kBoss - 2);
        GameObject* ring = thorns->gameObject();
        // The ring has its own tag, so MissileHitRule, which accepts "Monster" objects, ignores a
        // missile's touch on the thorns.
        ring->tag = "Dodge";
        // The scale applies to picture and trigger alike: the star is 2.4 * 0.75 = 1.8 wide, and
        // the bite reaches 0.9 * 0.75 = 0.675, inside the body's 0.8. At twice that size it
        // reaches 1.35.
        ring->transform().SetLocalScale({0.75f, 0.75f, 1});
        auto* bite = ring->AddComponent<CircleCollider>();
        bite->isTrigger = true;
        bite->radius = 0.9f;
        // The ring is a lasting part of the boss that the pattern keeps using, so the hazard's
        // removal at start is turned off.
        ring->AddComponent<DodgeHazard>()->destroyOnStart = false;
        p->Image_Dodge = ring;
    });
}

// The hand slammed down on the player's place (a 2-D trigger).
Template BossTemplates::HandDodge() {
    return {"HandDodge", [](GameObject& root) {
                root.tag = "Dodge";
                // The root's scale also covers the trigger and the fingers: the bite radius of 0.5
                // becomes 0.8 units.
                root.transform().SetLocalScale({1.6f, 1.6f, 1});
                // The renderer sits on the tagged root because Player2DCollider looks for it on
                // the object it touched; the fingers keep their own colour.
                auto* image = root.AddComponent<SpriteRenderer>();
                image->sprite = MakeShapeSprite("HandDodge", SpriteShape::Circle);
                image->color = Palette::bossHazardShadow;
                image->sortingOrder = DrawOrder::kHazard;
                auto* bite = root.AddComponent<CircleCollider>();
                bite->isTrigger = true;
                // Puts the trigger in the 2-D family, whose touches arrive in OnTriggerEnter2D.
                bite->family = ContactFamily::Physics2D;
                bite->radius = 0.5f;
                for (int i = 0; i < 4; ++i) {
                    SpriteRenderer* finger = SpriteRenderer::AddShapeChild(
                        root, "Finger", SpriteShape::RoundedRect, Palette::bossHazardShadow.WithAlpha(0.5f),
                        {0.14f, 0.34f}, DrawOrder::kHazard + 1);
                    // Spaced evenly about the middle: x is -0.24, -0.08, 0.08 and 0.24.
                    finger->transform().SetLocalPosition({-0.24f + 0.16f * i, 0.5f, 0});
                }
                auto* hazard = root.AddComponent<::HandDodge>();
                hazard->Image = image;
            }};
}

// A burning bar across the field; the player's body and its flat collider both meet it, and each of them
// charges its own touch.
Template BossTemplates::LineDodge() {
    return {"LineDodge", [](GameObject& root) {
                root.tag = "Dodge";
                auto* line = root.AddComponent<SpriteRenderer>();
                line->sprite = MakeShapeSprite("LineDodge", SpriteShape::RoundedRect);
                line->color = Palette::bossHazard;
                // Both boxes below repeat this size, so the bar hits where it is drawn; change all
                // three together.
                line->size = {14, 0.5f};
                line->sortingOrder = DrawOrder::kHazard;
                auto* body = root.AddComponent<BoxCollider>();
                body->isTrigger = true;
                body->size = {14, 0.5f};
                auto* flat = root.AddComponent<BoxCollider>();
                flat->isTrigger = true;
                // Sets this box apart from the one above, which keeps the collider's default
                // family.
                flat->family = ContactFamily::Physics2D;
                flat->size = {14, 0.5f};
                auto* hazard = root.AddComponent<::LineDodge>();
                hazard->Line = line;
            }};
}

Template BossTemplates::SummonEffect() {
    return {"SummonEffect", [](GameObject& root) {
                auto* ring = root.AddComponent<SpriteRenderer>();
                ring->sprite = MakeShapeSprite("SummonEffect", SpriteShape::Ring);
                ring->color = Palette::bossDodgeRing.WithAlpha(0.9f);
                // With a size of 1 the pulse's scales read as widths: the ring grows from 1 to 5
                // units, a final radius of 2.5, just past kSummonRadius.
                ring->size = {1, 1};
                ring->sortingOrder = DrawOrder::kBoss + 4;
                auto* fx = root.AddComponent<EffectPulse>();
                fx->target = ring;
                fx->duration = 0.6f;
                fx->startScale = 1;
                fx->endScale = 5;
                // The burst removes itself, so whoever makes it need not keep track of it.
                fx->destroyWhenDone = true;
            }};
}

std::vector<Template> BossTemplates::Bosses() {
    // The position in this list is the boss index, so reordering it would give a table row another
    // boss's body and pattern.
    return {Boss_Hand(), NormalBoss(), Boss_Moving(), Boss_Summon(), Boss_Thorn()};
}
