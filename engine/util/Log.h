// The engine log: every line goes to stderr and, once a file is opened, to the log file. The latest lines
// are also kept in memory so that tests (and the in-game log viewer) can read what was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(Level level, std::string_view line);

    // Opens (appends to) a log file, readable by its owner only (0600); returns false with a message on
    // stderr when it cannot.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Stops echoing to stderr (benchmarks).
    static void SetQuiet(bool quiet);

    // The latest lines (at most 2,000), oldest first, without the level prefix.
    static std::vector<std::string> Lines();
    static bool Contains(std::string_view fragment);
    static void ClearLines();
};

}  // namespace engine
