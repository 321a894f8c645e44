/*
 * Checks how a storage failure is classified and what a client tells about it. The first test
 * feeds result code and errno pairs straight to StorageProblem::Of. The others run a BackendClient
 * over a database file in a temporary folder: one spoils the file before Initialize, the other
 * leaves the file whole and makes writes fail through an injected fault. The queued write is
 * driven by Poll, with `now` moved on by a second after each call.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "platform/StorageProblem.h"
#include "tests/platform/BackendTestSupport.h"

using namespace platform;
using namespace platform_test;

namespace {

using Kind = StorageProblem::Kind;

TEST(StorageProblem, KindsComeFromTheResultCodeAndTheSystemError) {
    struct Case {
        int code;
        int systemErrno;
        Kind kind;
    } cases[] = {
        {SQLITE_OK, 0, Kind::None},
        {SQLITE_NOTADB, 0, Kind::Damaged},
        {SQLITE_CORRUPT, 0, Kind::Damaged},
        {SQLITE_FULL, 0, Kind::Full},
        {SQLITE_IOERR, ENOSPC, Kind::Full},        // a write that found no room, reported as an I/O error
        {SQLITE_IOERR_WRITE, EDQUOT, Kind::Full},  // the same under a quota, as an extended code
        {SQLITE_IOERR, EIO, Kind::Other},
        {SQLITE_BUSY, 0, Kind::Other},
        {SQLITE_CANTOPEN, EACCES, Kind::Other},
        {SQLITE_READONLY, 0, Kind::ReadOnly},  // stays until the file is made writable
        {SQLITE_READONLY_DBMOVED, 0, Kind::ReadOnly},
    };
    // The streamed text names the failing row, since a mismatch in any row is reported from the
    // same source line.
    for (const Case& c : cases)
        EXPECT_EQ(StorageProblem::Of(c.code, c.systemErrno), c.kind)
            << sqlite3_errstr(c.code) << " errno " << c.systemErrno;
}

// Makes a well-formed server database with one member and its row, so that damage has something to hit.
std::vector<char> GoodDatabase(const std::string& path) {
    {
        // The client is shut down and destroyed at the end of this scope, before the file is
        // opened again below.
        double now = 0;
        BackendClient client(OptionsFor(path, &now));
        EXPECT_TRUE(client.Initialize(true).IsSuccess());
        SignInWithRow(client, "alice");
        client.Shutdown();
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // TRUNCATE copies the write-ahead log into the main file and cuts the log to zero bytes. Only
    // the main file is read here, so pages still in the log would be missing from the returned
    // bytes.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator takes raw bytes; a formatted istream_iterator would skip those that look
    // like white space and shift the offsets.
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

TEST(BackendStorage, ADamagedDatabaseFileIsToldAsDamagedNamingTheFile) {
    struct Case {
        const char* what;
        // An SQLite file starts with a 100-byte header whose first 16 bytes are a fixed magic
        // string, and the first page's tree header follows at offset 100. The first case replaces
        // exactly the magic string; the second keeps the file header and spoils the first 8 bytes
        // of the tree header.
        size_t at;
        std::string bytes;
    } cases[] = {
        {"header overwritten", 0, std::string(16, 'X')},
        {"first page's tree overwritten", 100, std::string(8, '\xff')},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("backend.sqlite3");
        std::vector<char> bytes = GoodDatabase(path);
        // Keeps the copy below inside the buffer: the second case needs more than 108 bytes.
        ASSERT_GT(bytes.size(), c.at + c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + long(c.at));
        // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
        // and the file closed before the client opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), long(bytes.size()));

        engine::DeviceStore::ResetInMemory();
        double now = 0;
        BackendClient client(OptionsFor(path, &now));
        BackendResult r = client.Initialize(true);
        EXPECT_EQ(r.statusCode(), 500) << c.what << ": " << r.ToString();
        EXPECT_EQ(r.GetErrorCode(), BackendError::kStorageDamaged) << c.what;
        EXPECT_NE(r.GetMessage().find(path), std::string::npos) << r.GetMessage();
        EXPECT_NE(r.GetMessage().find("damaged"), std::string::npos) << r.GetMessage();
        EXPECT_FALSE(client.IsInitialized());
    }

    // Plain text where the database should be.
    TempDir dir;
    const std::string path = dir.File("backend.sqlite3");
    // 5000 bytes reach well past the file header, so a whole header is read and found wrong. An
    // empty file would not do, because SQLite takes one for a new database.
    std::ofstream(path) << std::string(5000, 'x');
    double now = 0;
    BackendClient client(OptionsFor(path, &now));
    BackendResult r = client.Initialize(true);
    EXPECT_EQ(r.GetErrorCode(), BackendError::kStorageDamaged) << r.ToString();
    EXPECT_EQ(r.GetMessage().find("WAL"), std::string::npos) << r.GetMessage();
}

// The storage answers "full" to a write: the answer says so and names the file, and the queued save stays
// at the head of the queue until there is room again.
TEST(BackendStorage, AFullDiskIsToldAsFullAndTheQueuedWriteIsKept) {
    TempDir dir;
    const std::string path = dir.File("backend.sqlite3");
    engine::DeviceStore::ResetInMemory();
    double now = 1000;
    BackendClient client(OptionsFor(path, &now));
    ASSERT_TRUE(client.Initialize(true).IsSuccess());
    std::string inDate = SignInWithRow(client, "alice");

    bool full = true;
    // `full` is captured by reference, so changing the variable later ends the fault without
    // setting a new injector.
    client.server().SetWriteFaultInjector([&] { return full ? SQLITE_FULL : 0; });
    BackendResult r = client.Update("User", inDate, BackendParams().Add("Gem", 5));
    EXPECT_EQ(r.statusCode(), 503);
    EXPECT_EQ(r.GetErrorCode(), BackendError::kStorageFull);
    EXPECT_NE(r.GetMessage().find(path), std::string::npos) << r.GetMessage();
    EXPECT_NE(r.GetMessage().find("full"), std::string::npos) << r.GetMessage();

    int answered = 0;
    client.UpdateQueued("User", inDate, BackendParams().Add("Gem", 6), [&](const BackendResult& a) {
        EXPECT_TRUE(a.IsSuccess()) << a.ToString();
        ++answered;
    });
    // Five polls a second apart must neither answer the save nor drop it.
    for (int i = 0; i < 5; ++i, now += 1) client.Poll();
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(client.QueuedCount(), 1u);
    full = false;
    for (int i = 0; i < 5 && answered == 0; ++i, now += 1) client.Poll();
    EXPECT_EQ(answered, 1);
    // `full` was declared after the client and dies before it, so the injector that refers to it
    // is taken out first.
    client.server().SetWriteFaultInjector({});
    // The refused update carried 5 and the queued one 6, so the value shows which write landed.
    EXPECT_EQ(client.GetMyData("User", {}, 1).GetJson()["rows"][0]["Gem"]["N"], "6");
}

}  // namespace
