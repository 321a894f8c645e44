#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "platform/Sha256.h"
#include "platform/UserTableSchema.h"
#include "tests/platform/BackendTestSupport.h"

using namespace platform;
using namespace platform_test;
using nlohmann::json;

namespace {

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DeviceStore::ResetInMemory();
        client = std::make_unique<BackendClient>(OptionsFor(dir.File("backend.sqlite3"), &now));
        ASSERT_TRUE(client->Initialize(true).IsSuccess());
    }
    // Polls until the queue is empty, stepping the clock past every retry pause.
    void Drain(int maxPolls = 100000) {
        for (int i = 0; i < maxPolls && (client->QueuedCount() > 0 || client->HeldAnswerCount() > 0); ++i) {
            client->Poll();
            now += 0.5;
        }
    }
    json OwnRow() {
        BackendResult r = client->GetMyData("User", {}, 1);
        EXPECT_TRUE(r.IsSuccess()) << r.ToString();
        return r.GetJson()["rows"].empty() ? json() : r.GetJson()["rows"][0];
    }

    TempDir dir;
    double now = 1000;
    std::unique_ptr<BackendClient> client;
};

TEST_F(BackendTest, FederationAnswersNewThenExistingMemberAndRefusesBadTokens) {
    BackendResult first = client->AuthorizeFederation(TokenFor("alice"), "platform", "platform");
    EXPECT_EQ(first.GetStatusCode(), "201");
    EXPECT_TRUE(client->IsSignedIn());
    EXPECT_TRUE(client->HasGuestInfo());
    EXPECT_EQ(client->AuthorizeFederation(TokenFor("alice"), "platform", "platform").GetStatusCode(), "200");

    // The queued form answers through its callback, only in the poll.
    std::vector<int> codes;
    client->AuthorizeFederationQueued(TokenFor("bob"), "platform", "note",
                                      [&](const BackendResult& r) { codes.push_back(r.statusCode()); });
    EXPECT_TRUE(codes.empty());
    client->Poll();
    EXPECT_EQ(codes, std::vector<int>{201});

    // A token with the right subject but another secret is refused; malformed tokens are bad parameters.
    std::string forged = "alice." + std::string(32, 'a');
    EXPECT_EQ(client->AuthorizeFederation(forged, "platform", "").statusCode(), 401);
    for (const std::string& bad : {std::string(""), std::string("alice"),
                                   std::string("a'b." + std::string(32, '0')), std::string("alice.XYZ")})
        EXPECT_EQ(client->AuthorizeFederation(bad, "platform", "").statusCode(), 400) << bad;

    client->DeleteGuestInfo();
    EXPECT_FALSE(client->HasGuestInfo());
}

// Members made by earlier versions keep their stored digest (64 lowercase hex digits of SHA-256): the
// same secret still signs in, any other secret or a damaged stored digest is refused.
TEST_F(BackendTest, StoredTokenDigestsFromEarlierVersionsStillSignIn) {
    EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string secret = "0123456789abcdef0123456789abcdef";
    struct Member {
        const char* subject;
        const char* storedDigest;
    } members[] = {
        {"old", "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9"},
        {"short", "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f"},
        {"nothex", "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7fz"},
        {"empty", ""},
    };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("backend.sqlite3").c_str(), &db), SQLITE_OK);
    for (const Member& m : members) {
        std::string sql = std::string(
                              "INSERT INTO accounts (federation_type, subject, token_hash, created) VALUES "
                              "('platform', '") +
                          m.subject + "', '" + m.storedDigest + "', 'then')";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << m.subject;
    }
    sqlite3_close(db);

    EXPECT_EQ(client->AuthorizeFederation("old." + secret, "platform", "").statusCode(), 200);
    std::string otherSecret = secret;
    otherSecret.back() = 'e';
    EXPECT_EQ(client->AuthorizeFederation("old." + otherSecret, "platform", "").statusCode(), 401);
    for (const char* damaged : {"short", "nothex", "empty"})
        EXPECT_EQ(
            client->AuthorizeFederation(std::string(damaged) + "." + secret, "platform", "").statusCode(),
            401)
            << damaged;
}

TEST_F(BackendTest, RowsComeInTheRowFormWithServerDefaults) {
    client->AuthorizeFederation(TokenFor("alice"), "platform", "platform");
    std::string inDate;
    client->InsertQueued("User", {}, [&](const BackendResult& r) {
        ASSERT_TRUE(r.IsSuccess()) << r.ToString();
        inDate = r.GetJson()["inDate"].get<std::string>();
    });
    json read;
    client->GetMyDataQueued("User", {}, 1, [&](const BackendResult& r) { read = r.GetJson(); });
    client->Poll();
    ASSERT_FALSE(inDate.empty());
    ASSERT_EQ(read["rows"].size(), 1u);
    const json& row = read["rows"][0];
    EXPECT_EQ(row["inDate"]["S"], inDate);
    EXPECT_EQ(row.size(), UserTableSchema::Columns().size() + 1);
    for (const auto& c : UserTableSchema::Columns()) {
        ASSERT_TRUE(row.contains(c.name)) << c.name;
        const char* tag = c.IsNumber() ? "N" : "S";
        ASSERT_TRUE(row[c.name].contains(tag)) << c.name;
        EXPECT_TRUE(row[c.name][tag].is_string()) << c.name;
    }
    EXPECT_EQ(row["UserLevel"]["N"], "1");
    EXPECT_EQ(row["MaxStage"]["N"], "1");
    EXPECT_EQ(row["Gem"]["N"], "0");
    EXPECT_EQ(row["NickName"]["S"], "");
    EXPECT_EQ(row["SkillUse"]["S"], "");

    // One row per account.
    EXPECT_EQ(client->Insert("User", {}).statusCode(), 409);
    EXPECT_EQ(client->Insert("Users", {}).statusCode(), 404);
}

