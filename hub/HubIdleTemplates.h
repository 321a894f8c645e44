// The templates of the hub character's idle actions, all the hub's own: the small monster that slides in
// to be fought, the damage number shown over it, the hit and death bursts, and the talk balloon.
#pragma once

#include "engine/core/Engine.h"

class HubIdleTemplates {
public:
    static engine::Template MainSceneMonster();
    static engine::Template NormalDamageLabel();
    static engine::Template HitEffect();
    static engine::Template DieEffect();
    static engine::Template EmotionBalloon();
};
