#include "battle/bosses/HandDodge.h"

#include "core/SoundManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"

using namespace engine;

void HandDodge::DestroyDodge() {
    Destroy(gameObject(), kLifeTime);
}

// The shadow becomes the hand: full colour and a punch as it lands.
void HandDodge::OnArmed() {
    if (SpriteRenderer* image = Image.Get()) image->color = image->color.WithAlpha(1);
    Tweens::PunchScale(transform(), {0.25f, 0.25f, 0}, 0.3f, 8, 0.5f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("PopupOpen");
}
