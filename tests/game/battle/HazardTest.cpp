// Boss hazards: a touch costs one hit point whichever of the player's contact families reports it (and
// however many), each new touch costs again, the tints of the two families, the wind-up before a hazard
// bites and the lifetimes of the line and the hand.
#include <gtest/gtest.h>

#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/DodgeHazard.h"
#include "battle/bosses/HandDodge.h"
#include "battle/bosses/LineDodge.h"
#include "battle/player/Player2DCollider.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

struct HazardField : FieldFixture {
    void SetUp() override {
        FieldFixture::SetUp();
        player->maxHp = 10;
        player->hp = 10;
    }
    GameObject* Make(const Template& t, Vec3 at) { return Instantiate(t, &parents.dodge->transform(), at); }
    Collider* Body() { return player->gameObject()->GetComponent<Collider>(); }
    Collider* Flat() {
        return player->gameObject()->GetComponentInChildren<Player2DCollider>()->GetComponent<Collider>();
    }
};

}  // namespace

// The body (3-D) and the flat trigger (2-D) both report the same touch: it costs one. Leaving with both
// and touching again costs again.
TEST_F(HazardField, OneTouchCostsOneWhicheverFamilyReportsIt) {
    GameObject* line = Make(BossTemplates::LineDodge(), {20, 0, 0});
    auto* hazard = line->GetComponent<LineDodge>();
    Frames(1);
    EXPECT_TRUE(DodgeHazard::Touch(line, *player, ContactFamily::Physics3D));
    EXPECT_FALSE(DodgeHazard::Touch(line, *player, ContactFamily::Physics2D));
    EXPECT_FLOAT_EQ(player->Hp(), 9);

    hazard->OnTriggerExit(Body());
    EXPECT_FALSE(DodgeHazard::Touch(line, *player, ContactFamily::Physics3D));  // the flat one still touches
    EXPECT_FLOAT_EQ(player->Hp(), 9);
    hazard->OnTriggerExit(Body());
    hazard->OnTriggerExit2D(Flat());
    EXPECT_TRUE(DodgeHazard::Touch(line, *player, ContactFamily::Physics2D));
    EXPECT_FLOAT_EQ(player->Hp(), 8);

    // An exit of something that is not the player changes nothing.
    hazard->OnTriggerExit2D(Flat());
    GameObject* stranger = GameObject::Create("Stranger");
    auto* other = stranger->AddComponent<CircleCollider>();
    hazard->OnTriggerExit2D(other);
    EXPECT_TRUE(DodgeHazard::Touch(line, *player, ContactFamily::Physics3D));
    EXPECT_FLOAT_EQ(player->Hp(), 7);
}

// An object tagged "Dodge" without the hazard component (a template's plain image) costs at every report.
TEST_F(HazardField, PlainDodgeObjectCostsAtEveryReport) {
    GameObject* plain = GameObject::Create("Plain");
    plain->tag = "Dodge";
    EXPECT_TRUE(DodgeHazard::Touch(plain, *player, ContactFamily::Physics3D));
    EXPECT_TRUE(DodgeHazard::Touch(plain, *player, ContactFamily::Physics3D));
    EXPECT_FLOAT_EQ(player->Hp(), 8);
    EXPECT_FALSE(DodgeHazard::Touch(nullptr, *player, ContactFamily::Physics3D));
}

// A 3-D touch turns a line pure red; a 2-D touch turns the sprite pure red and fades it to black in 0.5 s.
TEST_F(HazardField, TouchTintsTheHazardByFamily) {
    GameObject* line = Make(BossTemplates::LineDodge(), {20, 0, 0});
    GameObject* hand = Make(BossTemplates::HandDodge(), {-20, 0, 0});
    Frames(1);
    DodgeHazard::Touch(line, *player, ContactFamily::Physics3D);
    EXPECT_EQ(line->GetComponent<LineDodge>()->Line->color, Color::Red());
    DodgeHazard::Touch(hand, *player, ContactFamily::Physics2D);
    SpriteRenderer* image = hand->GetComponent<HandDodge>()->Image.Get();
    EXPECT_EQ(image->color, Color::Red());
    Frames(15);
    EXPECT_GT(image->color.r, 0.f);
    EXPECT_LT(image->color.r, 1.f);
    Frames(20);
    EXPECT_EQ(image->color, Color::Black());
}

// The hand shows as a shadow for half a second before it can bite; it is gone 1 s after it was made.
// The line winds up for 0.8 s and is gone after 3 s.
TEST_F(HazardField, HazardsWindUpThenBiteAndExpire) {
    GameObject* hand = Make(BossTemplates::HandDodge(), {-20, 0, 0});
    GameObject* line = Make(BossTemplates::LineDodge(), {20, 0, 0});
    Ref<GameObject> handRef(hand), lineRef(line);
    for (Collider* c : hand->GetComponents<Collider>()) EXPECT_FALSE(c->enabled());
    Frames(20);
    EXPECT_FALSE(hand->GetComponent<HandDodge>()->IsArmed());
    Frames(12);
    EXPECT_TRUE(hand->GetComponent<HandDodge>()->IsArmed());
    for (Collider* c : hand->GetComponents<Collider>()) EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(line->GetComponent<LineDodge>()->IsArmed());
    Frames(28);  // 1.0 s
    Frames(2);
    EXPECT_FALSE(handRef);
    EXPECT_TRUE(lineRef);
    EXPECT_TRUE(line->GetComponent<LineDodge>()->IsArmed());
    Frames(60 * 2 - 4);
    EXPECT_TRUE(lineRef);
    Frames(6);
    EXPECT_FALSE(lineRef);
}

// A hand that falls where the player stands costs nothing before it lands, then one for the touch
// (the body and the flat trigger both meet the line; the hand meets the flat trigger).
TEST_F(HazardField, HandOnThePlayerCostsOnlyOnceItLands) {
    Make(BossTemplates::HandDodge(), player->transform().position());
    Frames(25);
    EXPECT_FLOAT_EQ(player->Hp(), 10);
    Frames(10);
    EXPECT_FLOAT_EQ(player->Hp(), 9);
    Frames(60);
    EXPECT_FLOAT_EQ(player->Hp(), 9);
}
