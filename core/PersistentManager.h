// The rule shared by the managers that keep their own static instance and survive scene changes
// (DataManager, BackButtonManager, ResourceManager): the first object to wake becomes the instance and is
// kept across scene loads; any later copy destroys itself at once.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace persistent {

// Claims `slot` for `self`. Returns false (and destroys self's object) when another live one holds it.
template <class T>
bool Claim(engine::Ref<T>& slot, T* self) {
    T* held = slot.Get();
    if (held && held != self) {
        engine::Destroy(self->gameObject());
        return false;
    }
    slot = self;
    engine::DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace persistent
