// A replay of input: timed key and pointer events read from a text file, fed to the engine's Input as
// the run's clock passes their times. One event a line, times in seconds from the start, pointer
// positions in canvas units:
//   0.50 key down Left
//   1.20 key up Left
//   2.00 pointer down 360 640
//   2.05 pointer move 300 600
//   2.10 pointer up 360 640
//   3.00 window focus-lost          (also focus-gained, minimized, restored)
// Window events go into SDL's event queue, so the frame loop takes them as it takes the real window's.
//   2.20 pointer wheel -3          # notches; negative turns towards the player (scrolls down)
//   4.00 text 달리기                 # typed text (UTF-8, the rest of the line), as the keyboard or the
//                                    # input method commits it; it goes into SDL's event queue too
// "#" starts a comment; blank lines are skipped. Events of equal time keep their file order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class ReplayScript {
public:
    // The window's close (what its close button sends), as a window event of the replay.
    static constexpr int kCloseEvent = -1;
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, Window, Wheel, Text };
    struct Event {
        double time = 0;
        Kind kind = Kind::KeyDown;
        std::string key;  // the key's name, or the typed text of a Text event
        engine::Vec2 position{};
        int windowEvent = 0;  // the SDL window event id of a Window event, or kCloseEvent
        int line = 0;
    };

    // Reads a file; false with `error` naming the file and the line of the first bad line.
    bool Load(const std::string& path, std::string& error);
    // Parses text; `source` names it in errors.
    bool Parse(const std::string& text, const std::string& source, std::string& error);

    // Feeds every event due at or before `time` that has not been fed yet; returns how many.
    size_t FeedUntil(double time);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
};
