/*
 * Keeps row updates as rows of an SQLite table, each with its parameter set as JSON text. Add
 * inserts an entry and returns the id that Done later takes. Done only raises a mark in memory
 * (forgetGamer_, forgetUpTo_); the delete itself runs in the next Add, or through ForgetHeld from
 * Pending, Close or a Done for another account. Encode and Decode are the two directions of the
 * params column and must change together. Until Open succeeds, Add returns 0 and Pending and Count
 * come back empty.
 */
#include "platform/BackendOutbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/util/Log.h"
#include "platform/BackendServer.h"
#include "platform/SqliteDb.h"

namespace platform {

namespace {

using nlohmann::json;

bool IsUtf8(const std::string& text) {
    // The JSON writer refuses other bytes; those texts are kept as hex instead.
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are read as unsigned so that c >> 4 stays within 0 to 15; a signed 0xC3 would be
    // negative and index before the table. 0xC3 gives "c3".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool FromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
        // Both characters must be consumed: for "4g" from_chars succeeds with 4 but stops at the
        // g, so only the end check rejects it. "4a" gives the byte 74.
        if (ec != std::errc() || end != hex.data() + i + 2) return false;
        out += char(v);
    }
    return true;
}

}  // namespace

BackendOutbox::BackendOutbox() : db_(std::make_unique<SqliteDb>()) {}
BackendOutbox::~BackendOutbox() = default;

bool BackendOutbox::Open(const std::string& path) {
    std::string error;
    if (!db_->Open(path, error)) {
        engine::Log::Error("outbox: " + error);
        return false;
    }
    // AUTOINCREMENT never hands out a deleted id again, so ids follow the order of insertion and a
    // removal up to a mark cannot hit a later entry.
    if (db_->Exec(
            "CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, gamer_id INTEGER NOT "
            "NULL,"
            " table_name TEXT NOT NULL, in_date TEXT NOT NULL, params TEXT NOT NULL, note TEXT NOT NULL,"
            " queued TEXT NOT NULL)") != SQLITE_OK) {
        engine::Log::Error("outbox: cannot make the outbox table: " + db_->ErrorMessage());
        // Closed again so that IsOpen is false and the other methods return early instead of
        // querying a missing table.
        db_->Close();
        return false;
    }
    return true;
}

void BackendOutbox::Close() {
    // Has to come before the close, since ForgetHeld does nothing on a closed database.
    ForgetHeld();
    db_->Close();
}
bool BackendOutbox::IsOpen() const {
    return db_->IsOpen();
}

int64_t BackendOutbox::Add(int64_t gamerId, const std::string& table, const std::string& inDate,
                           const BackendParams& params, const std::string& note) {
    if (!db_->IsOpen()) return 0;
    // The held removal rides in this save's transaction.
    const bool forget = forgetUpTo_ > 0 && db_->Begin() == SQLITE_OK;
    if (forget) {
        auto del = db_->Cached("DELETE FROM outbox WHERE gamer_id = ? AND id <= ?");
        del->Bind(1, forgetGamer_);
        del->Bind(2, forgetUpTo_);
        const int rc = del->Step();
        del->Reset();
        if (rc != SQLITE_DONE) {
            db_->Rollback();
            engine::Log::Warning("outbox: cannot forget a sent save (" + SqliteDb::CodeText(rc) +
                                 "); the next one sent forgets it");
            // The failed delete must not cost the save: it is inserted on its own, and the mark
            // stays set for a later try.
            return AddAlone(gamerId, table, inDate, params, note);
        }
    }
    // With entries 3 and 4 answered and the mark at 4, one commit deletes both and inserts entry
    // 5.
    const int64_t id = AddAlone(gamerId, table, inDate, params, note);
    if (!forget) return id;
    if (id == 0 || db_->Commit() != SQLITE_OK) {
        // Neither the entry nor the removal was written: the removal stays held, the save lives in memory.
        db_->Rollback();
        // An id of 0 means AddAlone has already logged the failure, so only a failed commit is
        // reported here.
        if (id != 0)
            engine::Log::Error(
                "outbox: cannot keep a save on this device; it is only in memory until it is sent");
        return 0;
    }
    // Cleared only after the commit, because a rollback brings the deleted rows back.
    forgetGamer_ = forgetUpTo_ = 0;
    return id;
}

int64_t BackendOutbox::AddAlone(int64_t gamerId, const std::string& table, const std::string& inDate,
                                const BackendParams& params, const std::string& note) {
    auto st = db_->Cached(
        "INSERT INTO outbox (gamer_id, table_name, in_date, params, note, queued) VALUES (?, ?, ?, ?, ?, ?)");
    st->Bind(1, gamerId);
    st->Bind(2, table);
    st->Bind(3, inDate);
    st->Bind(4, Encode(params));
    st->Bind(5, note);
    st->Bind(6, BackendServer::UtcTimestamp());
    const int injected = faultInjector_ ? faultInjector_() : 0;
    const int rc = injected ? injected : st->Step();
    // The cached statement is used again by the next save, so it is reset after a failure too.
    st->Reset();
    if (rc != SQLITE_DONE) {
        engine::Log::Error("outbox: cannot keep a save on this device (" + SqliteDb::CodeText(rc) +
                           "); it is only in memory until it is sent");
        return 0;
    }
    return db_->LastInsertRowId();
}

