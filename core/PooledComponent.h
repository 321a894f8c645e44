// A component that wants to hear when the battle pool hands its object out: the pool calls
// InvokeInitialize on each such component of a taken copy (the effect return timer, the damage labels).
#pragma once

#include "engine/core/Component.h"

class PooledComponent : public engine::Component {
public:
    virtual void InvokeInitialize() = 0;
};
