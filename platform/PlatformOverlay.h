// The full-screen overlays of the simulated ad network and store, drawn over the current scene on a canvas
// above every other: the rewarded video with its countdown (a close button appears when it ends) and the
// store's purchase confirmation with Buy and Cancel. It only mirrors the state of the Platform's ad network
// and store each frame and forwards the buttons to them; the ad and purchase logic stays in AdNetwork and
// Store. With a window the viewer closes the ad; without one the ad closes itself at the end of its
// countdown. The app creates it once; it survives scene loads.
//
// Its words come from the game's term store through the translate hook, which the app fills; each word
// is a term ("platform_ad_title", ...) and the English stand-in shows while the hook is unset. The
// countdown's term carries "{0}" for the seconds. The words follow a change of language on the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace platform {

class PlatformOverlay : public engine::Component {
public:
    static PlatformOverlay* Create();
    void Update() override;

    // The term's text in the player's language; empty or unset, the overlay keeps its stand-in.
    static inline std::function<std::string(const std::string& term)> translate;
    // The term's text through the hook, else the stand-in.
    static std::string Text(const std::string& term, const std::string& fallback);

    engine::Ref<engine::GameObject> adPanel;
    engine::Ref<engine::Label> adCountdown;
    engine::Ref<engine::Button> adClose;
    engine::Ref<engine::GameObject> storePanel;
    engine::Ref<engine::Label> storeProduct;
    engine::Ref<engine::Button> storeBuy;
    engine::Ref<engine::Button> storeCancel;

private:
    // The fixed words and their terms, refreshed each frame the overlay shows.
    struct Word {
        engine::Ref<engine::Label> label;
        std::string term, fallback;
    };
    std::vector<Word> words_;
    void RefreshWords();
};

}  // namespace platform