TEST_F(BackendTest, UpdatesKeepNumbersAndTextsExactly) {
    std::string inDate = SignInWithRow(*client, "alice");
    BackendParams p;
    p.Add("SaveCount", 3)
        .Add("Gold", 12345678901.0)
        .Add("Gem", 50)
        .Add("ArtifactInventory", "5,7,7")
        .Add("InvestLastTime", ",,,")
        .Add("ActionPointLastTime", "05/01/2024 PM 01:02:03");
    int answers = 0;
    client->UpdateQueued("User", inDate, p, [&](const BackendResult& r) {
        EXPECT_EQ(r.statusCode(), 204) << r.ToString();
        ++answers;
    });
    client->Poll();
    EXPECT_EQ(answers, 1);
    json row = OwnRow();
    EXPECT_EQ(row["Gold"]["N"], "12345678901");
    EXPECT_EQ(row["Gem"]["N"], "50");
    EXPECT_EQ(row["ArtifactInventory"]["S"], "5,7,7");
    EXPECT_EQ(row["InvestLastTime"]["S"], ",,,");
    EXPECT_EQ(row["ActionPointLastTime"]["S"], "05/01/2024 PM 01:02:03");

    // A fractional gold value reads back as the same double.
    EXPECT_TRUE(client->Update("User", inDate, BackendParams().Add("Gold", 0.1 + 0.2)).IsSuccess());
    EXPECT_EQ(std::stod(OwnRow()["Gold"]["N"].get<std::string>()), 0.1 + 0.2);

    // Wrong types are refused and change nothing.
    EXPECT_EQ(client->Update("User", inDate, BackendParams().Add("Gem", "many")).statusCode(), 400);
    EXPECT_EQ(client->Update("User", inDate, BackendParams().Add("SkillUse", 3)).statusCode(), 400);
    EXPECT_EQ(client->Update("User", inDate, BackendParams().Add("Gem", 1.5)).statusCode(), 400);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "50");
}

struct ValueCase {
    const char* column;
    BackendParams::Value value;
    bool accepted;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.column << " = ";
    if (auto* i = std::get_if<int64_t>(&c.value))
        *os << *i;
    else if (auto* d = std::get_if<double>(&c.value))
        *os << *d;
    else {
        const std::string& s = std::get<std::string>(c.value);
        *os << '"' << (s.size() > 40 ? s.substr(0, 40) + "..." : s) << "\" (" << s.size() << " bytes)";
    }
}

std::string Repeated(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + piece;
    return out;
}

// Each value goes alone into a save: one the game can produce and read back is written, any other is
// refused with 400 naming its column and leaves the row as it was. Currencies and counters never go below
// 0, levels stay inside their tables (the ends are the server's setting, here the shipped tables'), Gold
// is finite and within what counts in whole units, and times are ones the game's reader takes.
TEST_F(BackendTest, ValuesTheGameCannotReadBackAreRefusedNamingTheColumn) {
    UserTableSchema::Limits limits;
    limits.maxUserLevel = 50;
    limits.maxCharacterLevel = 1500;
    limits.maxStage = 301;
    limits.maxQuestStep = 1494;
    limits.maxArtifactBookLevel = limits.maxSkillBookLevel = limits.maxTipBookLevel = 20;
    client->server().SetLimits(limits);
    std::string inDate = SignInWithRow(*client, "alice");
    const ValueCase cases[] = {
        {"Gem", int64_t(2147483647), true},
        {"Gem", int64_t(0), true},
        {"Gem", int64_t(-1), false},
        {"Gem", int64_t(-2147483648LL), false},
        {"TotalGemSpent", -5.0, false},
        {"ActionPoint", int64_t(-1), false},
        {"Gem", 2147483647.0, true},
        {"UserLevel", int64_t(1), true},
        {"UserLevel", int64_t(50), true},
        {"UserLevel", int64_t(0), false},
        {"UserLevel", int64_t(51), false},
        {"UserLevel", int64_t(1000000), false},
        {"CharacterLevel", int64_t(1500), true},
        {"CharacterLevel", int64_t(1501), false},
        {"MaxStage", int64_t(301), true},
        {"MaxStage", int64_t(0), false},
        {"MaxStage", int64_t(302), false},
        {"QuestStep", int64_t(0), true},
        {"QuestStep", int64_t(1495), false},
        {"TipBookLevel", int64_t(20), true},
        {"SkillBookLevel", int64_t(0), false},
        {"ArtifactBookLevel", int64_t(21), false},
        {"Gem", int64_t(3000000000LL), false},
        {"Gem", int64_t(-2147483649LL), false},
        {"Gem", 9e15, false},
        {"SaveCount", 2147483648.0, false},
        {"Gold", 0.0, true},
        {"Gold", 9e15, true},
        {"Gold", 1234.5, true},
        {"Gold", -1.0, false},
        {"Gold", 9.1e15, false},
        {"Gold", 1e300, false},
        {"Gold", 1e308, false},
        {"SkillUse", std::string("-1,0,1"), true},
        {"SkillUse", std::string(""), true},
        {"SkillUse", std::string("2147483647,-2147483648"), true},
        {"SkillUse", std::string("1,x,3"), false},
        {"SkillUse", std::string("1,,3"), false},
        {"SkillUse", std::string("1, 2"), false},
        {"SkillUse", std::string("1,"), false},
        {"SkillUse", std::string("+1"), false},
        {"SkillUse", std::string("2147483648"), false},
        {"SkillUse", std::string("99999999999"), false},
        {"SkillUse", std::string(50u << 20, '1'), false},
        {"ArtifactInventory", Repeated("47", 10000), true},
        {"ArtifactInventory", Repeated("47", 10001), false},
        {"MissionClear", Repeated("111", 3000), true},
        {"MissionClear", Repeated("1", 3001), false},
        {"TutorialStatus", Repeated("-1", 101), false},
        {"ActionPointLastTime", std::string(""), true},
        {"ActionPointLastTime", std::string("05/01/2024 PM 01:02:03"), true},
        {"ActionPointLastTime", std::string("05/01/2024 01:02:03 PM"), false},
        {"ActionPointLastTime", std::string("yesterday"), false},
        {"ActionPointLastTime", std::string("06/15/2250 PM 02:00:00"), true},
        {"ActionPointLastTime", std::string("06/15/0163 PM 02:00:00"), false},
        {"ActionPointLastTime", std::string("06/15/2300 PM 02:00:00"), false},
        {"ActionPointLastTime", std::string("02/30/2024 PM 02:00:00"), false},
        {"ActionPointLastTime", std::string("06/15/2024 PM 13:00:00"), false},
        {"InvestLastTime", std::string(",,,"), true},
        {"InvestLastTime", std::string(",05/01/2024 AM 11:00:00,,"), true},
        {"InvestLastTime", std::string("x,,,"), false},
        {"InvestLastTime", std::string(",,06/15/2300 PM 02:00:00,"), false},
        {"InvestLastTime", Repeated("", 101), false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        json before = OwnRow();
        BackendParams p;
        std::visit([&](const auto& v) { p.Add(c.column, v); }, c.value);
        BackendResult r = client->Update("User", inDate, p);
        if (c.accepted) {
            EXPECT_EQ(r.statusCode(), 204) << r.ToString();
            continue;
        }
        EXPECT_EQ(r.statusCode(), 400);
        EXPECT_NE(r.GetMessage().find(std::string("column ") + c.column), std::string::npos)
            << r.GetMessage();
        EXPECT_EQ(OwnRow(), before);
        // The same value is refused by the insert of a new row and by a ranking score (whose own
        // MaxStage would stand in for a refused one).
        EXPECT_EQ(client->server().InsertRow(client->gamerId() + 1000, "User", p).statusCode(), 400);
        if (std::string(c.column) == "MaxStage") continue;
        EXPECT_EQ(client->server()
                      .UpdateRanking(client->gamerId(), kRankingId, "User", inDate,
                                     BackendParams(p).Add("MaxStage", 2))
                      .statusCode(),
                  400);
    }
}

TEST_F(BackendTest, QueuedAnswersArriveOnlyInThePollInQueueOrder) {
    std::string inDate = SignInWithRow(*client, "alice");
    std::vector<std::string> order;
    for (int i = 1; i <= 5; ++i)
        client->UpdateQueued(
            "User", inDate, BackendParams().Add("Gem", i),
            [&order, i](const BackendResult&) { order.push_back("update" + std::to_string(i)); });
    client->GetNoticesQueued(5, [&](const BackendResult&) { order.push_back("notices"); });
    client->GetLatestVersionAsync([&](const BackendResult& r) {
        order.push_back("version");
        EXPECT_EQ(r.GetJson()["version"], GAME_VERSION);
    });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(client->QueuedCount(), 6u);

    // A call queued from inside a callback waits for the next poll.
    client->GetMyDataQueued("User", {}, 1, [&](const BackendResult& r) {
        order.push_back("read");
        EXPECT_EQ(r.GetJson()["rows"][0]["Gem"]["N"], "5");
        client->GetMyDataQueued("User", {}, 1, [&](const BackendResult&) { order.push_back("second read"); });
    });
    client->Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"version", "update1", "update2", "update3", "update4",
                                               "update5", "notices", "read"}));
    EXPECT_EQ(client->QueuedCount(), 1u);
    client->Poll();
    EXPECT_EQ(order.back(), "second read");
}