void BackendOutbox::Done(int64_t gamerId, int64_t id) {
    if (!db_->IsOpen() || id <= 0) return;
    // Another account's held removal is written first; this one waits for the next save.
    if (forgetUpTo_ > 0 && forgetGamer_ != gamerId && !ForgetHeld()) return;
    forgetGamer_ = gamerId;
    // The mark never moves back for an account: with 6 held, a Done for 5 leaves 6.
    forgetUpTo_ = std::max(forgetUpTo_, id);
}

bool BackendOutbox::ForgetHeld() const {
    if (forgetUpTo_ <= 0 || !db_->IsOpen()) return true;
    auto st = db_->Cached("DELETE FROM outbox WHERE gamer_id = ? AND id <= ?");
    st->Bind(1, forgetGamer_);
    st->Bind(2, forgetUpTo_);
    const int rc = st->Step();
    st->Reset();
    if (rc != SQLITE_DONE) {
        engine::Log::Warning("outbox: cannot forget a sent save (" + SqliteDb::CodeText(rc) +
                             "); the next one sent forgets it");
        return false;
    }
    forgetGamer_ = forgetUpTo_ = 0;
    return true;
}

std::vector<BackendOutbox::Entry> BackendOutbox::Pending(int64_t gamerId) const {
    std::vector<Entry> out;
    if (!db_->IsOpen()) return out;
    ForgetHeld();
    auto st = db_->Prepare(
        "SELECT id, table_name, in_date, params, note FROM outbox WHERE gamer_id = ? ORDER BY id");
    st.Bind(1, gamerId);
    while (st.Step() == SQLITE_ROW) {
        Entry e;
        e.id = st.ColumnInt(0);
        e.gamerId = gamerId;
        e.table = st.ColumnText(1);
        e.inDate = st.ColumnText(2);
        e.note = st.ColumnText(4);
        if (!Decode(st.ColumnText(3), e.params)) {
            engine::Log::Error("outbox: a kept save does not read back and is dropped:" + e.note);
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

size_t BackendOutbox::Count() const {
    if (!db_->IsOpen()) return 0;
    // Answered entries whose removal is held are gone already.
    auto st = db_->Prepare("SELECT COUNT(*) FROM outbox WHERE NOT (gamer_id = ? AND id <= ?)");
    // With nothing held both values are 0, which excludes no row because ids start at 1. With
    // entries 5, 6 and 7 of one account and its mark at 6, the count is 1.
    st.Bind(1, forgetGamer_);
    st.Bind(2, forgetUpTo_);
    return st.Step() == SQLITE_ROW ? size_t(st.ColumnInt(0)) : 0;
}

// [{"c": column, "i": whole number | "d": double as its shortest text | "s": text | "x": bytes in hex}], with
// "cx" (hex) in place of "c" for a column name that is not UTF-8.
std::string BackendOutbox::Encode(const BackendParams& params) {
    json list = json::array();
    for (const BackendParams::Entry& e : params.entries()) {
        json item;
        if (IsUtf8(e.column))
            item["c"] = e.column;
        else
            item["cx"] = ToHex(e.column);
        // The key carries the type as well as the value: a whole number 3 becomes "i":3 and a
        // double 3 becomes "d":"3", so Decode restores the same alternative of the variant.
        if (auto* i = std::get_if<int64_t>(&e.value)) {
            item["i"] = *i;
        } else if (auto* d = std::get_if<double>(&e.value)) {
            char buf[64];
            // JSON has no number for infinity, so doubles are kept as text; the shortest form from
            // to_chars reads back to exactly the same double.
            auto res = std::to_chars(buf, buf + sizeof buf, *d);
            item["d"] = std::string(buf, res.ptr);
        } else {
            const std::string& text = std::get<std::string>(e.value);
            if (IsUtf8(text))
                item["s"] = text;
            else
                item["x"] = ToHex(text);
        }
        list.push_back(std::move(item));
    }
    return list.dump();
}

bool BackendOutbox::Decode(const std::string& text, BackendParams& out) {
    out.Clear();
    json list = json::parse(text, nullptr, false);
    // With exceptions off, broken text parses to a discarded value, which is not an array and
    // fails here. An empty set is "[]" and succeeds.
    if (!list.is_array()) return false;
    for (const json& item : list) {
        if (!item.is_object()) return false;
        std::string column;
        if (item.contains("cx")) {
            if (!item["cx"].is_string() || !FromHex(item["cx"].get<std::string>(), column)) return false;
        } else if (item.contains("c") && item["c"].is_string()) {
            column = item["c"].get<std::string>();
        } else {
            return false;
        }
        if (item.contains("i") && item["i"].is_number_integer()) {
            out.Add(column, item["i"].get<int64_t>());
        } else if (item.contains("d") && item["d"].is_string()) {
            const std::string d = item["d"].get<std::string>();
            double v = 0;
            auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
            // The whole text must be a number, so "1.5x" is refused. On any false return `out` may
            // already hold the items before the bad one.
            if (ec != std::errc() || end != d.data() + d.size()) return false;
            out.Add(column, v);
        } else if (item.contains("s") && item["s"].is_string()) {
            out.Add(column, item["s"].get<std::string>());
        } else if (item.contains("x") && item["x"].is_string()) {
            std::string bytes;
            if (!FromHex(item["x"].get<std::string>(), bytes)) return false;
            out.Add(column, bytes);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace platform
