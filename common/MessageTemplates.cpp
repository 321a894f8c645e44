/*
 * Builds the message bars from two shared steps: `Frame` sizes the root and lays the panel under
 * it, then `Text` puts an empty label on top, which a component on the root keeps in its `Message`
 * field. The frame has to come first so that the text is drawn over the panel.
 * `AttackDamageChangeText` makes a string with colour tags, which needs a label with rich text on.
 */
#include "common/MessageTemplates.h"

#include "common/SplashMessage.h"
#include "common/SplashMessage_AttackDamageChange.h"
#include "common/SplashMessage_Outgame.h"
#include "common/SplashMessage_Outgame_Info.h"
#include "core/DamageText.h"
#include "core/Palette.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"

using namespace engine;

namespace {

// A rounded slate bar with a soft shadow, a little above the middle of the screen; it lets the pointer
// through so that a message never blocks a tap.
RectTransform* Frame(GameObject& root, Vec2 size, float y) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSize(size);
    rt->SetAnchoredPosition({0, y});
    // Set on the group at the root, so it covers the labels added later as well as the panel.
    root.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Image* panel = UiFactory::CreatePanel(&root.transform(), "Panel", size, Palette::messagePanel);
    if (panel) {
        panel->raycastTarget = false;
        // The panel follows the size of the root from here on, so resizing the root is enough.
        panel->rectTransform()->Stretch();
    }
    return rt;
}

// Gives back an empty label, or null if the factory made none; callers store the result without a
// check, so it is tested where it is used.
Label* Text(GameObject& root, const char* name, Vec2 size, Vec2 pos, float fontSize, FontWeight weight,
            bool rich) {
    Label* l = UiFactory::CreateLabel(&root.transform(), name, "", fontSize, Palette::text,
                                      Alignment::MiddleCenter, size);
    if (!l) return nullptr;
    l->rectTransform()->SetAnchoredPosition(pos);
    l->weight = weight;
    l->richText = rich;
    return l;
}

}  // namespace

Template MessageTemplates::SplashMessage() {
    return Template{
        "SplashMessage", [](GameObject& root) {
            Frame(root, {620, 110}, -160);
            // The leading `::` picks the component class; inside this class the plain name means
            // the method being defined. `SplashMessage_Outgame` has no method of its name here and
            // needs none.
            auto* m = root.AddComponent<::SplashMessage>();
            m->Message = Text(root, "Message", {580, 90}, {0, 0}, Theme::kTextLarge, FontWeight::Bold, false);
        }};
}

Template MessageTemplates::SplashMessage_Outgame_Large() {
    return Template{
        "SplashMessage_Outgame_Large", [](GameObject& root) {
            Frame(root, {640, 130}, -120);
            auto* m = root.AddComponent<SplashMessage_Outgame>();
            // Rich text is on here, unlike in the battle's plain message, so colour tags in the
            // text take effect instead of being shown.
            m->Message = Text(root, "Message", {600, 110}, {0, 0}, Theme::kTextLarge, FontWeight::Bold, true);
        }};
}

Template MessageTemplates::SplashMessage_Outgame_Info() {
    return Template{"SplashMessage_Outgame_Info", [](GameObject& root) {
                        Frame(root, {640, 190}, -120);
                        auto* m = root.AddComponent<::SplashMessage_Outgame_Info>();
                        // Measured from the centre, the header covers y -75 to -15 and the message
                        // -10 to 70, so they stay apart inside the bar's 190.
                        m->Header = Text(root, "Header", {600, 60}, {0, -45}, Theme::kTextLarge,
                                         FontWeight::ExtraBold, true);
                        m->Message = Text(root, "Message", {600, 80}, {0, 30}, Theme::kTextBody,
                                          FontWeight::Regular, true);
                        // `Text` gives every label the standard colour, so the gold is set
                        // afterwards.
                        if (Label* h = m->Header.Get()) h->color = Palette::gold;
                    }};
}

Template MessageTemplates::SplashMessage_AttackDamageChange() {
    return Template{"SplashMessage_AttackDamageChange", [](GameObject& root) {
                        Frame(root, {520, 120}, -220);
                        // Two components share this root: the text belongs to
                        // `SplashMessage_Outgame`, added next, whose `Message` is the field that
                        // gets the label.
                        root.AddComponent<::SplashMessage_AttackDamageChange>();
                        auto* m = root.AddComponent<SplashMessage_Outgame>();
                        m->Message = Text(root, "Message", {480, 100}, {0, 0}, Theme::kTextTitle,
                                          FontWeight::ExtraBold, true);
                    }};
}

std::string MessageTemplates::AttackDamageChangeText(float attackDamage, float change) {
    const std::string value = DamageText::Whole(attackDamage);
    const std::string delta = DamageText::Whole(change);
    // The minus sign comes with the number itself, so only the branch for gains writes a sign: 100
    // and -29 give "100 (-29)", 130 and 29 give "130 (+29)". A change of exactly 0 counts as a
    // gain and reads "(+0)" in green.
    if (change < 0) return Format("{0} <color=#FF0000>({1})</color>", value, delta);
    return Format("{0} <color=#00FF0D>(+{1})</color>", value, delta);
}
