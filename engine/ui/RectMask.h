// Clips the children of its object to its rectangle, for drawing and for the pointer: the viewport of a
// scroll view. The object itself is drawn unclipped.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
