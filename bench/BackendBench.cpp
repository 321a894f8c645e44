// The save path against its floor: updates of the player's row through the backend client's send queue
// (checked columns, the ownership test in the UPDATE's WHERE, one BEGIN IMMEDIATE ... COMMIT, the answer
// handed out by Poll, one update per poll as the game saves) against a bare prepared SQLite UPDATE of the
// same row and columns on its own connection to the same file, with the same journal (WAL) and sync
// (NORMAL) settings, each update its own commit. The two run interleaved in blocks of at least 2,000
// updates, so that both see the same machine; the ratio is the median of the blocks' paired throughput
// ratios, printed with the target beside it. A burst (everything queued, then drained) is shown for
// reference. The database lives in a temporary folder that is removed at the end.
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
#include "platform/Sha256.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTarget = 0.8;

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
        client.UpdateQueued("User", inDate, Row(i), [&](const platform::BackendResult& r) { done = r.IsSuccess(); });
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

    platform::BackendOptions options;
    options.databasePath = dbPath;
    platform::BackendClient client(options);
    if (!client.Initialize(true).IsSuccess()) return 1;
    client.AuthorizeFederation("bench." + platform::Sha256::Hex("bench").substr(0, 32), "platform", "bench");
    const std::string inDate = client.Insert("User", {}).GetJson()["inDate"].get<std::string>();

    sqlite3* db = nullptr;
    if (sqlite3_open(dbPath.c_str(), &db) != SQLITE_OK) return 1;
    sqlite3_busy_timeout(db, 1000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE \"User\" SET SaveCount = ?, Gold = ?, SkillUse = ? WHERE inDate = ?", -1, &st,
                           nullptr) != SQLITE_OK)
        return 1;

    // Warm-up: both paths once, so that the first block pays no first-use costs.
    QueuedBlock(client, inDate, 200, 0);
    BareBlock(st, inDate, 200, 0);

    std::vector<double> queued, bare, ratios;
    int next = 1000;
    for (int b = 0; b < pairs; ++b) {
        double q = QueuedBlock(client, inDate, n, next);
        next += n;
        double s = BareBlock(st, inDate, n, next);
        next += n;
        queued.push_back(q);
        bare.push_back(s);
        ratios.push_back(q / s);
    }

    // A burst: everything queued first, then drained by polls.
    auto start = Clock::now();
    int answered = 0;
    for (int i = 0; i < n; ++i)
        client.UpdateQueued("User", inDate, Row(next + i), [&](const platform::BackendResult& r) { answered += r.IsSuccess(); });
    while (client.QueuedCount() > 0) client.Poll();
    double burst = n / Seconds(start, Clock::now());

    sqlite3_finalize(st);
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    std::printf("Updates of one \"User\" row (3 columns each), %d block pairs of %d updates, interleaved\n", pairs, n);
    std::printf("%-34s %10.0f updates/s (median of blocks)\n", "queued, one per poll", Median(queued));
    std::printf("%-34s %10.0f updates/s (median of blocks)\n", "bare SQLite UPDATE, same settings", Median(bare));
    std::printf("%-34s %10.0f updates/s (%d of %d answered)\n", "queued, burst", burst, answered, n);
    std::printf("ratio queued/bare: %.2fx median (blocks %.2f to %.2f)   target >= %.1fx\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                kTarget);
    return 0;
}
