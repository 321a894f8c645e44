/*
 * Sends each log line to stderr, to an optional file and to a bounded list in memory. Info,
 * Warning and Error all end in Write, the one place that adds lines. One process-wide LogState
 * holds the file, the list and the quiet flag, and the public functions lock its mutex before
 * touching them.
 */
#include "engine/util/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    FILE* file = nullptr;
    bool quiet = false;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "[warning] ";
        case Log::Level::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(Level::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(Level::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(Level::Error, line);
}

void Log::Write(Level level, std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // A string_view need not end in a null byte, hence the explicit length.
    if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
        // Flushed line by line, so the last lines survive a crash of the process.
        std::fflush(s.file);
    }
    s.lines.emplace_back(line);
    if (s.lines.size() > 2000) s.lines.pop_front();
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // The log is the player's own: readable by its owner only, also when an older build made it wider.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat st {};
        // The mode given to open counts only for a new file; an existing one is narrowed here, and
        // anything but a regular file keeps its mode.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
        s.file = ::fdopen(fd, "a");
        if (!s.file) ::close(fd);
    } else {
        s.file = nullptr;
    }
    // Written directly, because Log::Error would lock the mutex already held here and deadlock.
    if (!s.file) std::fprintf(stderr, "[error] cannot open the log file %s\n", path.c_str());
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

std::vector<std::string> Log::Lines() {
    std::lock_guard lock(state().mutex);
    return {state().lines.begin(), state().lines.end()};
}

bool Log::Contains(std::string_view fragment) {
    std::lock_guard lock(state().mutex);
    for (auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearLines() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
}

}  // namespace engine