TEST_F(BackendTest, BlockingCallsNeitherRunNorWaitForTheQueue) {
    std::string inDate = SignInWithRow(*client, "alice");
    bool answered = false;
    client->UpdateQueued("User", inDate, BackendParams().Add("Gem", 99),
                         [&](const BackendResult&) { answered = true; });
    client->UpdateRankingQueued(kRankingId, "User", inDate, BackendParams().Add("MaxStage", 7), {});

    EXPECT_EQ(OwnRow()["Gem"]["N"], "0");
    EXPECT_EQ(client->GetMyRank(kRankingId).statusCode(), 404);
    EXPECT_EQ(client->CheckNicknameDuplication("Alice").statusCode(), 204);
    EXPECT_FALSE(answered);
    EXPECT_EQ(client->QueuedCount(), 2u);

    client->Poll();
    EXPECT_TRUE(answered);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "99");
    EXPECT_EQ(client->GetMyRank(kRankingId).GetJson()["rows"][0]["score"]["N"], "7");
}

// Storage failures on 30% of the writes: every update still lands, once, in order, and the row ends as the
// last update left it. No failed attempt is ever answered as a success, and none is given up.
TEST_F(BackendTest, ThousandUpdatesWithInjectedFailuresLoseNothing) {
    std::string inDate = SignInWithRow(*client, "alice");
    engine::Log::SetQuiet(true);  // some 400 retry warnings
    std::mt19937 rng(1234);
    // Passing faults, and faults of a file that stays broken until it is mended (read-only, a damaged page).
    const int codes[] = {SQLITE_BUSY,  SQLITE_LOCKED,   SQLITE_FULL,
                         SQLITE_IOERR, SQLITE_READONLY, SQLITE_CORRUPT};
    int injected = 0;
    client->server().SetWriteFaultInjector([&] {
        if (std::uniform_int_distribution<int>(0, 99)(rng) >= 30) return 0;
        ++injected;
        return codes[std::uniform_int_distribution<int>(0, 5)(rng)];
    });

    const int kUpdates = 1000;
    std::vector<int> answered;
    for (int i = 1; i <= kUpdates; ++i) {
        BackendParams p;
        p.Add("SaveCount", i)
            .Add("Gold", i * 1.5)
            .Add("SkillUse", std::to_string(i) + "," + std::to_string(i));
        client->UpdateQueued("User", inDate, p, [&answered, i](const BackendResult& r) {
            EXPECT_EQ(r.statusCode(), 204) << r.ToString();
            answered.push_back(i);
        });
        if (i % 7 == 0) client->Poll();
    }
    Drain();
    client->server().SetWriteFaultInjector({});
    engine::Log::SetQuiet(false);

    EXPECT_GT(injected, 200);
    ASSERT_EQ(answered.size(), size_t(kUpdates));
    for (int i = 0; i < kUpdates; ++i) ASSERT_EQ(answered[i], i + 1);
    json row = OwnRow();
    EXPECT_EQ(row["SaveCount"]["N"], std::to_string(kUpdates));
    EXPECT_EQ(row["Gold"]["N"], "1500");
    EXPECT_EQ(row["SkillUse"]["S"], "1000,1000");
}

