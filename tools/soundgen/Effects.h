// The game's sound effects: short, punchy one-shots for popups, pick-ups, hits, deaths, the stage
// endings, level-ups and the shelter cards. Each comes back with the file name it is written under.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

std::vector<std::pair<std::string, Synth>> MakeEffects();

}  // namespace soundgen
