/*
 * Builds the templates for the floating labels and the boss's bar as functions that fill a root
 * object. The three damage labels share DamageLabel and differ in name, colour, size and pop; the
 * miss label reuses the same text and animator helpers with its own component. The label
 * components get their text and animator references here, and later fire the trigger that starts
 * the pop. The bar has no animator: its HpBarPrefab resizes the fill built here.
 */
#include "battle/effects/DamageLabelTemplates.h"

#include <cmath>

#include "battle/bosses/HpBarPrefab.h"
#include "battle/effects/DamageLabelPrefab.h"
#include "battle/effects/MissLabelPrefab.h"
#include "battle/effects/SkillDamageLabelPrefab.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// The pop of a label: it swells and rises over its 0.3 s, then rests.
AnimatorMotion Pop(float rise, float swell) {
    return [rise, swell](float t) {
        // Holding k at 1 keeps the label at full rise and normal scale after 0.3 s. Halfway, at
        // 0.15 s, the sine peaks: a rise of 56 and a swell of 0.35 give an offset of 28 and a
        // scale of 1.35.
        float k = std::min(t / 0.3f, 1.f);
        AnimatorPose pose;
        pose.offset = {0, rise * k, 0};
        float s = 1 + swell * std::sin(k * 3.14159265f);
        pose.scale = {s, s, 1};
        return pose;
    };
}

engine::Animator* AddPopAnimator(GameObject& root, float rise, float swell) {
    auto* anim = root.AddComponent<engine::Animator>();
    anim->AddState("Idle");
    anim->AddState("Pop", Pop(rise, swell));
    // The trigger name must match the one DamageLabelPrefab and MissLabelPrefab set, or the label
    // shows without its pop.
    anim->AddTransition("*", "Initialize", "Pop");
    return anim;
}

// Gives the root and its text child the same 220 by 70 box; the result can be null, which callers
// must allow for.
Label* AddText(GameObject& root, Color color, float size, FontWeight weight) {
    root.layer = 5;
    auto* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {220, 70};
    Label* text = UiFactory::CreateLabel(&root.transform(), "Text_Hp", "", size, color);
    if (text) {
        text->weight = weight;
        text->GetComponent<RectTransform>()->sizeDelta = {220, 70};
    }
    return text;
}

Template DamageLabel(const std::string& name, Color color, float size, float rise, float swell, bool skill) {
    // Captured by value because the builder runs after this function has returned.
    return {name, [=](GameObject& root) {
                Label* text = AddText(root, color, size, FontWeight::ExtraBold);
                auto* label = root.AddComponent<DamageLabelPrefab>();
                label->Text_Hp = text;
                label->Animator = AddPopAnimator(root, rise, swell);
                if (skill) root.AddComponent<SkillDamageLabelPrefab>();
            }};
}

}  // namespace

Template DamageLabelTemplates::NormalDamageLabel() {
    return DamageLabel("NormalDamageLabelPrefab", Palette::text, Theme::kTextLarge, 40, 0.1f, false);
}
Template DamageLabelTemplates::CriticalDamageLabel() {
    return DamageLabel("CriticalDamageLabelPrefab", Palette::damageCritical, Theme::kTextHeadline, 56, 0.35f,
                       false);
}
Template DamageLabelTemplates::SkillDamageLabel() {
    return DamageLabel("SkillDamageLabelPrefab", Palette::damageSkill, Theme::kTextTitle, 48, 0.2f, true);
}

Template DamageLabelTemplates::MissLabel() {
    return {"MissLabelPrefab", [](GameObject& root) {
                Label* text = AddText(root, Palette::damageMiss, Theme::kTextLarge, FontWeight::Bold);
                // Translated when the builder runs, not when the template is made; without a
                // LocManager the key itself is shown.
                if (text)
                    text->SetText(LocManager::Instance() ? LocManager::Instance()->Translate("word_miss")
                                                         : "word_miss");
                auto* label = root.AddComponent<MissLabelPrefab>();
                label->Text_Hp = text;
                label->Animator = AddPopAnimator(root, 30, 0.15f);
            }};
}

// A dark back with a red fill that shrinks from the right; the empty text sits over it.
Template DamageLabelTemplates::BossHpBar() {
    return {
        "HpBarPrefab", [](GameObject& root) {
            root.layer = 5;
            auto* rt = root.AddComponent<RectTransform>();
            rt->sizeDelta = {168, 22};
            auto* bar = root.AddComponent<HpBarPrefab>();
            UiFactory::CreateImage(&root.transform(), "Back", {168, 22}, Palette::gaugeBack,
                                   UiFactory::RoundedSprite({168, 22}, 8));
            if (Image* fill = UiFactory::CreateImage(&root.transform(), "Fill", {160, 14}, Palette::danger)) {
                auto* frt = fill->GetComponent<RectTransform>();
                // The pivot on the left edge keeps that edge in place as the width changes.
                frt->pivot = {0, 0.5f};
                // Half of the 160 width, which centres a full fill and leaves 4 on each side of
                // the 168 back.
                frt->SetAnchoredPosition({-80, 0});
                bar->Fill = fill->gameObject();
            }
            // Must equal the fill's full width, since LateUpdate multiplies it by the hit-point
            // ratio.
            bar->width = 160;
            bar->Text_Hp = UiFactory::CreateLabel(&root.transform(), "Text_Hp", "", Theme::kTextCaption,
                                                  Palette::text, Alignment::MiddleCenter, {168, 22});
        }};
}