// A storage failure at the head is told apart: a damaged or read-only file stays so until it is mended
// (lasting), a busy file or a full disk passes by itself or once space is freed.
TEST_F(BackendTest, AFailingHeadTellsALastingFaultFromAPassingOne) {
    std::string inDate = SignInWithRow(*client, "alice");
    const struct {
        int code;
        bool lasting;
    } cases[] = {{SQLITE_CORRUPT, true}, {SQLITE_NOTADB, true}, {SQLITE_READONLY, true},
                 {SQLITE_FULL, false},   {SQLITE_BUSY, false},  {SQLITE_LOCKED, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(sqlite3_errstr(c.code));
        client->server().SetWriteFaultInjector([&] { return c.code; });
        client->UpdateQueued("User", inDate, BackendParams().Add("Gem", 1), {});
        client->Poll();
        ASSERT_TRUE(client->headFailure().has_value());
        EXPECT_EQ(client->headFailure()->IsLasting(), c.lasting) << client->headFailure()->ToString();
        client->server().SetWriteFaultInjector({});
        Drain();
        EXPECT_FALSE(client->headFailure().has_value());
    }
}

// Progress is at risk only while a save is kept nowhere: the server's disk is full and the device's outbox
// (on the same disk) could not keep it either. It stays in memory, is tried again, and lands in order once
// space is freed.
TEST_F(BackendTest, ASaveKeptNowhereIsAtRiskUntilItIsWritten) {
    BackendOptions options = OptionsFor(dir.File("other.sqlite3"), &now);
    options.outboxPath = dir.File("device.sqlite3");
    BackendClient c(options);
    ASSERT_TRUE(c.Initialize(true).IsSuccess());
    std::string inDate = SignInWithRow(c, "bob");
    bool full = true;
    c.server().SetWriteFaultInjector([&] { return full ? SQLITE_FULL : 0; });
    c.UpdateQueued("User", inDate, BackendParams().Add("Gem", 1), {});
    c.Poll();
    ASSERT_TRUE(c.headFailure().has_value());
    EXPECT_FALSE(c.SavesAtRisk()) << "kept on the device";
    EXPECT_EQ(c.OutboxCount(), 1u);

    c.outbox().SetWriteFaultInjector([&] { return full ? SQLITE_FULL : 0; });
    c.UpdateQueued("User", inDate, BackendParams().Add("Gem", 2), {});
    c.Poll();
    EXPECT_TRUE(c.SavesAtRisk());
    EXPECT_EQ(c.OutboxCount(), 1u);

    full = false;
    for (int i = 0; i < 1000 && c.QueuedCount() > 0; ++i) {
        now += 0.5;
        c.Poll();
    }
    EXPECT_FALSE(c.SavesAtRisk());
    EXPECT_EQ(c.GetMyData("User", {}, 1).GetJson()["rows"][0]["Gem"]["N"], "2");
    EXPECT_EQ(c.OutboxCount(), 0u);
}

TEST_F(BackendTest, AFailingHeadHoldsBackLaterCallsUntilItsRetry) {
    std::string inDate = SignInWithRow(*client, "alice");
    int failuresLeft = 2;
    client->server().SetWriteFaultInjector([&] { return failuresLeft-- > 0 ? SQLITE_BUSY : 0; });
    std::vector<std::string> order;
    client->UpdateQueued("User", inDate, BackendParams().Add("Gem", 1),
                         [&](const BackendResult& r) { order.push_back("first " + r.GetStatusCode()); });
    client->GetMyDataQueued("User", {}, 1, [&](const BackendResult& r) {
        order.push_back("read " + r.GetJson()["rows"][0]["Gem"]["N"].get<std::string>());
    });
    client->Poll();  // fails, waits for its pause
    client->Poll();  // still within the pause: nothing runs
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(client->QueuedCount(), 2u);
    Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"first 204", "read 1"}));
}

TEST_F(BackendTest, RefusedCallsAreAnsweredAsFailuresAndNotRetried) {
    std::string inDate = SignInWithRow(*client, "alice");
    std::vector<int> codes;
    auto record = [&](const BackendResult& r) { codes.push_back(r.statusCode()); };
    client->UpdateQueued("User", inDate, BackendParams().Add("NoSuchColumn", 1), record);
    client->UpdateQueued("User", "no-such-row", BackendParams().Add("Gem", 1), record);
    client->UpdateQueued("User", inDate, BackendParams().Add("Gem", 2), record);
    client->Poll();
    EXPECT_EQ(codes, (std::vector<int>{400, 404, 204}));
    EXPECT_EQ(client->QueuedCount(), 0u);
}

TEST_F(BackendTest, UnknownAndInjectionShapedColumnNamesAreRefused) {
    std::string inDate = SignInWithRow(*client, "alice");
    for (const char* column : {"gold", "GOLD", "owner", "inDate", "Gold\" = 0 --",
                               "Gold = 1; DROP TABLE \"User\"; --", "", "Gem,Gold"}) {
        EXPECT_EQ(client->Update("User", inDate, BackendParams().Add(column, 5)).statusCode(), 400) << column;
        EXPECT_EQ(client->GetMyData("User", BackendParams().Add(column, 5), 1).statusCode(), 400) << column;
        EXPECT_EQ(client->Insert("User", BackendParams().Add(column, 5)).statusCode(), 400) << column;
    }
    json row = OwnRow();
    EXPECT_EQ(row["Gold"]["N"], "0");
    EXPECT_EQ(row["Gem"]["N"], "0");
    // SQL-shaped texts are neither run nor stored (a list column takes numbers only); as a condition they
    // are compared literally.
    std::string sqlText = "1'); DROP TABLE \"User\"; --";
    EXPECT_EQ(client->Update("User", inDate, BackendParams().Add("SkillUse", sqlText)).statusCode(), 400);
    ASSERT_TRUE(client->Update("User", inDate, BackendParams().Add("SkillUse", "3,5")).IsSuccess());
    EXPECT_EQ(OwnRow()["SkillUse"]["S"], "3,5");
    EXPECT_EQ(client->GetMyData("User", BackendParams().Add("SkillUse", "3,5"), 1).GetJson()["rows"].size(),
              1u);
    EXPECT_EQ(client->GetMyData("User", BackendParams().Add("SkillUse", sqlText), 1).GetJson()["rows"].size(),
              0u);
    EXPECT_EQ(
        client->GetMyData("User", BackendParams().Add("SkillUse", "' OR '1'='1"), 1).GetJson()["rows"].size(),
        0u);
}

TEST_F(BackendTest, AnotherAccountsRowIsNeitherReadNorWritten) {
    std::string aliceRow = SignInWithRow(*client, "alice");
    ASSERT_TRUE(
        client->Update("User", aliceRow, BackendParams().Add("Gem", 10).Add("MaxStage", 4)).IsSuccess());

    std::string bobRow = SignInWithRow(*client, "bob");
    ASSERT_NE(aliceRow, bobRow);
    EXPECT_EQ(client->Update("User", aliceRow, BackendParams().Add("Gem", 999)).statusCode(), 403);
    int queuedCode = 0;
    client->UpdateQueued("User", aliceRow, BackendParams().Add("Gem", 999),
                         [&](const BackendResult& r) { queuedCode = r.statusCode(); });
    int rankCode = 0;
    client->UpdateRankingQueued(kRankingId, "User", aliceRow, BackendParams().Add("MaxStage", 99),
                                [&](const BackendResult& r) { rankCode = r.statusCode(); });
    client->Poll();
    EXPECT_EQ(queuedCode, 403);
    EXPECT_EQ(rankCode, 403);
    auto bobRows = client->GetMyData("User", {}, 10).GetJson()["rows"];
    ASSERT_EQ(bobRows.size(), 1u);
    EXPECT_EQ(bobRows[0]["inDate"]["S"], bobRow);
    EXPECT_EQ(bobRows[0]["Gem"]["N"], "0");

    client->AuthorizeFederation(TokenFor("alice"), "platform", "");
    EXPECT_EQ(OwnRow()["Gem"]["N"], "10");
    EXPECT_EQ(client->GetRankList(kRankingId, 100).GetJson()["totalCount"], 0);
}

