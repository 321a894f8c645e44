/*
 * Checks that replay scripts turn into timed input and that command lines are accepted or refused
 * as expected. A script is parsed into events sorted by time; FeedUntil(t) hands over those due by
 * t and returns their number, and the next Engine::Step makes them visible in Input. Window and
 * text events take a longer way, through SDL's queue, so PollAll has to run between FeedUntil and
 * Step. That queue is shared by the whole process, which is why the tests that use it empty it
 * first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ReplayScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SdlEvents.h"

using namespace engine;

// The text has seven lines but gives five events, since the comment line and the blank one produce
// none. The key down at 0.50 is written after the key up at 1.20 and must still come first.
TEST(ReplayScript, ParsesEventsInTimeOrder) {
    ReplayScript r;
    std::string error;
    ASSERT_TRUE(
        r.Parse("# a walk to the left\n"
                "1.20 key up Left\n"
                "0.50 key down Left   # hold\n"
                "\n"
                "2.00 pointer down 360 640\n"
                "2.05 pointer move 300.5 600\n"
                "2.10 pointer up 360 640\n",
                "walk.txt", error))
        << error;
    ASSERT_EQ(r.events().size(), 5u);
    EXPECT_EQ(r.events()[0].kind, ReplayScript::Kind::KeyDown);
    EXPECT_EQ(r.events()[0].key, "Left");
    EXPECT_EQ(r.events()[0].line, 3);
    EXPECT_EQ(r.events()[1].kind, ReplayScript::Kind::KeyUp);
    EXPECT_EQ(r.events()[3].kind, ReplayScript::Kind::PointerMove);
    EXPECT_EQ(r.events()[3].position, Vec2(300.5f, 600));
}

TEST(ReplayScript, BadLinesNameTheLine) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"0.5 key down Left\nsoon key down Left\n", "replay.txt:2:"},
        {"-1 key down Left\n", "replay.txt:1:"},
        {"0.5 key press Left\n", "replay.txt:1:"},
        {"0.5 key down\n", "replay.txt:1:"},
        {"\n\n0.5 pointer down 10\n", "replay.txt:3:"},
        {"0.5 pointer down 10 abc\n", "replay.txt:1:"},
        {"0.5 mouse down 1 2\n", "replay.txt:1:"},
        {"0.5 key down Left extra\n", "replay.txt:1:"},
        {"nan key down Left\n", "replay.txt:1:"},
        // Finite as a double, infinite as a float position.
        {"0.5 pointer down 1e39 5\n", "replay.txt:1:"},
        {"0.5 key down Left\n0.6 pointer move 5 -3.5e38\n", "replay.txt:2:"},
        {"0.5 window blur\n", "replay.txt:1:"},
        {"0.5 window focus-lost now\n", "replay.txt:1:"},
        {"0.5 pointer wheel\n", "replay.txt:1:"},
        {"0.5 pointer wheel 1e9\n", "replay.txt:1:"},
        {"0.5 pointer wheel 1 2\n", "replay.txt:1:"},
        {"0.5 text\n", "replay.txt:1:"},
        {"0.5 text    # nothing to type\n", "replay.txt:1:"},
        {"0.5 key down Left\n0.6 text \xFF\xFE\n", "replay.txt:2:"},  // not UTF-8
        {"0.5 text \xEB\x9F\n", "replay.txt:1:"},                     // a character cut short
        {"0.5 text \xC0\xAF\n", "replay.txt:1:"},                     // overlong
        {"0.5 text \xED\xA0\x80\n", "replay.txt:1:"},                 // a surrogate
    };
    // 1025 plain ASCII letters are valid UTF-8, so only the length can be the reason for refusing
    // this text.
    std::string huge = "0.5 text " + std::string(1025, 'a') + "\n";
    for (const auto& c : cases) {
        ReplayScript r;
        std::string error;
        EXPECT_FALSE(r.Parse(c.text, "replay.txt", error)) << c.text;
        // rfind from position 0 can only match at the very start, so this asks for a prefix.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
        EXPECT_TRUE(r.events().empty());
    }
    ReplayScript r;
    std::string error;
    EXPECT_FALSE(r.Parse(huge, "replay.txt", error));
    EXPECT_FALSE(r.Load("/nonexistent/replay.txt", error));
    EXPECT_NE(error.find("/nonexistent/replay.txt"), std::string::npos);
    // A folder opens like a file and reads as nothing: it is not taken for an empty replay.
    const std::string folder = ::testing::TempDir();
    // The string still holds the last failure; emptied, it lets the searches below see only this
    // call's message.
    error.clear();
    EXPECT_FALSE(r.Load(folder, error));
    EXPECT_NE(error.find(folder), std::string::npos);
    EXPECT_NE(error.find("folder"), std::string::npos);
}

TEST(ReplayScript, FeedsInputAsTheClockPasses) {
    Engine e;
    ReplayScript r;
    std::string error;
    ASSERT_TRUE(r.Parse("0.10 key down Space\n0.20 key up Space\n0.20 pointer down 100 200\n", "t", error));
    EXPECT_EQ(r.FeedUntil(0.05), 0u);
    e.Step(1.f / 60);
    EXPECT_FALSE(Input::GetKey("Space"));
    // The bound is inclusive: an event at 0.10 is due when the clock reads exactly 0.10.
    EXPECT_EQ(r.FeedUntil(0.10), 1u);
    e.Step(1.f / 60);
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_EQ(r.FeedUntil(0.25), 2u);
    e.Step(1.f / 60);
    EXPECT_FALSE(Input::GetKey("Space"));
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));
    // Parsing into the same object replaces the old script and starts from its first event, so the
    // next feed returns 1.
    ASSERT_TRUE(r.Parse("0.30 pointer wheel -2.5\n", "t", error));
    EXPECT_EQ(r.FeedUntil(0.30), 1u);
    e.Step(1.f / 60);
    EXPECT_FLOAT_EQ(Input::wheelDelta(), -2.5f);
    e.Step(1.f / 60);
    EXPECT_FLOAT_EQ(Input::wheelDelta(), 0) << "one frame only";
    EXPECT_TRUE(r.finished());
}

TEST(AppOptions, CommandLineTable) {
    // Laid out like main's arguments, program name first, but with no null pointer after the last
    // one. For a trailing --frames the parser must therefore go by the count to see that the value
    // is missing.
    const struct {
        std::vector<const char*> args;
        bool ok;
    } cases[] = {
        {{"fogrunner"}, true},
        {{"fogrunner", "--headless", "--frames", "60", "--seed", "7", "--scene", "2"}, true},
        {{"fogrunner", "--screenshot", "/tmp/x.png", "--replay", "r.txt", "--data-dir", "/tmp/d"}, true},
        {{"fogrunner", "--frames"}, false},
        {{"fogrunner", "--frames", "-3"}, false},
        {{"fogrunner", "--frames", "12x"}, false},
        {{"fogrunner", "--scene", "one"}, false},
        {{"fogrunner", "--scene", "3"}, false},
        {{"fogrunner", "--scene", "99"}, false},
        {{"fogrunner", "--scene", "0"}, true},
        {{"fogrunner", "--seed", "-1"}, false},
        {{"fogrunner", "--bogus"}, false},
        {{"fogrunner", "--data-dir", ""}, false},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_EQ(AppOptions::Parse(static_cast<int>(c.args.size()), c.args.data(), o, error), c.ok)
            << c.args.back();
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    AppOptions o;
    std::string error;
    // The table checks only acceptance; this run checks that the values arrive. The count 8 below
    // is written by hand and has to change with this array.
    const char* args[] = {"fogrunner", "--headless", "--frames", "60", "--seed", "7", "--scene", "2"};
    ASSERT_TRUE(AppOptions::Parse(8, args, o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.seed.value(), 7u);
    EXPECT_EQ(o.scene, 2);
}

namespace {

// Writes down what the application hears: "focus 0", "pause 1", ...
struct AppEars : Component {
    // One list for both callbacks, so the order between focus and pause is checked too, not just
    // the order within each.
    std::vector<std::string> heard;
    void OnApplicationFocus(bool f) override { heard.push_back(std::string("focus ") + (f ? "1" : "0")); }
    void OnApplicationPause(bool p) override { heard.push_back(std::string("pause ") + (p ? "1" : "0")); }
};

}  // namespace

// A replay's window events go into SDL's queue; the frame loop's poll hands them to every active component
// as the application's focus and pause, in order, and a focus loss lets go of the held keys.
TEST(ReplayScript, WindowEventsReachTheComponentsThroughTheEventPoll) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The queue outlives a single test, and whatever was left in it would be polled into this
    // engine and could show up in heard.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    {
        // The inner block destroys the engine before the event subsystem is shut down.
        Engine engine;
        auto* ears = GameObject::Create("Ears")->AddComponent<AppEars>();
        ReplayScript r;
        std::string error;
        ASSERT_TRUE(
            r.Parse("0.1 key down Left\n"
                    "0.2 window focus-lost\n0.3 window focus-gained\n"
                    "0.4 window minimized\n0.5 window restored\n",
                    "window.txt", error))
            << error;
        EXPECT_EQ(r.events()[1].kind, ReplayScript::Kind::Window);
        // At 0.15 just the key down is due. It reaches Input without a poll, and the key must be
        // held first for its release by the focus loss to show.
        r.FeedUntil(0.15);
        engine.Step(1.f / 60);
        EXPECT_TRUE(Input::GetKey("Left"));
        EXPECT_EQ(r.FeedUntil(1), 4u);
        // The four window events wait in SDL's queue until this call. Its result says whether the
        // application goes on: true here, false for the close request further down.
        EXPECT_TRUE(SdlEvents::PollAll(engine));
        engine.Step(1.f / 60);
        EXPECT_EQ(ears->heard, (std::vector<std::string>{"focus 0", "focus 1", "pause 1", "pause 0"}));
        EXPECT_FALSE(Input::GetKey("Left")) << "the focus loss let go of the key";

        // The window's close reaches the poll as the close button's request.
        ASSERT_TRUE(r.Parse("0.1 window close\n", "close.txt", error)) << error;
        EXPECT_EQ(r.FeedUntil(1), 1u);
        EXPECT_FALSE(SdlEvents::PollAll(engine));
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Typed text and the input method's composition reach Input through SDL's text events, for one frame
// each, whatever their script; a replay's "text" line goes the same way (cut into events between
// characters), and the system's text input is on only while a field asks for it.
TEST(ReplayScript, TypedTextReachesInputThroughTheTextEvents) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    {
        Engine engine;
        const std::string korean =
            "\xEB\x9F\xAC\xEB\x84\x88 \xEB\x8B\xAC\xEB\xA6\xAC\xEA\xB8\xB0";  // "러너 달리기"
        ReplayScript r;
        std::string error;
        // The spaces before the # go with the comment, but a space inside the text is kept, as in
        // "Run_1 x".
        ASSERT_TRUE(r.Parse("0.1 text " + korean + "   # a name\n0.2 text Run_1 x\n", "text.txt", error))
            << error;
        ASSERT_EQ(r.events().size(), 2u);
        EXPECT_EQ(r.events()[0].kind, ReplayScript::Kind::Text);
        EXPECT_EQ(r.events()[0].key, korean);
        EXPECT_EQ(r.events()[1].key, "Run_1 x");

        Input::StartTextInput();
        EXPECT_TRUE(SdlEvents::PollAll(engine));
        EXPECT_TRUE(SDL_IsTextInputActive());
        r.FeedUntil(0.1);
        // The text is 16 bytes, which fit one SDL event, and the line at 0.2 is not due yet, so
        // the frame sees exactly the first text.
        EXPECT_TRUE(SdlEvents::PollAll(engine));
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::typedText(), korean);
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::typedText(), "") << "one frame only";

        // A text longer than one event is cut between characters, never inside one.
        std::string many;
        for (int i = 0; i < 12; ++i) many += "\xEB\x8B\xAC";  // 36 bytes
        // Now 38 bytes, with the Korean characters ending at 5, 8, 11 and so on. SDL's text event
        // holds 32 bytes with its closing null, so 31 of text. A cut at 31 would split a
        // character; the last end before it is 29. The rest needs another event, and the pieces
        // polled before one Step must join up again.
        many = "ab" + many;
        ASSERT_TRUE(r.Parse("0 text " + many + "\n", "t", error)) << error;
        r.FeedUntil(0);
        EXPECT_TRUE(SdlEvents::PollAll(engine));
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::typedText(), many);

        SDL_Event ev{};
        ev.type = SDL_TEXTEDITING;
        std::string composing = "\xE3\x84\xB9";  // ㄹ, still being composed
        std::copy(composing.begin(), composing.end(), ev.edit.text);
        SdlEvents::Feed(engine, ev);
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::composition(), composing);
        EXPECT_EQ(Input::typedText(), "");
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::composition(), composing) << "the composition stands until it changes";
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::string bad = "\xEB\x9F";  // half a character: dropped
        std::copy(bad.begin(), bad.end(), typed.text.text);
        SdlEvents::Feed(engine, typed);
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::typedText(), "");
        std::string done = "\xEB\x9F\xAC";
        // std::copy writes no closing null, so the array is zeroed first and the text ends right
        // after its three bytes.
        std::fill(std::begin(typed.text.text), std::end(typed.text.text), '\0');
        std::copy(done.begin(), done.end(), typed.text.text);
        SdlEvents::Feed(engine, typed);
        engine.Step(1.f / 60);
        EXPECT_EQ(Input::typedText(), done);
        EXPECT_EQ(Input::composition(), "") << "a committed text ends the composition";

        Input::StopTextInput();
        EXPECT_TRUE(SdlEvents::PollAll(engine));
        EXPECT_FALSE(SDL_IsTextInputActive());
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
