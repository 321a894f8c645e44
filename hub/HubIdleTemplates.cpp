/*
 * Describes the objects of the hub's idle scene: a monster made of shapes, a damage number, two
 * star bursts and an emotion balloon. Each function returns a name with a function that fits out a
 * fresh root, so no object is made until the template is instantiated. The bursts share one helper
 * and leave growth, fading and removal to HubEffect.
 */
#include "hub/HubIdleTemplates.h"

#include "common/EmotionBalloon.h"
#include "core/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubDamageLabel.h"
#include "hub/HubEffect.h"

using namespace engine;

namespace {

Template Burst(const char* name, Color color, float size, float life, float endScale) {
    // Captured by value because the lambda outlives this call. name is copied only as a pointer,
    // so callers have to pass a string that lasts, such as a literal.
    return Template{name, [=](GameObject& root) {
                        auto* r = root.AddComponent<SpriteRenderer>();
                        r->sprite = MakeShapeSprite(name, SpriteShape::Star);
                        r->color = color;
                        r->size = {size, size};
                        // Above the monster's parts, which use orders 19 to 21, so the burst shows
                        // in front of it.
                        r->sortingOrder = 31;
                        auto* fx = root.AddComponent<HubEffect>();
                        // HubEffect reads these in Start, so they are set here, while the object
                        // is being built.
                        fx->life = life;
                        fx->endScale = endScale;
                    }};
}

}  // namespace

// It stands a little to the right of the fight's walk point, where the character faces it.
Template HubIdleTemplates::MainSceneMonster() {
    return Template{
        "MainSceneMonsterPrefab", [](GameObject& root) {
            root.transform().SetLocalPosition({0.15f, -0.6f, 0});
            // Orders 19, 20 and 21 put the shade behind the body and the eyes in front. The body
            // is 0.44 high, so y -0.22 centres the shade on its lower edge.
            SpriteRenderer::AddShapeChild(root, "Shade", SpriteShape::Circle, Palette::groundShade,
                                          {0.55f, 0.2f}, 19, {0, -0.22f, 0});
            SpriteRenderer::AddShapeChild(root, "Body", SpriteShape::Circle, Palette::hubMonster,
                                          {0.5f, 0.44f}, 20, {0, 0, 0});
            SpriteRenderer::AddShapeChild(root, "EyeLeft", SpriteShape::Circle, Palette::textDark,
                                          {0.07f, 0.09f}, 21, {-0.08f, 0.04f, 0});
            SpriteRenderer::AddShapeChild(root, "EyeRight", SpriteShape::Circle, Palette::textDark,
                                          {0.07f, 0.09f}, 21, {0.08f, 0.04f, 0});
        }};
}

Template HubIdleTemplates::NormalDamageLabel() {
    return Template{"NormalDamageLabelPrefab", [](GameObject& root) {
                        auto* rect = root.AddComponent<RectTransform>();
                        rect->sizeDelta = {200, 60};
                        auto* label = root.AddComponent<Label>();
                        label->fontSize = Theme::kTextLarge;
                        label->weight = FontWeight::ExtraBold;
                        label->color = Palette::text;
                        // No text is set here; Text_Hp hands the label to whoever fills in the
                        // number.
                        root.AddComponent<HubDamageLabel>()->Text_Hp = label;
                    }};
}

Template HubIdleTemplates::HitEffect() {
    // Grows from 0.35 to 0.35 * 1.8 = 0.63 across in a quarter of a second.
    return Burst("HitEffect", Palette::hubHitBurst.WithAlpha(0.9f), 0.35f, 0.25f, 1.8f);
}

Template HubIdleTemplates::DieEffect() {
    // Larger and slower than the hit burst: it ends at 0.6 * 2.4 = 1.44 across after 0.45 s.
    return Burst("DieEffect", Palette::hubDieBurst.WithAlpha(0.9f), 0.6f, 0.45f, 2.4f);
}

Template HubIdleTemplates::EmotionBalloon() {
    return Template{
        "EmotionBalloon", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {300, 110};
            // The leading :: is needed because inside this method the plain name finds
            // HubIdleTemplates::EmotionBalloon, not the component class.
            auto* balloon = root.AddComponent<::EmotionBalloon>();
            // Created first so that it lies behind the text and the icon; with raycastTarget off
            // it takes no presses.
            UiFactory::CreatePanel(&root.transform(), "Panel", {300, 110}, Palette::text)->raycastTarget =
                false;
            RectTransform* talk = UiFactory::CreateRect(&root.transform(), "Talk", {280, 100});
            balloon->Talk = talk->gameObject();
            balloon->Label_Talk =
                UiFactory::CreateLabel(&talk->transform(), "Label_Talk", "", Theme::kTextSmall,
                                       Palette::textDark, Alignment::MiddleCenter, {270, 96});
            // Talk and Emotion are siblings in the same place, so either can be switched without
            // the other.
            RectTransform* emotion = UiFactory::CreateRect(&root.transform(), "Emotion", {100, 100});
            balloon->Emotion = emotion->gameObject();
            balloon->EmotionIcon = ::EmotionBalloon::Icons();
            // EmotionIcon has to be filled before this line and hold at least one sprite, since
            // element 0 is the starting picture.
            balloon->Image_Emotion = UiFactory::CreateImage(&emotion->transform(), "Image_Emotion", {72, 72},
                                                            Color::White(), balloon->EmotionIcon[0]);
        }};
}