TEST_F(BackendTest, TheSchemaHoldsOneRowPerAccount) {
    SignInWithRow(*client, "alice");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("backend.sqlite3").c_str(), &db), SQLITE_OK);
    int rc =
        sqlite3_exec(db, "INSERT INTO \"User\" (inDate, owner) SELECT 'second', owner FROM \"User\" LIMIT 1",
                     nullptr, nullptr, nullptr);
    EXPECT_EQ(rc & 0xff, SQLITE_CONSTRAINT);
    sqlite3_close(db);
}

TEST_F(BackendTest, NoticesAreTheLatestFiveNewestFirst) {
    for (int i = 1; i <= 7; ++i)
        ASSERT_TRUE(client->server()
                        .PostNotice("title " + std::to_string(i), "body " + std::to_string(i))
                        .IsSuccess());
    json notices;
    client->GetNoticesQueued(5, [&](const BackendResult& r) { notices = r.GetJson(); });
    client->Poll();
    ASSERT_EQ(notices["rows"].size(), 5u);
    EXPECT_EQ(notices["rows"][0]["title"]["S"], "title 7");
    EXPECT_EQ(notices["rows"][0]["content"]["S"], "body 7");
    EXPECT_TRUE(notices["rows"][0]["postingDate"]["S"].is_string());
    EXPECT_EQ(notices["rows"][4]["title"]["S"], "title 3");
    EXPECT_EQ(client->server().PostNotice("", "no title").statusCode(), 400);
}

TEST_F(BackendTest, LatestVersionIsAskedAsynchronouslyAndSetByTheAdmin) {
    ASSERT_TRUE(client->server().SetLatestVersion("1.2.0").IsSuccess());
    std::string version;
    client->GetLatestVersionAsync([&](const BackendResult& r) { version = r.GetJson()["version"]; });
    EXPECT_EQ(version, "");
    client->Poll();
    EXPECT_EQ(version, "1.2.0");
    for (const char* bad : {"1", "1.", ".1", "1..2", "1.2.3.4.5", "v1.2", "1.2-beta", ""})
        EXPECT_EQ(client->server().SetLatestVersion(bad).statusCode(), 400) << bad;
}

