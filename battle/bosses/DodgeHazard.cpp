#include "battle/bosses/DodgeHazard.h"

#include "battle/bosses/LineDodge.h"
#include "battle/player/Player.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

// The colliders go off as soon as the hazard is made, before any physics step can see them.
void DodgeHazard::Awake() {
    if (armDelay > 0)
        for (Collider* c : gameObject()->GetComponents<Collider>()) c->SetEnabled(false);
}

void DodgeHazard::DestroyDodge() {
    if (LifeTime() > 0) Destroy(gameObject(), LifeTime());
}

void DodgeHazard::Start() {
    if (destroyOnStart) DestroyDodge();
    if (armDelay <= 0)
        Arm();
    else
        Invoke(
            "Arm", [this] { Arm(); }, armDelay);
}

void DodgeHazard::Arm() {
    if (armed_) return;
    armed_ = true;
    for (Collider* c : gameObject()->GetComponents<Collider>()) c->SetEnabled(true);
    OnArmed();
}

bool DodgeHazard::BeginTouch(ContactFamily family) {
    bool fresh = touching3D_ + touching2D_ == 0;
    (family == ContactFamily::Physics2D ? touching2D_ : touching3D_) += 1;
    return fresh;
}

// Only the player's own colliders count; an exit the hazard never saw begin is ignored.
void DodgeHazard::EndTouch(ContactFamily family, Collider* other) {
    if (!other || !other->gameObject()->GetComponentInParent<Player>()) return;
    int& count = family == ContactFamily::Physics2D ? touching2D_ : touching3D_;
    if (count > 0) --count;
}

void DodgeHazard::OnTriggerExit(Collider* other) {
    EndTouch(ContactFamily::Physics3D, other);
}
void DodgeHazard::OnTriggerExit2D(Collider* other) {
    EndTouch(ContactFamily::Physics2D, other);
}

bool DodgeHazard::Touch(GameObject* hazard, Player& player, ContactFamily family) {
    if (!hazard) return false;
    DodgeHazard* ledger = hazard->GetComponent<DodgeHazard>();
    bool charge = ledger ? ledger->BeginTouch(family) : true;
    if (charge) player.Hp(player.Hp() - 1);
    if (family == ContactFamily::Physics3D) {
        if (auto* line = hazard->GetComponent<LineDodge>())
            if (SpriteRenderer* sprite = line->Line.Get()) sprite->color = Color::Red();
    } else if (auto* sprite = hazard->GetComponent<SpriteRenderer>()) {
        sprite->color = Color::Red();
        Ref<SpriteRenderer> ref(sprite);
        Tweens::To(
            sprite, [ref] { return ref ? ref->color : Color::Black(); },
            [ref](Color c) {
                if (ref) ref->color = c;
            },
            Color::Black(), 0.5f)
            .SetEase(Ease::OutQuad);
    }
    return charge;
}
