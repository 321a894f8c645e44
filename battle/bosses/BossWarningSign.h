// The warning sign of the battle screen: the stage loop shows it while the boss's warning status is set
// and the sign still exists; each time it is shown it removes itself 2 s later, so it appears once per
// stage, the first time the player comes near the boss.
#pragma once

#include "engine/core/Component.h"

class BossWarningSign : public engine::Component {
public:
    void OnEnable() override;
};