TEST_F(BackendTest, RankingOrdersByScoreThenByWhoReachedItFirst) {
    struct Player {
        const char* subject;
        const char* nickname;
        int stage;
    };
    const Player players[] = {{"p1", "Ann", 5}, {"p2", "Ben", 9}, {"p3", "Cid", 5}, {"p4", "Dee", 2}};
    for (const Player& p : players) {
        std::string row = SignInWithRow(*client, p.subject);
        client->CreateNicknameQueued(p.nickname, {});
        client->UpdateRankingQueued(kRankingId, "User", row, BackendParams().Add("MaxStage", p.stage), {});
        client->Poll();
    }
    json list = client->GetRankList(kRankingId, 100).GetJson();
    EXPECT_EQ(list["totalCount"], 4);
    std::vector<std::string> names;
    for (const auto& r : list["rows"]) names.push_back(r["nickname"]["S"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Ben", "Ann", "Cid", "Dee"}));
    EXPECT_EQ(list["rows"][0]["rank"]["N"], "1");
    EXPECT_EQ(list["rows"][0]["score"]["N"], "9");
    EXPECT_EQ(client->GetRankList(kRankingId, 2).GetJson()["rows"].size(), 2u);

    // Signed in as the last player: rank 4 of 4, and the score also reached the row.
    json mine = client->GetMyRank(kRankingId).GetJson();
    EXPECT_EQ(mine["rows"][0]["rank"]["N"], "4");
    EXPECT_EQ(mine["totalCount"], 4);
    EXPECT_EQ(OwnRow()["MaxStage"]["N"], "2");
    EXPECT_EQ(client->GetRankList("00000000-0000-0000-0000-000000000000", 10).statusCode(), 404);
}

TEST_F(BackendTest, NicknamesAreUniqueAndCheckedWhenCreated) {
    SignInWithRow(*client, "alice");
    EXPECT_EQ(client->CheckNicknameDuplication("Hero").statusCode(), 204);
    int code = 0;
    client->CreateNicknameQueued("Hero", [&](const BackendResult& r) { code = r.statusCode(); });
    client->Poll();
    EXPECT_EQ(code, 204);
    EXPECT_EQ(client->CheckNicknameDuplication("Hero").statusCode(), 409);

    // Two players who both passed the check: only the first creation wins.
    SignInWithRow(*client, "bob");
    EXPECT_EQ(client->CheckNicknameDuplication("Twin").statusCode(), 204);
    client->CreateNicknameQueued("Hero", [&](const BackendResult& r) { code = r.statusCode(); });
    client->Poll();
    EXPECT_EQ(code, 409);
    client->CreateNicknameQueued("hERO", [&](const BackendResult& r) { code = r.statusCode(); });
    client->Poll();
    EXPECT_EQ(code, 409);
    // An account may take its own name again in other capitals.
    client->AuthorizeFederation(TokenFor("alice"), "platform", "");
    client->CreateNicknameQueued("HERO", [&](const BackendResult& r) { code = r.statusCode(); });
    client->Poll();
    EXPECT_EQ(code, 204);
    SignInWithRow(*client, "bob");

    struct Case {
        std::string name;
        int status;
    };
    const Case cases[] = {
        {"", 400},
        {std::string(16, 'a'), 204},
        {std::string(17, 'a'), 400},
        {"Az09", 204},
        {std::string(16 * 3 / 3, 'x'), 409},  // taken below
        {std::string(16, 'X'), 409},          // the same name in other capitals
        {"hero", 409},
        {"HERO", 409},
        {"Guest", 400},  // the name of a player without one, in any capitals
        {"guest", 400},
        {"GUEST", 400},
        {"Guest1", 204},
        // Only A-Z, a-z and 0-9, as the game's own check: a space, an underscore, Korean letters...
        {"He ro", 400},
        {"He_ro", 400},
        {"\xEC\x95\x88\xEB\x85\x95", 400},  // two Korean syllables
        {"Robert'); --", 400},
        {"x\" OR \"1\"=\"1", 400},
        {"%", 400},
        {"tab\there", 400},
        {"new\nline", 400},
        {std::string("nul\0byte", 8), 400},
        {"del\x7f", 400},
        {"\xC2\x85next", 400},  // C1 control
        {"\xFF\xFE", 400},      // not UTF-8
        {"\xC0\xAF", 400},      // overlong
        {"\xED\xA0\x80", 400},  // an encoded surrogate
        // Names that show nothing, or look like another name.
        {" ", 400},
        {std::string(16, ' '), 400},
        {"\xE3\x80\x80", 400},  // an ideographic space alone
        {" Hero", 400},
        {"Hero ", 400},
        {"\xE3\x85\xA4", 400},  // U+3164 Hangul filler
        {"Hero\xE3\x85\xA4", 400},
        {"\xE2\xA0\x80", 400},        // U+2800 blank Braille pattern
        {"\xD0\x9D\xD0\xB5ro", 400},  // Cyrillic En and ie: "Hero" to the eye
        {"\xCE\x97"
         "ero",
         400},                                                      // Greek Eta
        {"\xEF\xBC\xA8\xEF\xBD\x85\xEF\xBD\x92\xEF\xBD\x8F", 400},  // full-width "Hero"
        {"\xE2\x80\x8B", 400},                                      // U+200B zero-width space
        {"He\xE2\x80\x8Bro", 400},
        {"\xE2\x80\xAEoreH", 400},  // U+202E right-to-left override
        {"\xEF\xBB\xBFHero", 400},  // U+FEFF byte-order mark
        {"Hero\xE2\x81\xA0", 400},  // U+2060 word joiner
    };
    ASSERT_TRUE(client->server().CreateNickname(client->gamerId(), std::string(16, 'x')).IsSuccess());
    for (const Case& c : cases) {
        BackendResult r = client->CheckNicknameDuplication(c.name);
        EXPECT_EQ(r.statusCode(), c.status) << c.name;
        if (c.status == 400) {
            client->CreateNicknameQueued(c.name, [&](const BackendResult& res) { code = res.statusCode(); });
            client->Poll();
            EXPECT_EQ(code, 400) << c.name;
        }
    }
}

// Sets a nickname the way an account made before the character rule holds it.
void KeepOldNickname(const std::string& dbPath, int64_t gamerId, const std::string& name) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE accounts SET nickname = ? WHERE gamer_id = ?", -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, gamerId);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Spellings that compose to one name are all refused as new names by the character rule, whatever their
// length in bytes, and a name kept from before the rule ("Café", in normal form C) still blocks its other
// spellings and shows in the ranking as kept.
TEST_F(BackendTest, NamesOutsideTheRuleAreRefusedInEverySpelling) {
    const std::string composed = "Caf\xC3\xA9", decomposed = "Cafe\xCC\x81";
    const std::string jamo = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB";
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "e\xCC\x81";
    for (const std::string& name : {composed, decomposed, jamo, sixteen, std::string(50u << 20, 'a')}) {
        EXPECT_EQ(client->CheckNicknameDuplication(name).statusCode(), 400) << name.substr(0, 40);
        EXPECT_EQ(client->server().CreateNickname(client->gamerId(), name).statusCode(), 400);
    }
    std::string aliceRow = SignInWithRow(*client, "alice");
    KeepOldNickname(dir.File("backend.sqlite3"), client->gamerId(), composed);
    ASSERT_TRUE(client->server()
                    .UpdateRanking(client->gamerId(), kRankingId, "User", aliceRow,
                                   BackendParams().Add("MaxStage", 3))
                    .IsSuccess());
    EXPECT_EQ(client->GetRankList(kRankingId, 10).GetJson()["rows"][0]["nickname"]["S"], composed);
}

// The row's NickName carries the account's nickname and changes only through the nickname call.
TEST_F(BackendTest, TheRowsNicknameTakesOnlyTheAccountsNickname) {
    std::string row = SignInWithRow(*client, "alice");
    auto nick = [&](const std::string& v) {
        return client->Update("User", row, BackendParams().Add("NickName", v));
    };
    EXPECT_EQ(nick("").statusCode(), 204);  // a new row saves its empty nickname
    BackendResult refused = nick("Hero");
    EXPECT_EQ(refused.statusCode(), 400);
    EXPECT_NE(refused.GetMessage().find("NickName"), std::string::npos) << refused.GetMessage();
    EXPECT_EQ(nick(" ").statusCode(), 400);
    EXPECT_EQ(OwnRow()["NickName"]["S"], "");

    ASSERT_EQ(client->server().CreateNickname(client->gamerId(), "Hero").statusCode(), 204);
    EXPECT_EQ(nick("Other").statusCode(), 400);
    EXPECT_EQ(nick("").statusCode(), 400);
    EXPECT_EQ(nick("Hero").statusCode(), 204);
    EXPECT_EQ(OwnRow()["NickName"]["S"], "Hero");
    // A refused nickname refuses the whole save: nothing else of it is written.
    EXPECT_EQ(
        client->Update("User", row, BackendParams().Add("Gem", 7).Add("NickName", "Other")).statusCode(),
        400);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "0");

    // A name kept from before the character rule still saves with the row, in either spelling, and the row
    // keeps the account's spelling.
    KeepOldNickname(dir.File("backend.sqlite3"), client->gamerId(), "Caf\xC3\xA9");
    EXPECT_EQ(nick("Cafe\xCC\x81").statusCode(), 204);
    EXPECT_EQ(OwnRow()["NickName"]["S"], "Caf\xC3\xA9");
    // A refused nickname refuses the whole save: nothing else of it is written.
    EXPECT_EQ(
        client->Update("User", row, BackendParams().Add("Gem", 7).Add("NickName", "Other")).statusCode(),
        400);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "0");
}

// Names shaped like SQL are refused by the character rule before any statement sees them; a name the
// rule allows matches only itself (no pattern matching in the comparison).
TEST_F(BackendTest, InjectionShapedNicknamesAreRefusedAndMatchNothing) {
    const std::string names[] = {"Robert'); --", "x\" OR \"1\"=\"1", "'; DELETE --", "%_\\*", "%"};
    std::string row = SignInWithRow(*client, "alice");
    for (const std::string& name : names) {
        int code = 0;
        client->CreateNicknameQueued(name, [&](const BackendResult& r) { code = r.statusCode(); });
        client->Poll();
        EXPECT_EQ(code, 400) << name;
        EXPECT_EQ(client->CheckNicknameDuplication(name).statusCode(), 400) << name;
    }
    ASSERT_EQ(client->server().CreateNickname(client->gamerId(), "Ab1").statusCode(), 204);
    EXPECT_EQ(client->CheckNicknameDuplication("Ab").statusCode(), 204);
    EXPECT_EQ(client->CheckNicknameDuplication("Ab12").statusCode(), 204);
    EXPECT_EQ(client->CheckNicknameDuplication("aB1").statusCode(), 409);
}

