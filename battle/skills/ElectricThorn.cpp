/*
 * Spins the thorn ring and kills normal monsters on contact, with no damage figure involved.
 */
#include "battle/skills/ElectricThorn.h"

#include "battle/monsters/Monster.h"
#include "battle/skills/SkillDamage.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

using namespace engine;

void ElectricThorn::Update() {
    if (Transform* spikes = transform().Find("Spikes"))
        spikes->SetLocalEulerAngles(spikes->localEulerAngles() + Vec3(0, 0, kSpinSpeed * Time::deltaTime()));
}

void ElectricThorn::OnTriggerEnter(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    // A monster already being destroyed is skipped, so a second contact in the same frame cannot
    // run its death twice.
    if (!obj || !obj->CompareTag("Monster") || obj->IsDestroying() || SkillDamage::IsBoss(obj)) return;
    ::Monster* monster = obj->GetComponent<::Monster>();
    if (!monster) return;
    // The flag has to be set before the setter runs, because the setter acts on the hit.
    monster->isSkillDamage = true;
    monster->Hp(0);
    Destroy(obj);
}
