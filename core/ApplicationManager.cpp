/*
 * Funnels pause and focus loss into Suspend, whose flag is cleared by whichever return event comes
 * first.
 */
#include "core/ApplicationManager.h"

void ApplicationManager::OnApplicationPause(bool paused) {
    if (paused)
        Suspend();
    else
        suspended = false;
}

void ApplicationManager::OnApplicationFocus(bool focused) {
    if (!focused)
        Suspend();
    else
        suspended = false;
}

void ApplicationManager::Suspend() {
    if (suspended) return;
    // Set before the popup opens, so a second report arriving meanwhile returns early.
    suspended = true;
    if (OpenPausePopup) OpenPausePopup();
}
