// The save path against its floors: updates of the player's row through the game's own backend client,
// set up as the game sets it up (the outbox in the device database beside the server's file: each save
// kept there before it is sent and forgotten once it is answered; checked columns, the ownership test in
// the UPDATE's WHERE, the answer handed out by Poll, one update per poll as the game saves), against two
// floors on their own connections to the same files with the same journal (WAL) and sync (NORMAL)
// settings: a bare prepared UPDATE of the same row and columns, and a bare program doing the same durable
// work as a save (the outbox INSERT, the UPDATE, the outbox DELETE), each statement its own commit as the
// game's are. The three run interleaved in blocks of at least 2,000 updates, so that all see the same
// machine; each ratio is the median of the blocks' paired throughput ratios, printed with its target
// beside it. A burst (everything queued, then drained) is shown for reference. The bench refuses to print
// a figure when the client it times keeps no outbox. The databases live in a temporary folder that is
// removed at the end.
//
//   backend_bench [UPDATES_PER_BLOCK (>= 2000, default 2000)] [BLOCK_PAIRS (default 7)]
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/BackendClient.h"
#include "platform/BackendOutbox.h"
#include "platform/Sha256.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetDurable = 0.8;  // against the bare program doing the same durable work
constexpr double kTargetUpdate = 0.5;   // against the bare UPDATE alone

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

platform::BackendParams Row(int i) {
    platform::BackendParams p;
    p.Add("SaveCount", i).Add("Gold", i * 10.5).Add("SkillUse", std::to_string(i) + ",3");
    return p;
}

// Updates per second through the queue, one per poll.
double QueuedBlock(platform::BackendClient& client, const std::string& inDate, int n, int first) {
    auto start = Clock::now();
    for (int i = first; i < first + n; ++i) {
        bool done = false;
        client.UpdateQueued("User", inDate, Row(i),
                            [&](const platform::BackendResult& r) { done = r.IsSuccess(); });
        client.Poll();
        if (!done) {
            std::fprintf(stderr, "a queued update failed\n");
            std::exit(1);
        }
    }
    return n / Seconds(start, Clock::now());
}

// Updates per second of the bare statement, each in its own (automatic) transaction.
double BareBlock(sqlite3_stmt* st, const std::string& inDate, int n, int first) {
    auto start = Clock::now();
    for (int i = first; i < first + n; ++i) {
        std::string skills = std::to_string(i) + ",3";
        sqlite3_bind_int64(st, 1, i);
        sqlite3_bind_double(st, 2, i * 10.5);
        sqlite3_bind_text(st, 3, skills.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, inDate.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "the bare update failed\n");
            std::exit(1);
        }
        sqlite3_reset(st);
    }
    return n / Seconds(start, Clock::now());
}

// The same durable work as a save, bare: the outbox INSERT, the UPDATE and the outbox DELETE, each its own
// commit, with the statements prepared once.
struct DurableFloor {
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* forget = nullptr;
};

