/*
 * Hides the placeholder image on start, if one is set.
 */
#include "battle/screen/MirtletBuffSlot.h"

#include "engine/core/GameObject.h"

void MirtletBuffSlot::Start() {
    if (engine::GameObject* dummy = Image_Dummy.Get()) dummy->SetActive(false);
}
