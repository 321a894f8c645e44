// The persistent root of the game: the first DataManager to wake keeps itself across every scene change
// and fixes the frame rate at 60; a second copy (a later scene's) destroys itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DataManager : public engine::Component {
public:
    static DataManager* Instance() { return instance.Get(); }
    void Awake() override;

private:
    inline static engine::Ref<DataManager> instance;
};
