// The layout check of a screen with the game's own text rules: besides the engine's checks of fit, reach
// and the canvas edges, no shown label may hold a raw term key (a term of the text store shown in place of
// its text) nor Hangul while English is chosen (but for the name of the Korean language itself, which
// the language choice shows in its own script). Labels that show player-given names (nicknames, the name
// being typed) are left out of both text rules.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/LayoutCheck.h"

namespace engine {
class GameObject;
}

namespace ScreenCheck {

// The engine's check options for the current language.
engine::LayoutCheckOptions Options();
// "raw term key" when the text, or one of its lines, is a term of the store that reads otherwise in the
// current language; else empty.
std::string RawTermKey(const std::string& text);
// Whether the label on this object shows a player-given name.
bool ShowsPlayerText(const engine::GameObject& labelObject);
// Whether the object is the parent of what the screen places over the field (damage labels, the
// character's balloon, its effects), which go off the canvas with what they follow.
bool FollowsTheWorld(const engine::GameObject& object);
// The check of everything shown below root, with Options().
std::vector<engine::LayoutProblem> Check(const engine::GameObject& root);

}  // namespace ScreenCheck