double DurableBlock(const DurableFloor& f, const std::string& inDate, int n, int first) {
    auto start = Clock::now();
    for (int i = first; i < first + n; ++i) {
        std::string skills = std::to_string(i) + ",3";
        std::string params = platform::BackendOutbox::Encode(Row(i));
        sqlite3_bind_text(f.insert, 1, inDate.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(f.insert, 2, params.c_str(), -1, SQLITE_TRANSIENT);
        bool ok = sqlite3_step(f.insert) == SQLITE_DONE;
        sqlite3_reset(f.insert);
        sqlite3_int64 id = sqlite3_last_insert_rowid(sqlite3_db_handle(f.insert));
        sqlite3_bind_int64(f.update, 1, i);
        sqlite3_bind_double(f.update, 2, i * 10.5);
        sqlite3_bind_text(f.update, 3, skills.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(f.update, 4, inDate.c_str(), -1, SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(f.update) == SQLITE_DONE;
        sqlite3_reset(f.update);
        sqlite3_bind_int64(f.forget, 1, id);
        ok = ok && sqlite3_step(f.forget) == SQLITE_DONE;
        sqlite3_reset(f.forget);
        if (!ok) {
            std::fprintf(stderr, "the bare durable save failed\n");
            std::exit(1);
        }
    }
    return n / Seconds(start, Clock::now());
}

sqlite3* OpenLikeTheGame(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(1);
    }
    sqlite3_busy_timeout(db, 1000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot prepare %s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
    return st;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(2000, std::atoi(argv[1])) : 2000;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    engine::Log::SetQuiet(true);
    engine::DeviceStore::ResetInMemory();

    char pattern[] = "/tmp/backend-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = pattern;
    const std::string dbPath = dir + "/backend.sqlite3";
    const std::string devicePath = dir + "/device.sqlite3";

    // As the game's platform layer opens it: the outbox lives in the device database.
    platform::BackendOptions options;
    options.databasePath = dbPath;
    options.outboxPath = devicePath;
    platform::BackendClient client(options);
    if (!client.Initialize(true).IsSuccess()) return 1;
    client.AuthorizeFederation("bench." + platform::Sha256::Hex("bench").substr(0, 32), "platform", "bench");
    const std::string inDate = client.Insert("User", {}).GetJson()["inDate"].get<std::string>();

    // The path this bench claims to time: a queued save is kept in the outbox until it is answered.
    client.UpdateQueued("User", inDate, Row(0), [](const platform::BackendResult&) {});
    if (client.OutboxCount() != 1) {
        std::fprintf(stderr, "the client keeps no outbox: this is not the game's save path, nothing timed\n");
        return 1;
    }
    client.Poll();
    if (client.OutboxCount() != 0) {
        std::fprintf(stderr, "an answered save stayed in the outbox\n");
        return 1;
    }

    const char* kUpdate = "UPDATE \"User\" SET SaveCount = ?, Gold = ?, SkillUse = ? WHERE inDate = ?";
    sqlite3* db = OpenLikeTheGame(dbPath);
    sqlite3* device = OpenLikeTheGame(devicePath);
    sqlite3_exec(device,
                 "CREATE TABLE bench_outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, gamer_id INTEGER NOT NULL,"
                 " table_name TEXT NOT NULL, in_date TEXT NOT NULL, params TEXT NOT NULL, note TEXT NOT NULL,"
                 " queued TEXT NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = Prepare(db, kUpdate);
    DurableFloor durable;
    durable.insert = Prepare(device,
                             "INSERT INTO bench_outbox (gamer_id, table_name, in_date, params, note, queued)"
                             " VALUES (1, 'User', ?, ?, 'save', '2027-01-01 00:00:00')");
    durable.update = Prepare(db, kUpdate);
    durable.forget = Prepare(device, "DELETE FROM bench_outbox WHERE gamer_id = 1 AND id <= ?");

    // Warm-up: every path once, so that the first block pays no first-use costs.
    QueuedBlock(client, inDate, 200, 0);
    BareBlock(st, inDate, 200, 0);
    DurableBlock(durable, inDate, 200, 0);

    std::vector<double> queued, bare, bareDurable, ratiosUpdate, ratiosDurable;
    int next = 1000;
    for (int b = 0; b < pairs; ++b) {
        double q = QueuedBlock(client, inDate, n, next);
        next += n;
        double s = BareBlock(st, inDate, n, next);
        next += n;
        double d = DurableBlock(durable, inDate, n, next);
        next += n;
        queued.push_back(q);
        bare.push_back(s);
        bareDurable.push_back(d);
        ratiosUpdate.push_back(q / s);
        ratiosDurable.push_back(q / d);
    }

    // A burst: everything queued first, then drained by polls.
    auto start = Clock::now();
    int answered = 0;
    for (int i = 0; i < n; ++i)
        client.UpdateQueued("User", inDate, Row(next + i),
                            [&](const platform::BackendResult& r) { answered += r.IsSuccess(); });
    while (client.QueuedCount() > 0) client.Poll();
    double burst = n / Seconds(start, Clock::now());

    sqlite3_finalize(st);
    sqlite3_finalize(durable.insert);
    sqlite3_finalize(durable.update);
    sqlite3_finalize(durable.forget);
    sqlite3_close(device);
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    auto range = [](const std::vector<double>& v) {
        return std::pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    std::printf("Saves of one \"User\" row (3 columns each), %d interleaved block triples of %d saves\n",
                pairs, n);
    std::printf("%-44s %10.0f saves/s (median of blocks)\n", "the game's client with its outbox, one a poll",
                Median(queued));
    std::printf("%-44s %10.0f saves/s (median of blocks)\n", "bare outbox INSERT + UPDATE + outbox DELETE",
                Median(bareDurable));
    std::printf("%-44s %10.0f saves/s (median of blocks)\n", "bare UPDATE, same settings", Median(bare));
    std::printf("%-44s %10.0f saves/s (%d of %d answered)\n", "the game's client, burst", burst, answered, n);
    auto [dLow, dHigh] = range(ratiosDurable);
    auto [uLow, uHigh] = range(ratiosUpdate);
    double rd = Median(ratiosDurable), ru = Median(ratiosUpdate);
    std::printf("game/bare durable work: %.2fx median (blocks %.2f to %.2f)   target >= %.1fx  %s\n", rd,
                dLow, dHigh, kTargetDurable, rd >= kTargetDurable ? "met" : "MISSED");
    std::printf("game/bare UPDATE:       %.2fx median (blocks %.2f to %.2f)   target >= %.1fx  %s\n", ru,
                uLow, uHigh, kTargetUpdate, ru >= kTargetUpdate ? "met" : "MISSED");
    return 0;
}
