/*
 * Climbs the parent chain until an enabled group forbids interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(GameObject* obj) {
    // A null obj skips the loop and is allowed.
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
