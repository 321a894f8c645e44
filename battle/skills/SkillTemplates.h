// The look of the skills, built in code: the electric bomb's burst, the thorn ring, the shield bubble,
// the poison cloud, the lightning strike and the skill slot of the battle screen, each with its own shape
// and colour, plus the short animations that play when a skill acts. The areas carry the trigger collider
// whose size sets where they hurt. The skill manager takes these as its templates when the scene gives
// it none.
#pragma once

#include "engine/core/Engine.h"

class SkillTemplates {
public:
    // Sizes of the areas (world units).
    static constexpr float kThornRadius = 1.5f;
    static constexpr float kPoisonRadius = 1.4f;
    static constexpr float kPoisonOffset = 0.9f;  // behind the player, against its way of travel
    static constexpr float kThunderRadius = 0.9f;
    static constexpr float kShieldDiameter = 1.9f;

    static engine::Template ElectricBomb();
    static engine::Template ElectricThorn();
    static engine::Template Shield();
    static engine::Template PoisonFart();
    static engine::Template Thunder();
    // The battle screen's cooldown slot (the skill slot every screen shows).
    static engine::Template SkillSlot();

    // The burst grows to the bomb's reach and fades over `seconds`.
    static void PlayBombBurst(engine::GameObject* burst, float range, float seconds);
    // The shield pops in and then breathes while it stays.
    static void PlayShieldPop(engine::GameObject* shield);
    // The strike's flash fades and its bolt snaps in.
    static void PlayStrike(engine::GameObject* strike);
    // The thorn ring and the cloud swell in.
    static void PlayAreaAppear(engine::GameObject* area);
};
