// The analytics sink: custom events, each with integer parameters, appended with a timestamp to a local
// SQLite table ("events") that tests and developers can read back. Sending never fails loudly: an event
// that cannot be written is logged and dropped, and nothing is retried.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SqliteDb;

struct AnalyticsEvent {
    int64_t id = 0;
    std::string time;  // UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ"
    std::string name;
    std::map<std::string, int64_t> parameters;
};

class Analytics {
public:
    Analytics();
    ~Analytics();
    // Opens (creating) the event table in the database at `path`; false with a logged error when it cannot.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    void LogEvent(const std::string& name, const std::map<std::string, int64_t>& parameters);
    // Events in the order they were sent (all of them, or those of one name).
    std::vector<AnalyticsEvent> Events(const std::string& name = "") const;

private:
    std::unique_ptr<SqliteDb> db_;
};

}  // namespace platform
