// The information popup about artifact chests that the hub opens: what a chest holds and how its
// artifacts are drawn. It destroys itself when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class ArtifactChestInfoPopup : public engine::Component {
public:
    void OnDisable() override;

    static engine::Template Template();
};
