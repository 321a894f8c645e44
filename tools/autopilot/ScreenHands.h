// The autopilot's hands and eyes on the hub's screens. It finds what a player sees by the object's name
// (only objects shown on an active canvas), reads labels and buttons' states, and presses a button at its
// centre through the same input path a replay line takes. A press first asks the event system what lies
// at that point: a button covered by something else is reported, not pressed through.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Label;
}  // namespace engine

class ScreenHands {
public:
    explicit ScreenHands(engine::Engine& engine) : engine_(engine) {}

    // The first shown object of that name under `root` (nullptr: every active canvas), depth first.
    engine::GameObject* Find(const std::string& name, engine::GameObject* root = nullptr) const;
    // Every shown object of that name under `root`.
    std::vector<engine::GameObject*> FindAll(const std::string& name,
                                             engine::GameObject* root = nullptr) const;
    // The text of the shown label on `object` or its first shown label below it ("" when none).
    static std::string Text(engine::GameObject* object);
    // The text of the first shown label of that name under `root`.
    std::string TextOf(const std::string& name, engine::GameObject* root = nullptr) const;
    // A button (or toggle) on the object that the player can use now.
    static bool Usable(engine::GameObject* object);

    // Whether a press at the object's centre would reach its button now (nothing lies over it).
    bool Reachable(engine::GameObject* object) const;
    // Presses and releases the pointer at the object's centre; false with `error` when the object is not
    // a shown, usable button or something else would take the press there.
    bool Press(engine::GameObject* object, std::string& error);
    // A drag of the pointer from one canvas point to another in small steps (a list's scroll).
    void Drag(float fromX, float fromY, float toX, float toY);
    void Wheel(float x, float y, float notches);
    // Turns the mouse wheel over the list `view` until `object` lies wholly inside it; false when it never
    // does.
    bool BringIntoView(engine::GameObject* object, engine::GameObject* view);

    // The phone's back key, pressed for one frame: it closes the newest popup.
    void Back();
    // Types `text` as the window sends typed text (a replay's text line), into the field that asked for the
    // system's text input, and lets a frame run.
    void Type(const std::string& text);

    void Frames(int n);
    bool StepUntil(const std::function<bool()>& done, double seconds);

    // The shown objects under `root` (nullptr: every canvas) with their labels' texts and buttons'
    // states, one a line, for a run that stops on a screen.
    std::string Describe(engine::GameObject* root = nullptr, int maxLines = 80) const;

private:
    void Feed(const std::string& line);

    engine::Engine& engine_;
    double replayTime_ = 0;
};