// The server's receipt check of store purchases: the receipt is kept with the goods in one transaction,
// a second grant of it is refused whole, and a write that fails or is refused keeps no receipt.
TEST_F(BackendTest, APurchaseReceiptIsKeptWithItsGoodsAndRefusedASecondTime) {
    std::string row = SignInWithRow(*client, "alice");
    auto granted = [&](const std::string& tx) {
        BackendResult r = client->CheckPurchaseGranted(tx);
        EXPECT_TRUE(r.IsSuccess()) << r.ToString();
        return r.GetJson().value("granted", true);
    };
    auto grant = [&](BackendParams p, const std::string& tx) {
        return client->Update("User", row, p.SetReceipt(tx));
    };
    EXPECT_FALSE(granted("tx-1"));
    EXPECT_EQ(grant(BackendParams().Add("Gem", 100), "tx-1").statusCode(), 204);
    EXPECT_TRUE(granted("tx-1"));
    EXPECT_EQ(OwnRow()["Gem"]["N"], "100");
    BackendResult twice = grant(BackendParams().Add("Gem", 200).Add("Gold", 5.0), "tx-1");
    EXPECT_EQ(twice.statusCode(), 409);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "100");
    EXPECT_EQ(OwnRow()["Gold"]["N"], "0");

    engine::Log::SetQuiet(true);
    client->server().SetWriteFaultInjector([] { return SQLITE_FULL; });
    EXPECT_EQ(grant(BackendParams().Add("Gem", 300), "tx-2").statusCode(), 503);
    client->server().SetWriteFaultInjector({});
    engine::Log::SetQuiet(false);
    EXPECT_FALSE(granted("tx-2"));
    EXPECT_EQ(grant(BackendParams().Add("Gem", 300).Add("NickName", "Other"), "tx-3").statusCode(), 400);
    EXPECT_FALSE(granted("tx-3"));
    EXPECT_EQ(OwnRow()["Gem"]["N"], "100");

    // A receipt is a transaction id text of sane length.
    EXPECT_EQ(grant(BackendParams().Add("Gem", 1), "").statusCode(), 400);
    EXPECT_EQ(grant(BackendParams().Add("Gem", 1), std::string(65, 'x')).statusCode(), 400);
    EXPECT_EQ(client->Update("User", row, BackendParams().Add("Gem", 1).Add(BackendParams::kReceipt, 7))
                  .statusCode(),
              400);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "100");
}

TEST_F(BackendTest, CallsBeforeSignInOrInitialisationAreRefused) {
    EXPECT_EQ(client->Insert("User", {}).statusCode(), 401);
    EXPECT_EQ(client->GetMyRank(kRankingId).statusCode(), 401);
    int code = 0;
    client->CreateNicknameQueued("Hero", [&](const BackendResult& r) { code = r.statusCode(); });
    client->Poll();
    EXPECT_EQ(code, 401);

    BackendClient closed(OptionsFor(dir.File("other.sqlite3"), &now));
    EXPECT_EQ(closed.GetNotices(5).statusCode(), 503);
    EXPECT_FALSE(closed.Initialize(false).IsSuccess());
    closed.GetLatestVersionAsync([&](const BackendResult& r) { code = r.statusCode(); });
    closed.Poll();
    EXPECT_EQ(code, 503);
}

TEST_F(BackendTest, ShutdownDrainsPendingWrites) {
    std::string inDate = SignInWithRow(*client, "alice");
    int failuresLeft = 3;
    client->server().SetWriteFaultInjector([&] { return failuresLeft-- > 0 ? SQLITE_IOERR : 0; });
    for (int i = 1; i <= 20; ++i) client->UpdateQueued("User", inDate, BackendParams().Add("Gem", i), {});
    client->Shutdown();
    client->server().SetWriteFaultInjector({});

    BackendClient reopened(OptionsFor(dir.File("backend.sqlite3"), &now));
    ASSERT_TRUE(reopened.Initialize(true).IsSuccess());
    reopened.AuthorizeFederation(TokenFor("alice"), "platform", "");
    EXPECT_EQ(reopened.GetMyData("User", {}, 1).GetJson()["rows"][0]["Gem"]["N"], "20");
}

