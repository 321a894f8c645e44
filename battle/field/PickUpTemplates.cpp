/*
 * Builds the templates of the pick-ups, the player's pick-up range and the mirtlet notice in code.
 * The pick-up functions share one helper, which sets up tag, Item, effect, trigger and visuals,
 * and pass it only what differs, with an optional step for extra shapes. A template holds a name
 * and a function that fills in a given root object, while the pick-up range is created at once as
 * a live object.
 */
#include "battle/field/PickUpTemplates.h"

#include <functional>

#include "battle/field/DrawOrder.h"
#include "battle/field/Item.h"
#include "battle/field/Item_Artifact.h"
#include "battle/field/Item_Hp.h"
#include "battle/field/Item_Mirtlet.h"
#include "battle/field/Item_MovementSpeed.h"
#include "battle/field/Item_RainbowBean.h"
#include "battle/field/Item_Stamina.h"
#include "battle/player/ItemDetector.h"
#include "battle/player/Player.h"
#include "battle/screen/MirtletBuffSlot.h"
#include "core/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// A pick-up: tag "Item", a 3-D trigger, the shared Item and its effect; the visual bobs on a child, with
// a soft halo under it.
template <class Effect>
Template PickUp(const std::string& name, int index, SpriteShape shape, Color color, float size,
                std::function<void(GameObject&)> extra = {}) {
    // Everything is captured by value because the function runs after PickUp has returned;
    // references to its parameters would dangle by then.
    return {name, [=](GameObject& root) {
                root.tag = "Item";
                // The effect component looks up Item on its own object when touched and does
                // nothing without one, so both must sit on the root.
                auto* item = root.AddComponent<Item>();
                item->itemIndex = index;
                root.AddComponent<Effect>();
                auto* trigger = root.AddComponent<CircleCollider>();
                trigger->isTrigger = true;
                // The contact radius is the same for every kind and does not follow the drawn
                // size.
                trigger->radius = PickUpTemplates::kPickUpRadius;
                // The halo is half as wide again as the sprite, so 0.5 gives 0.75, and it is drawn
                // one step below it, at order 4 under 5.
                SpriteRenderer* halo =
                    SpriteRenderer::AddShapeChild(root, "Halo", SpriteShape::Circle, color,
                                                  {size * 1.5f, size * 1.5f}, DrawOrder::kPickUp - 1);
                // Only the halo is made faint; the sprite gets the same colour at its own opacity.
                halo->color = halo->color.WithAlpha(0.25f);
                SpriteRenderer* body = SpriteRenderer::AddShapeChild(root, "Sprite", shape, color,
                                                                     {size, size}, DrawOrder::kPickUp);
                // The bob is put on the sprite's object, not the root, because the root's position
                // carries the trigger and is what Item moves during the pull.
                auto* anim = body->gameObject()->AddComponent<Animator>();
                anim->AddState("idle", Animator::Bob(0.12f, 1.1f));
                // Runs last, so an extra step finds the root with its components and standard
                // visuals in place. An empty function is skipped, since calling one would throw.
                if (extra) extra(root);
            }};
}

}  // namespace

Template PickUpTemplates::Item_Hp() {
    // The leading :: picks the component class; without it the name would mean the template
    // function being defined here. The other pick-ups need it for the same reason.
    return PickUp<::Item_Hp>(
        "Item_Hp", 0, SpriteShape::Circle, Palette::hpPickUp, 0.5f, [](GameObject& root) {
            // Two white bars, the same size with width and height swapped, form a plus sign. At
            // 0.3 long they stay inside the 0.5 circle, and order 6 puts them over it.
            SpriteRenderer::AddShapeChild(root, "Cross", SpriteShape::Rect, Color::White(), {0.3f, 0.09f},
                                          DrawOrder::kPickUp + 1);
            SpriteRenderer::AddShapeChild(root, "CrossUp", SpriteShape::Rect, Color::White(), {0.09f, 0.3f},
                                          DrawOrder::kPickUp + 1);
        });
}
Template PickUpTemplates::Item_Stamina() {
    return PickUp<::Item_Stamina>("Item_Stamina", 1, SpriteShape::Diamond, Palette::staminaPickUp, 0.5f);
}
Template PickUpTemplates::Item_MovementSpeed() {
    return PickUp<::Item_MovementSpeed>("Item_MovementSpeed", 2, SpriteShape::Triangle, Palette::speedPickUp,
                                        0.5f);
}
Template PickUpTemplates::Item_RainbowBean() {
    return PickUp<::Item_RainbowBean>(
        "Item_RainbowBean", 3, SpriteShape::Star, Palette::rainbowPickUp, 0.55f, [](GameObject& root) {
            SpriteRenderer::AddShapeChild(root, "Core", SpriteShape::Circle, Palette::rainbowCore,
                                          {0.16f, 0.16f}, DrawOrder::kPickUp + 1);
        });
}
Template PickUpTemplates::Item_Mirtlet() {
    return PickUp<::Item_Mirtlet>("Item_Mirtlet", 4, SpriteShape::RoundedRect, Palette::mirtletPickUp, 0.45f);
}
Template PickUpTemplates::Item_Artifact() {
    return PickUp<::Item_Artifact>(
        "Item_Artifact", 5, SpriteShape::Star, Palette::artifactPickUp, 0.7f, [](GameObject& root) {
            // The ring, 1.1 across, reaches just past the halo, which is 0.7 × 1.5 = 1.05 across,
            // and shares its order below the star.
            SpriteRenderer::AddShapeChild(root, "Ring", SpriteShape::Ring, Palette::artifactPickUp,
                                          {1.1f, 1.1f}, DrawOrder::kPickUp - 1);
        });
}

