// Boss hazards: each of the player's triggers that meets a hazard costs one hit point, each new contact
// costs again, the tints of the two families, and the lifetimes of the line and the hand.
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

// Each of the player's triggers charges its own touch: the body (3-D) and the flat trigger (2-D) reporting
// the same line cost one each, and every new report costs again.
TEST_F(HazardField, EachPlayerTriggerChargesItsOwnTouch) {
    GameObject* line = Make(BossTemplates::LineDodge(), {20, 0, 0});
    Frames(1);
    EXPECT_TRUE(DodgeHazard::Touch(line, *player, ContactFamily::Physics3D));
    EXPECT_TRUE(DodgeHazard::Touch(line, *player, ContactFamily::Physics2D));
    EXPECT_FLOAT_EQ(player->Hp(), 8);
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

// Hazards bite from the moment they are made: a hand is gone 1 s after it was made, a line after 3 s.
TEST_F(HazardField, HazardsBiteAtOnceAndExpire) {
    GameObject* hand = Make(BossTemplates::HandDodge(), {-20, 0, 0});
    GameObject* line = Make(BossTemplates::LineDodge(), {20, 0, 0});
    Ref<GameObject> handRef(hand), lineRef(line);
    for (GameObject* h : {hand, line})
        for (Collider* c : h->GetComponents<Collider>()) EXPECT_TRUE(c->enabled()) << h->name;
    Frames(58);
    EXPECT_TRUE(handRef);
    Frames(4);
    EXPECT_FALSE(handRef);
    EXPECT_TRUE(lineRef);
    Frames(60 * 2 - 4);
    EXPECT_TRUE(lineRef);
    Frames(6);
    EXPECT_FALSE(lineRef);
}

// Through the physics: a hand that falls where the player stands meets the flat trigger only and costs
// one at once; a line laid across the player meets the body and the flat trigger and costs two. Standing
// in them costs nothing more.
TEST_F(HazardField, HazardsOnThePlayerChargeEachTriggerThatMeetsThem) {
    Make(BossTemplates::HandDodge(), player->transform().position());
    Frames(3);
    EXPECT_FLOAT_EQ(player->Hp(), 9);
    Frames(30);
    EXPECT_FLOAT_EQ(player->Hp(), 9);
    Make(BossTemplates::LineDodge(), player->transform().position());
    Frames(3);
    EXPECT_FLOAT_EQ(player->Hp(), 7);
    Frames(60);
    EXPECT_FLOAT_EQ(player->Hp(), 7);
}
