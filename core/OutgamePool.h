// The hub's pool (artifact slots of the long artifact lists): idle copies of one template wait inactive
// under `Pool`; the caller names the parent on every take. It follows the battle pool's rules: oldest
// first, grows on demand, a double return keeps one entry and destroyed copies are dropped.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class OutgamePool : public engine::Component {
public:
    std::deque<engine::Ref<engine::GameObject>> poolingObjectQueue;
    engine::Ref<engine::GameObject> Pool;
    engine::Template poolingObjectPrefab;
    int initialPoolCount = 0;

    engine::GameObject* GetObject(engine::Transform* parent);
    void ReturnObject(engine::GameObject* copy);
    void Preload(int count);

    void Start() override;

private:
    engine::GameObject* CreatePoolObject();
    engine::Transform* PoolParent();
};
