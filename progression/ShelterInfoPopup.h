// The shelter's explanation: how a flip is played and what each number of gold cards pays. Opened from
// the shelter's info button under the hub canvas, with the shelter's decoration hidden behind it; when
// hidden it shows that decoration again and destroys itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class ShelterInfoPopup : public engine::Component {
public:
    // The shelter's decoration, hidden while this popup is open.
    engine::Ref<engine::GameObject> decoration;

    void OnDisable() override;
    static engine::Template Template();
};
