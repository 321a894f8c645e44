// The hub's pool (artifact slots of the long artifact lists): idle copies of one template wait inactive
// under `Pool`; the caller names the parent on every take. It follows the battle pool's rules: oldest
// first, grows on demand, a double return keeps one entry and destroyed copies are dropped.
#pragma once

#include "core/PoolBase.h"

class OutgamePool : public PoolBase {
public:
    // An active copy under `parent`.
    engine::GameObject* GetObject(engine::Transform* parent);
};
