// The engine's small value types (vectors, colours, rectangles) live in engine/util/Math.h, below the
// core, so that the utilities (the random generator's points) can use them too; this name keeps
// working for the code that includes them from here.
#pragma once

#include "engine/util/Math.h"
