// The three music loops of the game: the hub's calm major-key tune, the battle's driving minor-key
// track and the boss theme. Each is eight bars of lead, chords, bass and drums that repeat seamlessly.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

Synth MakeLobbyMusic();
Synth MakeBattleMusic();
Synth MakeBossMusic();

}  // namespace soundgen
