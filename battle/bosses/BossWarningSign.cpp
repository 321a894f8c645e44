#include "battle/bosses/BossWarningSign.h"

#include "battle/bosses/BossRules.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"

using namespace engine;

// A short pulse draws the eye while the sign stands.
void BossWarningSign::OnEnable() {
    Destroy(gameObject(), BossRules::kWarningSignTime);
    Tweens::PunchScale(transform(), {0.15f, 0.15f, 0}, 0.4f, 6, 0.5f);
}