// The client of one run of the game: the server's database and the device database with the outbox.
class OutboxTest : public ::testing::Test {
protected:
    void SetUp() override { engine::DeviceStore::ResetInMemory(); }
    std::unique_ptr<BackendClient> Run(double drainSeconds = 0.3) {
        BackendOptions o = OptionsFor(dir.File("backend.sqlite3"), &now);
        o.outboxPath = dir.File("device.sqlite3");
        o.shutdownDrainSeconds = drainSeconds;
        auto c = std::make_unique<BackendClient>(o);
        EXPECT_TRUE(c->Initialize(true).IsSuccess());
        return c;
    }
    void Drain(BackendClient& c) {
        for (int i = 0; i < 10000 && (c.QueuedCount() > 0 || c.HeldAnswerCount() > 0); ++i) {
            c.Poll();
            now += 0.5;
        }
    }
    // Another program holding the server's file: every write of the game waits, then answers "busy".
    struct Lock {
        sqlite3* db = nullptr;
        explicit Lock(const std::string& path) {
            sqlite3_open(path.c_str(), &db);
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        ~Lock() {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
    };

    TempDir dir;
    double now = 1000;
};

// The game quits while the server's file is locked: the drain gives up, the saves stay on the device, and
// the next start sends them in order before the row is read.
TEST_F(OutboxTest, SavesCutOffAtQuitAreSentAtTheNextStartBeforeTheRowIsRead) {
    std::string inDate;
    {
        auto first = Run();
        inDate = SignInWithRow(*first, "alice");
        engine::Log::SetQuiet(true);
        Lock lock(dir.File("backend.sqlite3"));
        for (int i = 1; i <= 50; ++i)
            first->UpdateQueued("User", inDate, BackendParams().Add("SaveCount", i).Add("Gem", i * 10), {},
                                " gem");
        first->Poll();
        first->Shutdown();
        engine::Log::SetQuiet(false);
        EXPECT_TRUE(engine::Log::Contains("50 saves could not be written"));
    }
    auto next = Run();
    EXPECT_EQ(next->OutboxCount(), 50u);
    std::vector<std::string> order;
    next->SetResendHandler([&](const std::string& note, const BackendResult& r) {
        order.push_back(note + " " + r.GetStatusCode());
    });
    ASSERT_TRUE(next->AuthorizeFederation(TokenFor("alice"), "platform", "").IsSuccess());
    std::string gemAtRead;
    next->GetMyDataQueued("User", {}, 1, [&](const BackendResult& r) {
        gemAtRead = r.GetJson()["rows"][0]["Gem"]["N"];
        order.push_back("read");
    });
    Drain(*next);
    ASSERT_EQ(order.size(), 51u);
    EXPECT_EQ(order.front(), " gem 204");
    EXPECT_EQ(order.back(), "read");
    EXPECT_EQ(gemAtRead, "500");
    EXPECT_EQ(next->OutboxCount(), 0u);

    // A second sign-in in the same run sends nothing twice.
    ASSERT_TRUE(next->AuthorizeFederation(TokenFor("alice"), "platform", "").IsSuccess());
    EXPECT_EQ(next->QueuedCount(), 0u);
}

// A queued sign-in sends the kept saves right after itself, ahead of calls queued before its answer.
TEST_F(OutboxTest, AQueuedSignInSendsTheKeptSavesFirst) {
    {
        auto first = Run();
        std::string inDate = SignInWithRow(*first, "alice");
        Lock lock(dir.File("backend.sqlite3"));
        engine::Log::SetQuiet(true);
        first->UpdateQueued("User", inDate, BackendParams().Add("Gold", 1.5), {}, " gold");
        first->Shutdown();
        engine::Log::SetQuiet(false);
    }
    auto next = Run();
    std::vector<std::string> order;
    next->SetResendHandler(
        [&](const std::string&, const BackendResult& r) { order.push_back("kept " + r.GetStatusCode()); });
    next->AuthorizeFederationQueued(TokenFor("alice"), "platform", "",
                                    [&](const BackendResult&) { order.push_back("signed in"); });
    next->GetMyDataQueued("User", {}, 1, [&](const BackendResult& r) {
        order.push_back("read " + r.GetJson()["rows"][0]["Gold"]["N"].get<std::string>());
    });
    Drain(*next);
    EXPECT_EQ(order, (std::vector<std::string>{"signed in", "kept 204", "read 1.5"}));
}

// Refusals can never go through: they leave the outbox at once and are answered as failures. Saves of
// another account wait for that account's sign-in.
TEST_F(OutboxTest, RefusedSavesLeaveTheOutboxAndOtherAccountsWait) {
    {
        auto first = Run();
        std::string alice = SignInWithRow(*first, "alice");
        std::vector<int> codes;
        first->UpdateQueued("User", alice, BackendParams().Add("NoSuchColumn", 1),
                            [&](const BackendResult& r) { codes.push_back(r.statusCode()); });
        first->UpdateQueued("User", "no-such-row", BackendParams().Add("Gem", 1),
                            [&](const BackendResult& r) { codes.push_back(r.statusCode()); });
        Drain(*first);
        EXPECT_EQ(codes, (std::vector<int>{400, 404}));
        EXPECT_EQ(first->OutboxCount(), 0u);

        std::string bob = SignInWithRow(*first, "bob");
        Lock lock(dir.File("backend.sqlite3"));
        engine::Log::SetQuiet(true);
        first->UpdateQueued("User", bob, BackendParams().Add("Gem", 7), {});
        first->Shutdown();
        engine::Log::SetQuiet(false);
    }
    auto next = Run();
    ASSERT_TRUE(next->AuthorizeFederation(TokenFor("alice"), "platform", "").IsSuccess());
    EXPECT_EQ(next->QueuedCount(), 0u) << "bob's save is not alice's";
    EXPECT_EQ(next->OutboxCount(), 1u);
    ASSERT_TRUE(next->AuthorizeFederation(TokenFor("bob"), "platform", "").IsSuccess());
    Drain(*next);
    EXPECT_EQ(next->OutboxCount(), 0u);
    EXPECT_EQ(next->GetMyData("User", {}, 1).GetJson()["rows"][0]["Gem"]["N"], "7");
}

TEST(BackendOutboxCodec, EveryValueReadsBackExactly) {
    BackendParams p;
    p.Add("Gold", 0.1)
        .Add("Big", 1e308)
        .Add("Tiny", 5e-324)
        .Add("Inf", std::numeric_limits<double>::infinity());
    p.Add("Neg", -std::numeric_limits<double>::infinity()).Add("Min", std::numeric_limits<int64_t>::min());
    p.Add("Text", "a \"quoted\",\n\xEC\x95\x88").Add("Bytes", std::string("\xff\x00\x80", 3)).Add("", "");
    BackendParams back;
    ASSERT_TRUE(BackendOutbox::Decode(BackendOutbox::Encode(p), back));
    ASSERT_EQ(back.size(), p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(back.entries()[i].column, p.entries()[i].column);
        EXPECT_EQ(back.entries()[i].value, p.entries()[i].value) << p.entries()[i].column;
    }
    for (const char* bad : {"", "{}", "[1]", "[{\"c\": \"Gem\"}]", "[{\"c\": \"Gem\", \"d\": \"1x\"}]",
                            "[{\"cx\": \"f\", \"i\": 1}]"})
        EXPECT_FALSE(BackendOutbox::Decode(bad, back)) << bad;
}

}  // namespace

// An answered save leaves the outbox with the next save's entry, in one commit. A kill in between leaves
// the files with that answered save still kept: the next start sends it again, and it writes the values
// the row already holds. Nothing is refused, nothing lost, and a clean close forgets it for good.
TEST_F(OutboxTest, AKillBetweenAnAnswerAndTheNextSaveResendsOnlyWhatTheServerHas) {
    TempDir killed;
    {
        auto first = Run();
        const std::string inDate = SignInWithRow(*first, "alice");
        first->UpdateQueued("User", inDate, BackendParams().Add("SaveCount", 1).Add("Gem", 5), {}, " gem");
        Drain(*first);
        EXPECT_EQ(first->OutboxCount(), 0u) << "answered";
        // The files as a kill now would leave them (the connections still open, the log not yet folded in).
        for (const char* name :
             {"backend.sqlite3", "backend.sqlite3-wal", "device.sqlite3", "device.sqlite3-wal"})
            if (std::filesystem::exists(dir.File(name)))
                std::filesystem::copy_file(dir.File(name), killed.File(name));
        first->UpdateQueued("User", inDate, BackendParams().Add("SaveCount", 2).Add("Gem", 6), {}, " gem");
        Drain(*first);
        first->Shutdown();
    }
    {
        // After the clean close nothing is kept.
        auto next = Run();
        EXPECT_EQ(next->OutboxCount(), 0u);
    }
    BackendOptions o = OptionsFor(killed.File("backend.sqlite3"), &now);
    o.outboxPath = killed.File("device.sqlite3");
    BackendClient again(o);
    ASSERT_TRUE(again.Initialize(true).IsSuccess());
    EXPECT_EQ(again.OutboxCount(), 1u);
    std::vector<std::string> resent;
    again.SetResendHandler([&](const std::string& note, const BackendResult& r) {
        resent.push_back(note + " " + r.GetStatusCode());
    });
    ASSERT_TRUE(again.AuthorizeFederation(TokenFor("alice"), "platform", "").IsSuccess());
    Drain(again);
    EXPECT_EQ(resent, (std::vector<std::string>{" gem 204"}));
    EXPECT_EQ(again.GetMyData("User", {}, 1).GetJson()["rows"][0]["Gem"]["N"], "5");
    EXPECT_EQ(again.OutboxCount(), 0u);
}
