/*
 * Claims the persistent instance first and sets the frame rate only on success.
 */
#include "core/DataManager.h"

#include "core/PersistentManager.h"
#include "engine/core/Time.h"

void DataManager::Awake() {
    if (!persistent::Claim(instance, this)) return;
    engine::Time::SetTargetFrameRate(60);
}
