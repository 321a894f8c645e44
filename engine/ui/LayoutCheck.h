// A check of the screen in front of the player, for tests and tools that drive the game through its
// screens. Below a root object it looks at what is shown (active, enabled, not faded out, not scaled to
// nothing, not clipped away by a mask) and reports:
//   - a label whose text does not fit its rectangle, as drawn (after its Shrink or Ellipsis mode);
//   - a usable button or toggle that is not the one a press at its centre reaches (something covers it,
//     or nothing takes the press there); a button over the whole canvas (a backdrop that closes its
//     popup) only needs to be reached somewhere;
//   - a graphic drawn outside the canvas (a label by its text, anything else by its rectangle), but for
//     what follows the world;
//   - a label holding Hangul while only English may be shown, or a text the caller's own check refuses
//     (the game's raw term keys: the engine knows no terms). Labels holding player-given text (a
//     nickname) can be left out of these two.
// Each problem names the object's path from the root, its rectangle in canvas units and what is wrong.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

struct LayoutProblem {
    enum class Kind { TextDoesNotFit, ButtonCovered, OutsideCanvas, Hangul, BadText };
    Kind kind = Kind::TextDoesNotFit;
    std::string path;  // object names from the root down, "/" between them
    Rect box;          // the object's rectangle in canvas units
    std::string what;  // what is wrong, in words (sizes, the text, what covers the button)

    // One line: the path, the box and what is wrong.
    std::string Describe() const;
};

struct LayoutCheckOptions {
    // Hangul in a shown label is a problem (English chosen), but for these words (a language's own name
    // in a language choice).
    bool forbidHangul = false;
    std::vector<std::string> allowedHangul;
    // The caller's check of a shown label's text: empty when fine, else what is wrong ("raw term key").
    std::function<std::string(const std::string& text)> textProblem;
    // Labels showing player-given text, which neither text check applies to.
    std::function<bool(const GameObject& labelObject)> playerText;
    // Branches placed over the world (damage labels over monsters, a balloon over the character): they go
    // where what they follow goes, off the canvas too, so the canvas-edge rule leaves them out.
    std::function<bool(const GameObject& object)> followsTheWorld;
    // Slack in canvas units for the fit of texts and the canvas edges.
    float tolerance = 1;
    Vec2 canvasSize = RectTransform::kCanvasSize;
};

// Lays the canvases out as a frame would, then checks everything shown below root (root included).
std::vector<LayoutProblem> CheckLayout(const GameObject& root, const LayoutCheckOptions& options = {});

// The problems one line each ("" when there are none).
std::string DescribeProblems(const std::vector<LayoutProblem>& problems);

// Whether the UTF-8 text holds a Hangul syllable or letter.
bool ContainsHangul(const std::string& utf8);

}  // namespace engine
