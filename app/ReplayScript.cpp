/*
 * Parses a replay text into a list of events sorted by time, then hands them out as the caller's
 * clock advances. Load reads the file and passes its text to Parse, which replaces the list and
 * rewinds it; FeedUntil moves a cursor forward, so each event is fed once. Keys, pointer and wheel
 * go straight to Input, while window events and typed text go through SDL's queue.
 */
#include "app/ReplayScript.h"

#include <SDL.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/util/Utf8.h"

namespace {

// The limit is also spelled out in Parse's error message; change both together.
constexpr size_t kMaxTextBytes = 1024;

// A typed text as the window would send it: text events of at most the event's size, each cut between
// characters.
void PushText(const std::string& text) {
    // One byte of the event's buffer is kept for the terminating zero.
    constexpr size_t kRoom = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (size_t at = 0; at < text.size();) {
        // If the cut would fall inside a character, step back to that character's first byte.
        // Twelve three-byte characters make 36 bytes: with room for 31, byte 31 is a continuation
        // byte, so the first event takes 30 bytes and the second the other 6.
        size_t end = std::min(text.size(), at + kRoom);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        // Zeroed, so the copied bytes are already followed by a terminator.
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(at),
                  text.begin() + static_cast<std::ptrdiff_t>(end), ev.text.text);
        SDL_PushEvent(&ev);
        at = end;
    }
}

