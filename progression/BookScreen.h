// What the three book screens share: the level block (level, progress towards the next level, the book's
// effect and its gauge) and the registration step. A registration goes through BookRule; when it is paid
// the screen shows the reward notice, saves the book's level, experience and list with the gems, shows
// the level-up notice when the level rose and reports the gems; each screen then redraws its own entry.
// The screens are created by the book hub under the hub canvas; when hidden they refresh the book hub's
// level lines and destroy themselves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "rules/BookRule.h"

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

class DesignTables;
class MainScene;
class UserData;

class BookScreen : public engine::Component {
public:
    engine::Ref<engine::Label> Label_BookLevel, Label_BookExp, Label_BookEffect;
    engine::Ref<engine::Image> BookLevelExpSlider;
    bool bookLevelUpPending = false;
    int registerGemReward = BookRule::kRegisterGemReward;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<MainScene> mainScene;

    virtual BookRule::Book book() const = 0;

    void Awake() override;
    void OnDisable() override;
    void BookLevelInfoUpdate();
    // The shared steps of a registration; false (nothing changed, nothing shown) when it is refused.
    bool RegisterToBook(int index);

protected:
    // Builds the backdrop, the panel with its title, close button and level block; returns the panel.
    static engine::Transform* BuildFrame(engine::GameObject& root, BookScreen& screen,
                                         const std::string& titleTerm);
};
