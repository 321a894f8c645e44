/*
 * Writes named events to an SQLite table and reads them back. Open must succeed first: until then
 * LogEvent drops events and Events returns an empty list. Parameters travel as one JSON object in
 * a text column, built by LogEvent and parsed again by Events.
 */
#include "platform/Analytics.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "engine/util/Log.h"
#include "platform/BackendServer.h"
#include "platform/SqliteDb.h"

namespace platform {

// Constructor and destructor are defined here because the header only forward-declares SqliteDb,
// and unique_ptr needs the complete type to delete it.
Analytics::Analytics() : db_(std::make_unique<SqliteDb>()) {}
Analytics::~Analytics() = default;

bool Analytics::Open(const std::string& path) {
    std::string error;
    if (!db_->Open(path, error)) {
        engine::Log::Error("analytics: " + error);
        return false;
    }
    // An existing table is kept, so events of earlier runs stay readable. On failure the database
    // is closed again, so IsOpen does not report a sink without a table.
    if (db_->Exec(
            "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT NULL,"
            " name TEXT NOT NULL, parameters TEXT NOT NULL)") != SQLITE_OK) {
        engine::Log::Error("analytics: cannot make the event table: " + db_->ErrorMessage());
        db_->Close();
        return false;
    }
    return true;
}

void Analytics::Close() {
    db_->Close();
}
bool Analytics::IsOpen() const {
    return db_->IsOpen();
}

void Analytics::LogEvent(const std::string& name, const std::map<std::string, int64_t>& parameters) {
    if (!db_->IsOpen()) return;
    if (name.empty()) {
        engine::Log::Warning("analytics: an event without a name was dropped");
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    auto st = db_->Prepare("INSERT INTO events (time, name, parameters) VALUES (?, ?, ?)");
    st.Bind(1, BackendServer::UtcTimestamp());
    st.Bind(2, name);
    // The replace handler swaps invalid UTF-8 in a key for a replacement character; the default
    // handler would throw.
    st.Bind(3, params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (int rc = st.Step(); rc != SQLITE_DONE)
        engine::Log::Warning("analytics: event " + name + " dropped: " + SqliteDb::CodeText(rc));
}

std::vector<AnalyticsEvent> Analytics::Events(const std::string& name) const {
    std::vector<AnalyticsEvent> out;
    if (!db_->IsOpen()) return out;
    auto st = db_->Prepare(name.empty()
                               ? "SELECT id, time, name, parameters FROM events ORDER BY id"
                               : "SELECT id, time, name, parameters FROM events WHERE name = ? ORDER BY id");
    // Only the filtered query has a placeholder to bind.
    if (!name.empty()) st.Bind(1, name);
    while (st.Step() == SQLITE_ROW) {
        AnalyticsEvent e;
        e.id = st.ColumnInt(0);
        e.time = st.ColumnText(1);
        e.name = st.ColumnText(2);
        // With exceptions off, unreadable text gives a discarded value that is not an object, so
        // the event is still returned, with no parameters.
        auto params = nlohmann::json::parse(st.ColumnText(3), nullptr, false);
        if (params.is_object())
            for (auto it = params.begin(); it != params.end(); ++it)
                if (it.value().is_number_integer()) e.parameters[it.key()] = it.value().get<int64_t>();
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace platform
