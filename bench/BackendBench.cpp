// Row updates through the backend client's send queue (checked columns, ownership test, one transaction,
// answer delivered by Poll) against a bare prepared SQLite UPDATE of the same row with the same journal
// settings. Prints throughput, latency percentiles and their ratio. The database lives in a temporary
// folder that is removed at the end.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/BackendClient.h"
#include "platform/Sha256.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double seconds = 0;
    std::vector<double> latencyUs;
    double Throughput() const { return double(latencyUs.size()) / seconds; }
    double Percentile(double p) const {
        std::vector<double> v = latencyUs;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    }
    double Mean() const { return std::accumulate(latencyUs.begin(), latencyUs.end(), 0.0) / double(latencyUs.size()); }
};

void Print(const char* name, const Figures& f) {
    std::printf("%-22s %10.0f updates/s   mean %8.1f us   p50 %8.1f us   p99 %8.1f us\n", name, f.Throughput(),
                f.Mean(), f.Percentile(0.5), f.Percentile(0.99));
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    engine::Log::SetQuiet(true);
    engine::DeviceStore::ResetInMemory();

    char pattern[] = "/tmp/backend-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = pattern;
    const std::string dbPath = dir + "/backend.sqlite3";

    Figures queued, burst, bare;
    std::string inDate;
    {
        platform::BackendOptions options;
        options.databasePath = dbPath;
        platform::BackendClient client(options);
        if (!client.Initialize(true).IsSuccess()) return 1;
        client.AuthorizeFederation("bench." + platform::Sha256::Hex("bench").substr(0, 32), "platform", "bench");
        inDate = client.Insert("User", {}).GetJson()["inDate"].get<std::string>();

        // One update per frame: queued, then answered by the next poll.
        auto start = Clock::now();
        for (int i = 0; i < n; ++i) {
            platform::BackendParams p;
            p.Add("SaveCount", i).Add("Gold", i * 10.5).Add("SkillUse", std::to_string(i) + ",3");
            auto t0 = Clock::now();
            bool done = false;
            client.UpdateQueued("User", inDate, p, [&](const platform::BackendResult& r) { done = r.IsSuccess(); });
            client.Poll();
            if (!done) return 1;
            queued.latencyUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        queued.seconds = std::chrono::duration<double>(Clock::now() - start).count();

        // A burst: everything queued first, then drained by polls; latency from queueing to the answer.
        std::vector<Clock::time_point> queuedAt(static_cast<size_t>(n));
        start = Clock::now();
        for (int i = 0; i < n; ++i) {
            platform::BackendParams p;
            p.Add("SaveCount", i).Add("Gold", i * 10.5).Add("SkillUse", std::to_string(i) + ",3");
            queuedAt[size_t(i)] = Clock::now();
            client.UpdateQueued("User", inDate, p, [&, i](const platform::BackendResult&) {
                burst.latencyUs.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - queuedAt[size_t(i)]).count());
            });
        }
        while (client.QueuedCount() > 0) client.Poll();
        burst.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }

    {
        sqlite3* db = nullptr;
        if (sqlite3_open(dbPath.c_str(), &db) != SQLITE_OK) return 1;
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE \"User\" SET SaveCount = ?, Gold = ?, SkillUse = ? WHERE inDate = ?", -1, &st,
                           nullptr);
        auto start = Clock::now();
        for (int i = 0; i < n; ++i) {
            auto t0 = Clock::now();
            std::string skills = std::to_string(i) + ",3";
            sqlite3_bind_int64(st, 1, i);
            sqlite3_bind_double(st, 2, i * 10.5);
            sqlite3_bind_text(st, 3, skills.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, inDate.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) return 1;
            sqlite3_reset(st);
            bare.latencyUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        bare.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    std::printf("%d updates of one \"User\" row (3 columns each)\n", n);
    Print("queued, one per poll", queued);
    Print("queued, burst", burst);
    Print("bare SQLite UPDATE", bare);
    std::printf("ratio queued/bare: throughput %.2f, mean latency %.2f, p50 latency %.2f\n",
                queued.Throughput() / bare.Throughput(), queued.Mean() / bare.Mean(),
                queued.Percentile(0.5) / bare.Percentile(0.5));
    std::printf("ratio burst/bare: throughput %.2f\n", burst.Throughput() / bare.Throughput());
    return 0;
}
