// Asks before the game closes while progress is saved nowhere (BackendClient::SavesAtRisk: the disk that
// holds both the server's file and the device's outbox is full): closing now would lose it. The prompt
// offers to keep playing, while the game keeps trying to save, or to quit anyway. The app calls
// AskBeforeQuit on every request to close (the window's close, the platform's quit); it lives on its own
// canvas over every screen for the whole run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class UnsavedQuitPrompt : public engine::Component {
public:
    engine::Ref<engine::GameObject> Popup;
    engine::Ref<engine::Button> Button_Quit;
    engine::Ref<engine::Button> Button_KeepPlaying;

    // Makes the prompt and its canvas, kept across scene loads.
    static UnsavedQuitPrompt* Create();
    static UnsavedQuitPrompt* Current();

    // True when the quit must wait: progress is saved nowhere, so the prompt is shown instead. False when
    // the game may close: everything is saved (or kept on the device), the player chose to quit anyway, or
    // asks to close again while the prompt is up.
    static bool AskBeforeQuit();

    void OnDestroy() override;

private:
    bool quitConfirmed_ = false;
};
