/*
 * Supplies the engine's layout check with the game's text rules. Check passes the result of
 * Options to CheckLayout, and Options hands over RawTermKey, ShowsPlayerText and FollowsTheWorld
 * as callbacks along with the language settings. The language is read at each call of Options, so
 * its result should not be kept across a language change.
 */
#include "core/ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/LocManager.h"
#include "core/LocalizationStore.h"
#include "engine/core/GameObject.h"

namespace ScreenCheck {

std::string RawTermKey(const std::string& text) {
    const LocalizationStore& store = LocManager::Store();
    size_t start = 0;
    // When no newline is left, end is the text's size and start moves one past it, which ends the
    // loop; an empty text gets one pass.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && store.Contains(line)) {
            std::optional<std::string> shown = store.Find(line);
            // A term whose text equals its own key is accepted; one with no text at all is
            // reported.
            if (!shown || *shown != line) return "raw term key";
        }
        start = end + 1;
    }
    return "";
}

bool ShowsPlayerText(const engine::GameObject& labelObject) {
    std::string name = labelObject.name;
    // Lower case first, so "NickNameLabel" matches too.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("nickname") != std::string::npos) return true;
    // The name box of the nickname popup shows what the player types.
    for (const engine::Transform* t = labelObject.transform().parent(); t; t = t->parent())
        if (t->gameObject()->name == "NameInput") return true;
    return false;
}

bool FollowsTheWorld(const engine::GameObject& object) {
    const std::string& n = object.name;
    return n == "DamageLabel" || n == "MainSceneDamageLabel" || n == "PlayerEmotion" || n == "UIEffect";
}

engine::LayoutCheckOptions Options() {
    engine::LayoutCheckOptions o;
    o.forbidHangul = LocManager::Store().language() == "en";
    // The language choice names Korean in its own script.
    if (std::optional<std::string> korean = LocManager::Store().Find("word_language_ko", "ko"))
        o.allowedHangul.push_back(*korean);
    o.textProblem = RawTermKey;
    o.playerText = ShowsPlayerText;
    o.followsTheWorld = FollowsTheWorld;
    return o;
}

std::vector<engine::LayoutProblem> Check(const engine::GameObject& root) {
    return engine::CheckLayout(root, Options());
}

}  // namespace ScreenCheck
