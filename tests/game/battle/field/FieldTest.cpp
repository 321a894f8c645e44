// The small field objects: the goal arrow's text, the balloon's one-at-a-time rule and icons, the camera
// shake's timing, the endless ground's tiles, the map collider's scale and the effect warm-up.
#include <gtest/gtest.h>

#include "battle/effects/EffectManager.h"
#include "battle/field/BackgroundController.h"
#include "battle/field/Map.h"
#include "battle/screen/CameraShake.h"
#include "battle/screen/GoalNavigation.h"
#include "common/EmotionBalloon.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

// Adds nothing to FieldFixture; it gives these tests a suite name of their own. Game time moves by
// Frames, with 60 frames to the second, so a frame count divided by 60 gives the seconds a check
// stands for.
class FieldTest : public FieldFixture {};

TEST_F(FieldTest, GoalArrowShowsWholeMetresAndEmptiesNearTheGoal) {
    struct Case {
        float d;
        // 12.3 and 12.5 on either side of the step show rounding to the nearest metre, not
        // truncation. At 0.3 the rounded value is 0 and its digit is left out, so the bare unit
        // remains.
        const char* text;
    } cases[] = {{12.3f, "12M"}, {12.5f, "13M"}, {1.2f, "1M"}, {0.3f, "M"}};
    for (const Case& c : cases) EXPECT_EQ(GoalNavigation::DistanceText(c.d), c.text);

    GameObject* goal = GameObject::Create("GoalMark");
    gm->_Goal = goal;
    GameObject* nav = GameObject::Create("GoalNavigation");
    auto* arrow = nav->AddComponent<GoalNavigation>();
    arrow->NavigationImage = GameObject::Create("Arrow", &nav->transform());
    arrow->Label_GoalRemainDistance = UiFactory::CreateLabel(&nav->transform(), "Label", "");
    goal->transform().SetPosition({0, 12.3f, 0});
    Frames(60);
    EXPECT_EQ(arrow->Label_GoalRemainDistance->text, "12M");
    EXPECT_NEAR(arrow->NavigationImage->transform().rotationZ(), 0, 1);  // pointing up
    // The blank text comes from the component, not from DistanceText, which still returns "M" at
    // 0.3.
    goal->transform().SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(arrow->Label_GoalRemainDistance->text, "");
}

TEST_F(FieldTest, OneBalloonAtATimeWithTheIconOfItsEmotion) {
    scene->EmotionBalloon = BattleTemplates::EmotionBalloon();
    struct Case {
        const char* key;
        // These numbers are positions in EmotionIcon, so reordering that array breaks them. An
        // unknown key falls back to 0, the same icon as game_getArtifact.
        int icon;
    } cases[] = {{"game_getArtifact", 0}, {"shelter_trash", 1},  {"game_rainBowItem", 3}, {"game_die", 4},
                 {"shelter_gold1", 5},    {"game_nostamina", 6}, {"game_release", 7},     {"anything", 0}};
    for (const Case& c : cases) EXPECT_EQ(EmotionBalloon::IconIndex(c.key), c.icon) << c.key;

    scene->ShowPlayerEmotion(1, "", "game_release");
    Frames(1);
    scene->ShowPlayerEmotion(0, "second", "");
    Frames(1);
    auto shown = FindObjectsOfType<EmotionBalloon>();
    ASSERT_EQ(shown.size(), 1u);
    // The count alone would not tell which balloon survived. Icon 7 belongs to game_release, so
    // the first one stayed and the talk requested a frame later was dropped.
    EXPECT_EQ(shown[0]->Image_Emotion->sprite, shown[0]->EmotionIcon[7]);
    Frames(90);  // 1.5 s later the first one has gone and a new one shows
    scene->ShowPlayerEmotion(0, "third", "");
    Frames(1);
    shown = FindObjectsOfType<EmotionBalloon>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Label_Talk->text, "third");
    EXPECT_EQ(shown[0]->Image_Emotion->sprite, shown[0]->EmotionIcon[0]) << "a talk never changes the icon";
}

TEST_F(FieldTest, CameraShakeLastsItsTimeThenStops) {
    GameObject* camObj = GameObject::Create("Main Camera");
    Camera* cam = camObj->AddComponent<Camera>();
    CameraShake* shake = BattleTemplates::AddCameraShake(cam);
    scene->MainCamera = cam;
    scene->DoCameraShake(0.1f);
    int shaking = 0;
    // Twenty frames are about 0.33 s, well past the 0.1 s shake, so the loop also sees it end and
    // the checks below read the settled state.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        if (cam->noise.amplitudeGain > 0) ++shaking;
    }
    // The frames covering 0.1 s (the seventh when the sum of frame times falls just short of it).
    EXPECT_GE(shaking, 6);
    EXPECT_LE(shaking, 7);
    EXPECT_FLOAT_EQ(cam->noise.amplitudeGain, 0);
    EXPECT_FLOAT_EQ(shake->shakeElapsedTime, 0);
}

TEST_F(FieldTest, WalkingRightFillsTheNextColumnOnce) {
    BackgroundController* ground = BattleTemplates::CreateBackground();
    Frames(1);
    EXPECT_EQ(ground->tileCenter, Vec3(0, 0, 0.1f));
    Play();
    Input::FeedKey("Right", true);
    player->transform().SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(ground->tileCenter.x, 15.5f);
    for (float y : {0.f, 12.4f, -12.4f})
        EXPECT_NE(FindGameObject(BackgroundController::PositionText({15.5f, y, 0.1f})), nullptr) << y;
    // A tile already standing at a place is not doubled.
    ground->tileCenter.x = 0;
    // With the centre put back to 0 and the right key still held, this small step makes the ground
    // reach for the column at x = 15.5 a second time.
    player->transform().SetPosition({3.1f, 0, 0});
    Frames(1);
    int named = 0;
    // A lookup by name returns a single object and would hide a duplicate, so every match has to
    // be counted.
    for (GameObject* g : FindGameObjectsWithTag("Untagged"))
        if (g->name == BackgroundController::PositionText({15.5f, 0, 0.1f})) ++named;
    EXPECT_EQ(named, 1);
    // Keys are fed through a static call, not through the fixture, so the key is released before
    // the test ends.
    Input::FeedKey("Right", false);
    Frames(1);
}

TEST_F(FieldTest, MapColliderScaleIsNeverNegative) {
    GameObject* map = Instantiate(BattleTemplates::StageMap());
    Map* holder = map->GetComponent<Map>();
    // A tiny positive scale must pass unchanged: the floor is exactly 0, not some small minimum,
    // and -0.5 lands on it.
    holder->SetColliderScale(0.002f);
    EXPECT_FLOAT_EQ(holder->MapCollider->transform().localScale().x, 0.002f);
    holder->SetColliderScale(-0.5f);
    EXPECT_FLOAT_EQ(holder->MapCollider->transform().localScale().x, 0);
    EXPECT_EQ(holder->MapCollider->tag, "Map");
}

TEST_F(FieldTest, EffectWarmUpLeavesTheHolderEmpty) {
    EffectManager* effects = BattleTemplates::CreateEffectManager(parents.effect);
    // This child is placed by hand before the first frame, so the check covers whatever already
    // sits under the holder as well as what the warm-up itself adds.
    GameObject::Create("PlacedEffect", &effects->Effect->transform());
    Frames(2);
    EXPECT_EQ(effects->Effect->transform().childCount(), 0);
}

}  // namespace
