/*
 * Forks a child that writes through a BackendClient, kills it with SIGKILL, then opens the same
 * files in the parent and checks what survived. A byte sent over a pipe tells the parent when the
 * child has got far enough to be killed. The first test looks for a torn row in the database, the
 * second for unsent saves in the outbox file. Parent clients are closed before a fork, since an
 * open SQLite connection must not be carried into a child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/UserTableSchema.h"
#include "tests/platform/BackendTestSupport.h"

using namespace platform;
using namespace platform_test;

namespace {

// Every update of the burst writes the same value k into every number and list column (numbers k, lists
// "k,k"), so a whole update leaves a row whose columns all agree, and a torn one would not.
BackendParams UpdateNumber(int k) {
    BackendParams p;
    for (const auto& c : UserTableSchema::Columns()) {
        if (c.IsNumber())
            p.Add(c.name, k);
        else if (c.form == UserTableSchema::Form::IntList)
            p.Add(c.name, std::to_string(k) + "," + std::to_string(k));
    }
    return p;
}

// Runs in the forked child and never returns. Failures leave through _exit, which skips the exit
// handlers and buffered output copied from the test process. The row must already exist, because
// its inDate is read without a check.
[[noreturn]] void RunBurst(const std::string& dbPath, int readyFd) {
    engine::DeviceStore::ResetInMemory();
    BackendClient client(OptionsFor(dbPath, nullptr));
    if (!client.Initialize(true).IsSuccess()) _exit(2);
    if (!client.AuthorizeFederation(TokenFor("crash"), "platform", "").IsSuccess()) _exit(3);
    std::string inDate = client.GetMyData("User", {}, 1).GetJson()["rows"][0]["inDate"]["S"];
    for (int k = 1;; ++k) {
        client.UpdateQueued("User", inDate, UpdateNumber(k), {});
        client.Poll();
        // Update 50 has been queued and polled before the byte goes out, which is what lets the
        // parent demand a value of at least 50.
        if (k == 50) {
            char byte = 1;
            if (write(readyFd, &byte, 1) != 1) _exit(4);
        }
    }
}

TEST(BackendCrash, KillDuringABurstLeavesAWholeRow) {
    TempDir dir;
    const std::string dbPath = dir.File("backend.sqlite3");
    engine::DeviceStore::ResetInMemory();
    {
        BackendClient setup(OptionsFor(dbPath, nullptr));
        ASSERT_TRUE(setup.Initialize(true).IsSuccess());
        SignInWithRow(setup, "crash");
    }

    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunBurst(dbPath, pipeFds[1]);
        }
        // With the parent's copy of the write end closed, a child that dies early makes read
        // return 0 and fail the assertion instead of blocking forever.
        close(pipeFds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the burst never got going";
        close(pipeFds[0]);
        // The waits are 2, 9 and 16 ms in rounds 0, 1 and 2, so the kill meets the burst at
        // different points.
        usleep(useconds_t(2000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        BackendClient check(OptionsFor(dbPath, nullptr));
        ASSERT_TRUE(check.Initialize(true).IsSuccess());
        ASSERT_TRUE(check.AuthorizeFederation(TokenFor("crash"), "platform", "").IsSuccess());
        auto rows = check.GetMyData("User", {}, 10).GetJson()["rows"];
        ASSERT_EQ(rows.size(), 1u);
        const std::string k = rows[0]["SaveCount"]["N"];
        // The child counts from 1 again in each round, so this value may be lower than the one
        // from the round before.
        EXPECT_GE(std::stoi(k), 50);
        for (const auto& c : UserTableSchema::Columns()) {
            if (c.IsNumber()) {
                EXPECT_EQ(rows[0][c.name]["N"], k) << c.name;
            } else if (c.form == UserTableSchema::Form::IntList) {
                EXPECT_EQ(rows[0][c.name]["S"], k + "," + k) << c.name;
            }
        }
    }
}

// Saves issued but not yet sent when the game is killed are kept on the device and sent by the next run.
TEST(BackendCrash, AKillBeforeTheSendKeepsTheSavesForTheNextRun) {
    TempDir dir;
    auto options = [&] {
        BackendOptions o = OptionsFor(dir.File("backend.sqlite3"), nullptr);
        o.outboxPath = dir.File("device.sqlite3");
        return o;
    };
    engine::DeviceStore::ResetInMemory();
    std::string inDate;
    {
        BackendClient setup(options());
        ASSERT_TRUE(setup.Initialize(true).IsSuccess());
        inDate = SignInWithRow(setup, "crash");
    }
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        BackendClient client(options());
        if (!client.Initialize(true).IsSuccess()) _exit(2);
        if (!client.AuthorizeFederation(TokenFor("crash"), "platform", "").IsSuccess()) _exit(3);
        for (int k = 1; k <= 20; ++k) client.UpdateQueued("User", inDate, BackendParams().Add("Gem", k), {});
        char byte = 1;
        if (write(pipeFds[1], &byte, 1) != 1) _exit(4);
        pause();  // killed here, before any poll
        _exit(5);
    }
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1);
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    BackendClient next(options());
    ASSERT_TRUE(next.Initialize(true).IsSuccess());
    // Counted before signing in: twenty updates of one column are kept as twenty entries, not
    // merged into the last.
    EXPECT_EQ(next.OutboxCount(), 20u);
    ASSERT_TRUE(next.AuthorizeFederation(TokenFor("crash"), "platform", "").IsSuccess());
    // The cap of 100 polls turns a queue that never drains into a failed check below rather than a
    // hang.
    for (int i = 0; i < 100 && next.QueuedCount() > 0; ++i) next.Poll();
    // The saves must arrive in the order they were queued for the last value, 20, to be the one
    // that stays.
    EXPECT_EQ(next.GetMyData("User", {}, 1).GetJson()["rows"][0]["Gem"]["N"], "20");
    EXPECT_EQ(next.OutboxCount(), 0u);
}

}  // namespace
