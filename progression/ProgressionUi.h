// Shared pieces of the progression popups (their cards are common/PopupCard's): text buttons in the
// theme's colours, the grade star rows, the price strip and the popup's hide step. A popup hides by
// switching its root off; its component then runs its own hide step.
#pragma once

#include <functional>
#include <string>

#include "common/HubUi.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Transform;
}  // namespace engine

class MainScene;

class ProgressionUi {
public:
    static engine::Button* TextButton(engine::Transform* parent, const std::string& name,
                                      const std::string& term, engine::Vec2 size, engine::Vec2 position,
                                      engine::Color color, bool darkText = false);
    // Switches the popup's root off (its hide step follows).
    static std::function<void()> Hider(engine::GameObject& root);
    // Replaces the children of `row` by `yellow` yellow stars then white ones, `places` in all.
    static void StarRow(engine::GameObject* row, int yellow, int places, const engine::Template& yellowStar,
                        const engine::Template& whiteStar);
    // "PopupOpen" (unless `sound` is off), a copy of `popup` under `parent`, registered with the back key
    // when `topLevel`.
    static engine::GameObject* Open(const engine::Template& popup, engine::GameObject* parent, bool topLevel,
                                    bool sound = true);
    // A scrolling grid of slots, five to a row: the scroll view `scrollName` of `viewSize` at `position`
    // under `parent`, and in it the list `listName` that holds the slots, as wide as the view. `cell` is a
    // slot's side, `gap` the space between slots and `margin` the space above the first row and below the
    // last.
    struct SlotGrid {
        engine::ScrollView* scroll = nullptr;
        engine::GameObject* list = nullptr;
    };
    static SlotGrid Grid(engine::Transform* parent, const std::string& scrollName,
                         const std::string& listName, engine::Vec2 viewSize, engine::Vec2 position,
                         float cell, float gap, float margin);
    // A darker strip at the bottom of a button, holding a currency icon; returns its transform.
    static engine::Transform* PricePill(engine::Transform* button, HubUi::Icon icon, float width);
    static void Splash(const std::string& term);
    static std::string T(const std::string& term);
};
