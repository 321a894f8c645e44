#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/SqliteDb.h"
#include "tests/TempDir.h"

using platform::SqliteDb;

namespace {

class SqliteDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(db.Open(dir.File("t.sqlite3"), error)) << error;
        ASSERT_EQ(db.Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)"), SQLITE_OK);
        ASSERT_EQ(db.Exec("INSERT INTO t (id, v) VALUES (1, 0)"), SQLITE_OK);
    }
    int64_t Value() {
        auto st = db.Prepare("SELECT v FROM t WHERE id = 1");
        EXPECT_EQ(st.Step(), SQLITE_ROW);
        return st.ColumnInt(0);
    }

    TempDir dir;
    SqliteDb db;
};

}  // namespace

TEST_F(SqliteDbTest, CachedStatementsArePreparedOnceAndHandedOutClean) {
    const std::string sql = "UPDATE t SET v = ?1 WHERE id = 1";
    auto first = db.Cached(sql);
    ASSERT_TRUE(first->ok());
    first->Bind(1, int64_t(7));
    EXPECT_EQ(first->Step(), SQLITE_DONE);
    EXPECT_EQ(Value(), 7);

    // The same statement again, reset and with its binding cleared (an unbound parameter is NULL).
    auto again = db.Cached(sql);
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(again->Step(), SQLITE_DONE);
    auto st = db.Prepare("SELECT v IS NULL FROM t WHERE id = 1");
    ASSERT_EQ(st.Step(), SQLITE_ROW);
    EXPECT_EQ(st.ColumnInt(0), 1);
    EXPECT_EQ(db.cachedCount(), 1u);

    // SQL that does not prepare is reported and not kept.
    auto bad = db.Cached("UPDATE no_such_table SET v = 1");
    EXPECT_FALSE(bad->ok());
    EXPECT_NE(bad->prepareCode(), SQLITE_OK);
    EXPECT_EQ(db.cachedCount(), 1u);
}

TEST_F(SqliteDbTest, AFullCacheStartsAfreshWithoutInvalidatingAHeldStatement) {
    auto held = db.Cached("SELECT v FROM t WHERE id = 1");
    for (size_t i = 0; i < SqliteDb::kCachedStatements + 5; ++i)
        ASSERT_TRUE(db.Cached("SELECT v + " + std::to_string(i) + " FROM t")->ok());
    EXPECT_LE(db.cachedCount(), SqliteDb::kCachedStatements);
    ASSERT_EQ(held->Step(), SQLITE_ROW);
    EXPECT_EQ(held->ColumnInt(0), 0);
    held->Reset();
}

TEST_F(SqliteDbTest, TransactionsCommitRollBackAndReportABusyDatabase) {
    ASSERT_EQ(db.Begin(), SQLITE_OK);
    ASSERT_EQ(db.Exec("UPDATE t SET v = 5"), SQLITE_OK);
    EXPECT_NE(db.Begin(), SQLITE_OK);  // no transaction inside a transaction
    ASSERT_EQ(db.Rollback(), SQLITE_OK);
    EXPECT_EQ(Value(), 0);

    ASSERT_EQ(db.Begin(), SQLITE_OK);
    ASSERT_EQ(db.Exec("UPDATE t SET v = 6"), SQLITE_OK);
    ASSERT_EQ(db.Commit(), SQLITE_OK);
    EXPECT_EQ(Value(), 6);

    // Another connection holding the write lock: BEGIN IMMEDIATE answers busy (a transient failure) and
    // leaves nothing open, so the next write goes through once the lock is gone.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("t.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    int rc = db.Begin();
    EXPECT_EQ(rc & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(SqliteDb::IsTransient(rc));
    EXPECT_NE(db.Commit(), SQLITE_OK);  // nothing was begun
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_EQ(db.Begin(), SQLITE_OK);
    ASSERT_EQ(db.Exec("UPDATE t SET v = 8"), SQLITE_OK);
    ASSERT_EQ(db.Commit(), SQLITE_OK);
    EXPECT_EQ(Value(), 8);
}
