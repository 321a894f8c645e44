/*
 * Turns the words of the command line into an AppOptions in one pass from left to right. A flag
 * with a value takes the next word through a shared lambda, numbers go through ParseNumber, and
 * the first problem ends the pass with a message in `error`. When a flag is repeated, the last one
 * wins.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {

// Succeeds only if the whole text is one number: from_chars stops at the first character it cannot
// use, so "12x" ends at the 'x', short of the end, and is refused. Spaces, a leading '+' and a
// value too large for T are refused too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    // Start from the defaults so that nothing of an earlier parse survives. After a failure `out`
    // still holds the flags read before the bad one.
    out = AppOptions{};
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Advances the loop's own `i`, so the value is not read again as a flag. Whatever word
        // comes next is taken, even one that begins with dashes.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--frames") {
            const char* v = value("a number of frames");
            if (!v) return false;
            // -1 means "until quit" inside the program but cannot be typed; 0 is accepted and runs
            // no frame.
            if (!ParseNumber(v, out.frames) || out.frames < 0) {
                error = std::string("--frames needs a whole number of frames, not '") + v + "'";
                return false;
            }
        } else if (arg == "--seed") {
            const char* v = value("a number");
            if (!v) return false;
            uint64_t s = 0;
            if (!ParseNumber(v, s)) {
                error = std::string("--seed needs a whole number, not '") + v + "'";
                return false;
            }
            out.seed = s;
        } else if (arg == "--scene") {
            const char* v = value("a scene index");
            if (!v) return false;
            // With kSceneCount at 3, index 2 passes and 3 is refused.
            if (!ParseNumber(v, out.scene) || out.scene < 0 || out.scene >= kSceneCount) {
                error = std::string("--scene needs a scene index (0, 1, 2), not '") + v + "'";
                return false;
            }
        } else if (arg == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return false;
            out.dataDir = v;
            // An empty folder stands for the default one, so an explicit empty value has to fail
            // here or it would silently select that default.
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (arg == "--screenshot") {
            const char* v = value("a file name");
            if (!v) return false;
            out.screenshot = v;
            // main reads an empty name as "no screenshot"; the same holds for --replay below.
            if (out.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
        } else if (arg == "--replay") {
            const char* v = value("a file name");
            if (!v) return false;
            out.replay = v;
            if (out.replay.empty()) {
                error = "--replay needs a file name";
                return false;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}

std::string AppOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless         no window and no sound (offscreen drawing, fixed 1/60 s frames)\n"
           "  --frames N         run N frames, then exit\n"
           "  --data-dir DIR     the user's data folder (log, device store); default: the standard one\n"
           "  --seed N           seed of the random generator\n"
           "  --scene I          first scene (0 loading, 1 hub, 2 battle); default 0\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --replay FILE      feed timed input from a text file, lines like\n"
           "                       0.50 key down Left\n"
           "                       2.00 pointer down 360 640\n"
           "                       2.05 pointer move 300 600\n"
           "  --help             show this help\n";
}