// Reads one whitespace-separated token and accepts it only if all of it is a finite number. "1.5x"
// fails because stod uses 3 of its 4 characters, "inf" and "nan" fail the finite test, and what
// stod throws on becomes false.
bool ReadNumber(std::istringstream& in, double& out) {
    std::string token;
    if (!(in >> token)) return false;
    try {
        size_t used = 0;
        out = std::stod(token, &used);
        return used == token.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

// A folder opens like a file on Linux and reads as nothing, which would pass for an empty replay: only a
// regular file (or what a link leads to) is read, and a read that fails half-way is an error too.
bool ReplayScript::Load(const std::string& path, std::string& error) {
    // The error_code overload does not throw; if the check itself fails, opening the file decides.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "the replay " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay file " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the replay file " + path;
        return false;
    }
    return Parse(text.str(), path, error);
}

// Stops at the first bad line and then leaves no events at all, so a replay is never half loaded.
bool ReplayScript::Parse(const std::string& text, const std::string& source, std::string& error) {
    events_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        // The comment is cut before anything else is looked at, so typed text cannot contain '#':
        // "4.00 text a#b" types "a".
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream in(line);
        std::string first;
        if (!(in >> first)) continue;  // blank or comment only
        auto fail = [&](const std::string& why) {
            error = source + ":" + std::to_string(lineNo) + ": " + why + " in '" + raw + "'";
            events_.clear();
            return false;
        };
        Event e;
        e.line = lineNo;
        // The time was already taken from the line as `first`, so it gets a stream of its own for
        // ReadNumber.
        std::istringstream timeIn(first);
        if (!ReadNumber(timeIn, e.time) || e.time < 0) return fail("expected a time in seconds (0 or more)");
        std::string device, action;
        if (in >> device && device == "text") {
            std::string rest;
            std::getline(in, rest);
            // Trims the ends, including the '\r' of a Windows line ending, but keeps inner spaces:
            // "  hello world \r" has from = 2 and to = 12, which leaves the 11 characters "hello
            // world".
            const size_t from = rest.find_first_not_of(" \t\r");
            const size_t to = rest.find_last_not_of(" \t\r");
            rest = from == std::string::npos ? std::string() : rest.substr(from, to - from + 1);
            if (rest.empty()) return fail("expected the text to type after 'text'");
            if (rest.size() > kMaxTextBytes) return fail("a typed text is at most 1024 bytes");
            // PushText finds character boundaries from the bytes alone, so it relies on valid
            // UTF-8.
            if (!engine::Utf8::IsValid(rest)) return fail("the typed text is not valid UTF-8");
            e.kind = Kind::Text;
            e.key = rest;
            events_.push_back(std::move(e));
            continue;
        }
        if (device.empty() || !(in >> action))
            return fail(
                "expected 'key down|up NAME', 'pointer down|up|move X Y', 'window EVENT' or 'text TEXT'");
        if (device == "key") {
            if (action == "down")
                e.kind = Kind::KeyDown;
            else if (action == "up")
                e.kind = Kind::KeyUp;
            else
                return fail("a key goes 'down' or 'up'");
            // The name is stored as written; it is not checked against known keys here.
            if (!(in >> e.key)) return fail("expected a key name");
        } else if (device == "pointer") {
            if (action == "down")
                e.kind = Kind::PointerDown;
            else if (action == "up")
                e.kind = Kind::PointerUp;
            else if (action == "move")
                e.kind = Kind::PointerMove;
            else if (action == "wheel")
                e.kind = Kind::Wheel;
            else
                return fail("a pointer goes 'down', 'up', 'move' or 'wheel'");
            double x = 0, y = 0;
            // A wheel line has one number where the other pointer lines have two, so it is
            // finished here. The notches travel in position.x, where FeedUntil picks them up.
            if (e.kind == Kind::Wheel) {
                if (!ReadNumber(in, x) || std::fabs(x) > 1000)
                    return fail("expected the wheel's notches (at most 1000)");
                e.position = {static_cast<float>(x), 0};
                std::string extra;
                if (in >> extra) return fail("unexpected '" + extra + "' at the end");
                events_.push_back(std::move(e));
                continue;
            }
            if (!ReadNumber(in, x) || !ReadNumber(in, y)) return fail("expected the pointer's x and y");
            // Positions are floats: a larger number would turn into infinity on the way in.
            if (std::fabs(x) > FLT_MAX || std::fabs(y) > FLT_MAX)
                return fail("the pointer's x and y are beyond the range of a position");
            e.position = {static_cast<float>(x), static_cast<float>(y)};
        } else if (device == "window") {
            e.kind = Kind::Window;
            if (action == "focus-lost")
                e.windowEvent = SDL_WINDOWEVENT_FOCUS_LOST;
            else if (action == "focus-gained")
                e.windowEvent = SDL_WINDOWEVENT_FOCUS_GAINED;
            else if (action == "minimized")
                e.windowEvent = SDL_WINDOWEVENT_MINIMIZED;
            else if (action == "restored")
                e.windowEvent = SDL_WINDOWEVENT_RESTORED;
            else if (action == "close")
                e.windowEvent = kCloseEvent;
            else
                return fail(
                    "a window event is 'focus-lost', 'focus-gained', 'minimized', 'restored' or 'close'");
        } else {
            return fail("expected 'key', 'pointer', 'window' or 'text'");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' at the end");
        events_.push_back(std::move(e));
    }
    // FeedUntil stops at the first event that is not yet due, so the list must be in time order.
    // Lines timed 1.20, 0.50 and 1.20 become the second, the first, then the third.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return true;
}

// With events at 0.50, 2.00 and 2.05, a call with 2.00 feeds two and a later call with 2.05 feeds
// the third. A time earlier than the last one feeds nothing new.
size_t ReplayScript::FeedUntil(double time) {
    size_t fed = 0;
    while (next_ < events_.size() && events_[next_].time <= time) {
        const Event& e = events_[next_++];
        switch (e.kind) {
            case Kind::KeyDown:
                engine::Input::FeedKey(e.key, true);
                break;
            case Kind::KeyUp:
                engine::Input::FeedKey(e.key, false);
                break;
            case Kind::PointerDown:
                engine::Input::FeedPointer(e.position, true);
                break;
            case Kind::PointerUp:
                engine::Input::FeedPointer(e.position, false);
                break;
            case Kind::PointerMove:
                engine::Input::FeedPointerMove(e.position);
                break;
            case Kind::Window: {
                SDL_Event ev{};
                // A close becomes SDL's quit event, since kCloseEvent is not an SDL window event
                // id.
                ev.type = e.windowEvent == kCloseEvent ? Uint32(SDL_QUIT) : Uint32(SDL_WINDOWEVENT);
                ev.window.event = static_cast<Uint8>(e.windowEvent);
                // Queued events act only when the queue is next polled. main polls before it feeds
                // the replay, so these arrive later than a key fed in the same call.
                SDL_PushEvent(&ev);
                break;
            }
            case Kind::Wheel:
                engine::Input::FeedWheel(e.position.x);
                break;
            case Kind::Text:
                PushText(e.key);
                break;
        }
        ++fed;
    }
    return fed;
}
