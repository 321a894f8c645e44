/*
 * Reads and writes one device setting, with bounds applied only on the way out through Read.
 */
#include "rules/StageChoice.h"

#include <algorithm>

#include "engine/util/DeviceStore.h"

int StageChoice::Clamp(int stage, int bound) {
    // std::clamp is undefined for a bound below 1.
    return bound < 1 ? 1 : std::clamp(stage, 1, bound);
}

int StageChoice::Stored(int fallback) {
    return engine::DeviceStore::GetInt(kKey, fallback);
}

int StageChoice::Read(int fallback, int bound) {
    return Clamp(Stored(fallback), bound);
}

void StageChoice::Write(int stage) {
    engine::DeviceStore::SetInt(kKey, stage);
}
