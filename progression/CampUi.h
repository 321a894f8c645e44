// Small helpers the progression screens share: a translated text, null-safe label, gauge and show
// setters, the full-screen frame every persistent screen of the camp sits in (a backdrop, a panel with a
// title and a close button), and the design limits a rule needs, read from the scene's design holder.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
class Transform;
}  // namespace engine

class MainScene;

class CampUi {
public:
    static std::string Tr(const std::string& term);
    static void SetText(const engine::Ref<engine::Label>& label, const std::string& text);
    static void SetGauge(const engine::Ref<engine::Slider>& slider, float value);
    static void Show(const engine::Ref<engine::GameObject>& object, bool show);
    static void Show(const engine::Ref<engine::Button>& button, bool show);
    static void Interactable(const engine::Ref<engine::Button>& button, bool on);
    // While a camp screen is up the hub's damage label and talk balloon hide and, with `compactBar`, the
    // compact top bar shows above the screen's backdrop; all comes back when it closes.
    static void ShowHubParts(MainScene* hub, bool popupShown, bool compactBar);

    struct Frame {
        engine::GameObject* root = nullptr;
        engine::Transform* panel = nullptr;
        engine::Button* close = nullptr;
    };
    // A hidden full-screen screen under `parent`: backdrop, a panel of `panelSize` below the compact top
    // bar, the title and a close button that hides the screen.
    static Frame Screen(engine::Transform* parent, const std::string& name, const std::string& titleTerm,
                        engine::Vec2 panelSize, float panelY);
};
