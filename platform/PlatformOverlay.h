// The full-screen overlays of the simulated ad network and store, drawn over the current scene on a canvas
// above every other: the rewarded video with its countdown (a close button appears when it ends) and the
// store's purchase confirmation with Buy and Cancel. It only mirrors the state of the Platform's ad network
// and store each frame and forwards the buttons to them; the ad and purchase logic stays in AdNetwork and
// Store. With a window the viewer closes the ad; without one the ad closes itself at the end of its
// countdown. The app creates it once; it survives scene loads.
#pragma once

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

    engine::Ref<engine::GameObject> adPanel;
    engine::Ref<engine::Label> adCountdown;
    engine::Ref<engine::Button> adClose;
    engine::Ref<engine::GameObject> storePanel;
    engine::Ref<engine::Label> storeProduct;
    engine::Ref<engine::Button> storeBuy;
    engine::Ref<engine::Button> storeCancel;
};

}  // namespace platform
