/*
 * Reuses an idle copy or creates one, and sets the parent before activating it.
 */
#include "core/OutgamePool.h"

using namespace engine;

GameObject* OutgamePool::GetObject(Transform* parent) {
    GameObject* copy = PopIdle();
    if (!copy) copy = CreatePoolObject();
    if (!copy) return nullptr;
    copy->transform().SetParent(parent);
    copy->SetActive(true);
    return copy;
}
