/*
 * Points the arrow at the goal and writes the distance once per frame, reading both positions
 * through the battle manager. Without a goal the arrow keeps its last angle and the distance
 * counts as 0, which empties the label.
 */
#include "battle/screen/GoalNavigation.h"

#include <cmath>

#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

using namespace engine;

void GoalNavigation::OnEnable() {
    Tweens::ShakeScale(transform(), 0.5f, 1.f, 10, 90, true);
}

std::string GoalNavigation::DistanceText(float distance) {
    long long n = std::llround(distance);
    return (n == 0 ? std::string() : std::to_string(n)) + "M";
}

// The label and the arrow follow the goal while it exists; the label empties within 1 of it.
void GoalNavigation::Update() {
    GameManager* gm = Player::BattleManager();
    if (!gm) return;
    GameObject* playerObj = gm->Player.Get();
    GameObject* goal = gm->_Goal.Get();
    Vec3 playerPos = playerObj ? playerObj->transform().position() : Vec3{};
    float d = goal ? Vec3::Distance(playerPos, goal->transform().position()) : 0.f;
    Label* label = Label_GoalRemainDistance.Get();
    if (goal) {
        if (label) label->SetText(DistanceText(d));
        Vec3 v = goal->transform().position() - playerPos;
        // Height is dropped for the direction only; the distance above still includes z.
        v.z = 0;
        v = v.Normalized();
        if (GameObject* arrow = NavigationImage.Get()) {
            // Subtracting 90 suits an image that points up when unrotated: a goal straight above
            // gives 0, one to the right gives -90.
            float target = std::atan2(v.y, v.x) * kRad2Deg - 90;
            float current = arrow->transform().rotationZ();
            // Takes the shorter way round: from 80 to -260 the raw difference is -340, which
            // becomes 20.
            float delta = std::remainder(target - current, 360.f);
            // Each frame closes part of the gap, a fifth at 0.02 s; the clamp stops frames longer
            // than 0.1 s from overshooting.
            arrow->transform().SetRotationZ(current + delta * math::Clamp01(10 * Time::deltaTime()));
        }
    }
    // Must come after the text is set above, or the distance would be written back over the empty
    // label.
    if (d < 1 && label) label->SetText("");
}