// The artifact is not in this list. The other five stand in the order of their itemIndex, 0 to 4,
// so a position in the list equals the index of the pick-up it makes; keep the two in step when
// adding a kind.
std::vector<Template> PickUpTemplates::ItemObjects() {
    return {Item_Hp(), Item_Stamina(), Item_MovementSpeed(), Item_RainbowBean(), Item_Mirtlet()};
}

// Builds the trigger that serves as the player's pick-up range, on an object of its own with no
// parent given. A null player is accepted: the detector then has no player and the object is not
// moved to one.
GameObject* PickUpTemplates::CreateItemDetector(Player* player) {
    GameObject* go = GameObject::Create("ItemDetector");
    if (!go) return nullptr;
    auto* detector = go->AddComponent<ItemDetector>();
    detector->player = player;
    auto* trigger = go->AddComponent<CircleCollider>();
    trigger->isTrigger = true;
    trigger->radius = kRangeRadius;
    if (player) go->transform().SetPosition(player->transform().position());
    return go;
}

// Names as the battle screen looks them up; the images are small coloured badges over a rounded panel.
Template PickUpTemplates::MirtletBuffSlot() {
    return {"MirtletBuffSlot", [](GameObject& root) {
                root.layer = 5;
                auto* rt = root.AddComponent<RectTransform>();
                rt->sizeDelta = {420, 96};
                rt->SetAnchoredPosition({0, -300});  // over the character
                // The component class again needs the leading ::, as this function has the same
                // name. Its fields are filled in below, once the images and the label exist.
                auto* slot = root.AddComponent<::MirtletBuffSlot>();
                UiFactory::CreatePanel(&root.transform(), "Panel", {420, 96});
                struct Badge {
                    const char* name;
                    Color color;
                    SpriteShape shape;
                } badges[] = {{"Image_Dummy", Palette::badgeDummy, SpriteShape::RoundedRect},
                              {"Image_AttackDamagecount", Palette::badgeAttackDamage, SpriteShape::Star},
                              {"Image_NormalMissileCount", Palette::missile, SpriteShape::Triangle},
                              {"Image_RotationMissileCount", Palette::orbit, SpriteShape::Ring},
                              {"Image_AttackSpeedCount", Palette::speedPickUp, SpriteShape::Diamond},
                              {"Image_RotationSpeedCount", Palette::mirtletPickUp, SpriteShape::Circle}};
                // Entry i here receives the image made from badge i, so both lists must keep the
                // same order and length. After the dummy they follow the mirtlet kinds: kind 0,
                // attack damage, is at index 1.
                Ref<GameObject>* fields[] = {&slot->Image_Dummy,
                                             &slot->Image_AttackDamagecount,
                                             &slot->Image_NormalMissileCount,
                                             &slot->Image_RotationMissileCount,
                                             &slot->Image_AttackSpeedCount,
                                             &slot->Image_RotationSpeedCount};
                // The 6 is the length of both lists and has to change with them.
                for (int i = 0; i < 6; ++i) {
                    Image* img =
                        UiFactory::CreateImage(&root.transform(), badges[i].name, {64, 64}, badges[i].color,
                                               MakeShapeSprite(badges[i].name, badges[i].shape));
                    // An image that could not be created leaves its field unset, and the remaining
                    // badges are still built.
                    if (!img) continue;
                    // All six badges get the same position, so they cover one another when shown
                    // together.
                    img->GetComponent<RectTransform>()->SetAnchoredPosition({-160, 0});
                    *fields[i] = img->gameObject();
                }
                // The text starts empty here, so the name of the drawn upgrade has to be set later
                // through this field.
                slot->Label_MirtletBuffName =
                    UiFactory::CreateLabel(&root.transform(), "Label_MirtletBuffName", "", Theme::kTextBody,
                                           Palette::text, Alignment::MiddleLeft, {300, 60});
                if (Label* l = slot->Label_MirtletBuffName.Get()) {
                    l->weight = FontWeight::Bold;
                    // With centred pivots the label spans x from -110 to 190 and the badge from
                    // -192 to -128, so they do not touch and both fit the panel's 420 width.
                    l->GetComponent<RectTransform>()->SetAnchoredPosition({40, 0});
                }
            }};
}
