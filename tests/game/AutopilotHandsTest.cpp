// The autopilot's hands: a press goes to a button only when a finger at its centre would reach it, and
// then it clicks it exactly once; a button that is covered or switched off is refused with what is wrong,
// so that a screen fault stops the balance run instead of being pressed through.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tools/autopilot/ScreenHands.h"

using namespace engine;

namespace {

struct Screen {
    Engine e;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* root = &canvas->transform();
    ScreenHands hands{e};
    int clicks = 0;

    Button* AddButton(const std::string& name, Vec2 position) {
        Button* b =
            UiFactory::CreateTextButton(root, name, name, {200, 100}, Color::White(), [this] { ++clicks; });
        b->GetComponent<RectTransform>()->SetAnchoredPosition(position);
        return b;
    }
};

TEST(AutopilotHands, PressesOnlyWhatAFingerAtTheCentreReaches) {
    Screen s;
    s.AddButton("Button_Open", {-200, 0});
    Button* covered = s.AddButton("Button_Covered", {200, 0});
    Button* off = s.AddButton("Button_Off", {0, 300});
    off->interactable = false;
    // A panel laid over the second button, as a popup's panel would lie.
    Image* panel = UiFactory::CreateImage(s.root, "Panel", {300, 200}, Color::Black());
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
    s.hands.Frames(2);

    struct Case {
        const char* name;
        bool pressed;
        int clicks;
        const char* says;
    } cases[] = {
        {"Button_Open", true, 1, ""},
        {"Button_Covered", false, 1, "is covered by Canvas/Panel"},
        {"Button_Off", false, 1, "cannot be pressed"},
    };
    for (const Case& c : cases) {
        std::string why;
        GameObject* button = s.hands.Find(c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(s.hands.Press(button, why), c.pressed) << c.name;
        EXPECT_EQ(s.clicks, c.clicks) << c.name;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    }

    // Hidden, it is not found at all.
    panel->gameObject()->SetActive(false);
    covered->gameObject()->SetActive(false);
    EXPECT_EQ(s.hands.Find("Button_Covered"), nullptr);
}

}  // namespace
