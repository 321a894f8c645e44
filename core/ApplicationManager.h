// Reacts to the application being sent to the background (or the desktop window losing focus or being
// minimised): it opens the battle screen's pause popup. The battle scene carries it, and the battle screen
// fills `OpenPausePopup` while it exists; outside the battle there is no pause popup and nothing happens.
// Coming back does nothing: the pause stays up until the player resumes.
#pragma once

#include <functional>

#include "engine/core/Component.h"

class ApplicationManager : public engine::Component {
public:
    // Set by the battle screen when it starts and cleared when it goes.
    static inline std::function<void()> OpenPausePopup;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Suspend();
    // One suspension opens one popup, even when the platform reports both the pause and the focus loss.
    bool suspended = false;
};
