/*
 * Passes the frame's unscaled time to the current Platform, and does nothing while none exists.
 */
#include "platform/PlatformModule.h"

#include "engine/core/Time.h"
#include "platform/Platform.h"

namespace platform {

void PlatformModule::LateFrame() {
    if (Platform::HasCurrent()) Platform::Current().Tick(engine::Time::unscaledDeltaTime());
}

}  // namespace platform
