/*
 * Checks how a player record travels between its form in memory and a server row. Loading takes
 * two steps: ReadServerRow fills a UserDataTable, then CopyFromRaw turns that into a UserData,
 * splitting list texts and padding short lists. Saving goes through UpdateServerData, which sends
 * the named fields and the raised save count. The first tests load hand-built rows; those on the
 * fixture write through a backend over a temporary database, then look at the stored row, the log
 * and the analytics events. The fixture has to log in and insert a row before the record can be
 * given its server.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <set>

#include "core/AnalyticsManager.h"
#include "core/RecordListCodec.h"
#include "core/UserData.h"
#include "core/UserDataFields.h"
#include "core/UserDataTable.h"
#include "engine/util/Log.h"
#include "platform/Analytics.h"
#include "platform/BackendClient.h"
#include "platform/BackendServer.h"
#include "platform/Sha256.h"
#include "tests/TempDir.h"

namespace {

// The five counts differ, so a list sized from the wrong table shows up as a wrong length:
// awakening_Level must come back with 3 entries and tip_BookList with 2.
UserData::TableSizes Sizes() {
    UserData::TableSizes s;
    s.stages = 6;
    s.artifacts = 5;
    s.skills = 4;
    s.awakenings = 3;
    s.tips = 2;
    return s;
}

// Builds a row in the server's typed form, where a column holds an object keyed by its type: "S"
// for text, "N" for a number written as text. Columns left out are absent from the row, not null.
nlohmann::json Row(std::initializer_list<std::pair<const char*, nlohmann::json>> columns) {
    nlohmann::json row = nlohmann::json::object();
    row["inDate"] = {{"S", "row-1"}};
    for (const auto& [name, value] : columns) row[name] = value;
    return row;
}

// Takes a row through both loading steps. The checks are EXPECT because ASSERT can't be used in a
// function that returns a value; after a failure the caller still gets a record, with the cause
// already reported.
std::unique_ptr<UserData> Loaded(const nlohmann::json& row) {
    UserDataTable raw;
    std::string inDate, error;
    EXPECT_TRUE(raw.ReadServerRow(row, inDate, error)) << error;
    auto u = std::make_unique<UserData>();
    // The time passed here becomes actionPointLastTime when the row has no such column; a stored
    // time wins over it.
    EXPECT_TRUE(u->CopyFromRaw(raw, Sizes(), "01/02/2024 PM 03:04:05", error)) << error;
    return u;
}

}  // namespace

TEST(UserData, ANewRowGetsTheDefaultsOfEveryList) {
    auto owned = Loaded(Row({{"UserLevel", {{"N", "1"}}}, {"CharacterLevel", {{"N", "1"}}}}));
    UserData& u = *owned;
    EXPECT_EQ(u.userLevel, 1);
    // Six entries, one per stage in Sizes(). The 9 reward steps, 4 used artifacts and 4 invest
    // times further down match no such table count: their lengths are fixed by the record.
    EXPECT_EQ(u.missionClear, std::vector<int>(6, 0));
    EXPECT_EQ(u.stageArtifactGet, std::vector<int>(6, 0));
    EXPECT_EQ(u.achievementRewardStep, std::vector<int>(9, -1));
    EXPECT_EQ(u.artifact_Use, std::vector<int>(4, -1));
    EXPECT_EQ(u.artifact_BookList, std::vector<int>(5, -1));
    EXPECT_EQ(u.skill_Level, std::vector<int>(4, -1));
    EXPECT_EQ(u.skill_BookList, std::vector<int>(4, -1));
    EXPECT_EQ(u.awakening_Level, std::vector<int>(3, 0));
    EXPECT_EQ(u.tip_BookList, std::vector<int>(2, -1));
    EXPECT_TRUE(u.artifact_Inventory.empty());
    EXPECT_TRUE(u.skill_Use.empty());
    EXPECT_EQ(u.investLastTime, std::vector<std::string>(4));
    EXPECT_EQ(u.actionPointLastTime, "01/02/2024 PM 03:04:05");
    // The first tutorial starts at 0 and the other nine at -1, so this list can't be filled with a
    // single default value.
    EXPECT_EQ(RecordListCodec::JoinInts(u.tutorialStatus), "0,-1,-1,-1,-1,-1,-1,-1,-1,-1");
}

TEST(UserData, StoredListsReadBackAndShortOnesArePadded) {
    auto owned = Loaded(Row({{"SkillUse", {{"S", "3,5"}}},
                             {"ArtifactInventory", {{"S", "5,7,7"}}},
                             {"MissionClear", {{"S", "111,10"}}},
                             {"SkillLevel", {{"S", "2,0,-1,1,4,4"}}},
                             {"TutorialStatus", {{"S", "1,1,0"}}},
                             {"InvestLastTime", {{"S", ",01/02/2024 AM 11:00:00,,"}}},
                             {"ActionPointLastTime", {{"S", "05/06/2023 AM 12:00:00"}}},
                             {"NickName", {{"S", "Fox, the brave"}}}}));
    UserData& u = *owned;
    // Lists without a fixed length come back exactly as stored, with repeats kept and no padding.
    EXPECT_EQ(u.skill_Use, (std::vector<int>{3, 5}));
    EXPECT_EQ(u.artifact_Inventory, (std::vector<int>{5, 7, 7}));
    // Shorter than the table: padded with the list's default; longer: kept whole.
    EXPECT_EQ(u.missionClear, (std::vector<int>{111, 10, 0, 0, 0, 0}));
    // Sizes() has 4 skills, yet all six stored levels stay; cutting the list to the table would
    // lose player data.
    EXPECT_EQ(u.skill_Level, (std::vector<int>{2, 0, -1, 1, 4, 4}));
    EXPECT_EQ(u.tutorialStatus, (std::vector<int>{1, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
    // Three commas separate four texts, so the empty places before and after the time keep their
    // positions.
    EXPECT_EQ(u.investLastTime, (std::vector<std::string>{"", "01/02/2024 AM 11:00:00", "", ""}));
    EXPECT_EQ(u.actionPointLastTime, "05/06/2023 AM 12:00:00");
    // A plain text column isn't split, so its comma survives.
    EXPECT_EQ(u.nickName, "Fox, the brave");
}

TEST(UserData, NumbersParseTheSameInAnyLocaleAndBadOnesStopTheCopy) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the pointer
    // refers to.
    std::string saved = old ? old : "C";
    // A locale with a decimal comma, when the system has one; the parse must not care either way.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    auto owned = Loaded(Row({{"Gold", {{"N", "1.5E+10"}}}, {"Gem", {{"N", "42"}}}}));
    UserData& u = *owned;
    EXPECT_DOUBLE_EQ(u.gold, 1.5e10);
    EXPECT_EQ(u.gem, 42);
    // Too large for 32 bits and with a fraction: a parser that follows a comma locale would stop
    // at the point and give 12345678901.
    auto ownedBig = Loaded(Row({{"Gold", {{"N", "12345678901.25"}}}}));
    UserData& big = *ownedBig;
    EXPECT_DOUBLE_EQ(big.gold, 12345678901.25);
    // The locale belongs to the whole process, so it is put back before anything below can leave
    // the test early.
    std::setlocale(LC_ALL, saved.c_str());

    UserDataTable raw;
    std::string inDate, error;
    // The whole text must be a number. Reading the leading 4 and dropping the x would load a wrong
    // gem count unnoticed.
    EXPECT_FALSE(raw.ReadServerRow(Row({{"Gem", {{"N", "4x"}}}}), inDate, error));
    EXPECT_NE(error.find("Gem"), std::string::npos);
    EXPECT_FALSE(raw.ReadServerRow(Row({{"Gold", {{"N", "1,5"}}}}), inDate, error));

    // A list piece that is no number leaves the record as it was.
    UserDataTable bad;
    // This step accepts "1,,2" because a list is still plain text here; the pieces are parsed in
    // CopyFromRaw.
    ASSERT_TRUE(
        bad.ReadServerRow(Row({{"Gem", {{"N", "9"}}}, {"ArtifactUse", {{"S", "1,,2"}}}}), inDate, error));
    UserData u2;
    u2.gem = 3;
    EXPECT_FALSE(u2.CopyFromRaw(bad, Sizes(), "", error));
    // The row holds 9 gems, but the record keeps its 3: a failed copy must not leave some fields
    // new and others old.
    EXPECT_EQ(u2.gem, 3);
    EXPECT_NE(error.find("ArtifactUse"), std::string::npos);
}

TEST(RecordListCodec, EncodingsRoundTrip) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 doesn't fit an int literal
    // before the minus applies. The empty list is included because it must not come back as a list
    // of one value.
    for (const std::vector<int>& v :
         {std::vector<int>{}, {-1, 0, 1}, {5, 7, 7}, {2147483647, -2147483647 - 1}})
        EXPECT_EQ(*RecordListCodec::SplitInts(RecordListCodec::JoinInts(v)), v);
    EXPECT_EQ(RecordListCodec::JoinInts({-1, 0, 1}), "-1,0,1");
    EXPECT_EQ(RecordListCodec::JoinTexts(std::vector<std::string>(4)), ",,,");
    EXPECT_EQ(RecordListCodec::SplitTexts(",,,"), std::vector<std::string>(4));
    // Spaces, an empty last piece, a doubled sign and a value beyond int are refused, not trimmed
    // or clamped.
    for (const char* bad : {"1, 2", "1,", "x", "+-1", "99999999999", " 1"})
        EXPECT_FALSE(RecordListCodec::SplitInts(bad).has_value()) << bad;
}

// Saves go to the backend stand-in over a temporary database; reports to an analytics table beside it.
class UserDataSave : public ::testing::Test {
protected:
    // The order matters: the insert needs a logged-in account, and SetServer needs the key that
    // the insert returns.
    void SetUp() override {
        platform::BackendOptions o;
        o.databasePath = (dir.path() / "backend.sqlite3").string();
        o.rankingId = "5f0b7c2e-8d41-4a96-b3e7-1c2d9a6f4e80";
        backend = std::make_unique<platform::BackendClient>(o);
        ASSERT_TRUE(backend->Initialize(true).IsSuccess());
        std::string token = "player." + platform::Sha256::Hex("secret of player").substr(0, 32);
        ASSERT_TRUE(backend->AuthorizeFederation(token, "platform", "test").IsSuccess());
        inDate = backend->Insert("User", {}).GetJson()["inDate"].get<std::string>();
        ASSERT_TRUE(analytics.Open((dir.path() / "analytics.sqlite3").string()));
        AnalyticsManager::SetSink(&analytics);
        user.SetServer(backend.get(), inDate);
        // Cleared last, so that the log checks see nothing written during the setup.
        engine::Log::ClearLines();
    }
    void TearDown() override {
        // The sink is static and points at a member of this fixture, so it has to be dropped
        // before the fixture is destroyed.
        AnalyticsManager::SetSink(nullptr);
        backend->Shutdown();
    }
    nlohmann::json StoredRow() { return backend->GetMyData("User", {}, 1).GetJson()["rows"][0]; }
    // Sends the save and polls the backend once, so that a test can check the row, the log and the
    // counters as soon as this returns.
    void Save(const std::vector<std::string>& names) {
        user.UpdateServerData(names);
        backend->Poll();
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the backend
    // and the analytics table whose files lie in it.
    TempDir dir{"coredata"};
    std::unique_ptr<platform::BackendClient> backend;
    platform::Analytics analytics;
    UserData user;
    std::string inDate;
};

TEST_F(UserDataSave, AnEmptySaveSendsOnlyTheSaveCount) {
    user.saveCount = 4;
    platform::BackendParams p = user.BuildServerUpdate({});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.entries()[0].column, "SaveCount");
    // Building the update raises the count by itself, from 4 to 5 here, before anything is sent.
    EXPECT_EQ(user.saveCount, 5);
    // Unknown names, names in other capitals and empty entries add nothing.
    platform::BackendParams q = user.BuildServerUpdate({"Gold", "", "GEM", "nothing"});
    // Names are those of the fields, not the columns: "Gold" is a column, while its field is
    // "gold".
    EXPECT_EQ(q.size(), 1u);
    EXPECT_EQ(user.saveCount, 6);
}

TEST_F(UserDataSave, ColumnsReachTheServerInTheirForms) {
    user.gold = 12345678901.0;  // beyond 32 bits
    user.artifact_Inventory = {5, 7, 7};
    user.skill_Use = {};
    user.investLastTime = std::vector<std::string>(4);
    user.nickName = "Fox";
    // The nickname belongs to the account, so it is registered there first, with the same text
    // that the save carries.
    ASSERT_TRUE(backend->server().CreateNickname(backend->gamerId(), "Fox").IsSuccess());
    user.tutorialStatus = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Save({"gold", "artifact_Inventory", "skill_Use", "investLastTime", "nickName", "tutorialStatus"});
    nlohmann::json row = StoredRow();
    UserDataTable raw;
    std::string id, error;
    ASSERT_TRUE(raw.ReadServerRow(row, id, error)) << error;
    EXPECT_EQ(id, inDate);
    EXPECT_DOUBLE_EQ(raw.Gold, 12345678901.0);
    // SaveCount goes along without being named; a fresh record sends 1.
    EXPECT_EQ(raw.SaveCount, 1);
    EXPECT_EQ(raw.Artifact_Inventory, "5,7,7");
    // An emptied list is written as an empty text, which replaces whatever the column held before.
    EXPECT_EQ(raw.Skill_Use, "");
    EXPECT_EQ(raw.InvestLastTime, ",,,");
    EXPECT_EQ(raw.NickName, "Fox");
    EXPECT_EQ(raw.TutorialStatus, "0,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_TRUE(engine::Log::Contains("/ ********** Server Data Update Complete ***************** /"));
    EXPECT_TRUE(
        engine::Log::Contains(" gold artifact_Inventory skill_Use investLastTime nickName tutorialStatus"));
}

// The widest values the server takes in each column form are values the game reads back.
TEST_F(UserDataSave, TheWidestValuesTheServerTakesLoadIntoTheRecord) {
    std::string inventory;
    // One largest int, then 9999 times the smallest, each 12 characters with its comma: 10 + 9999
    // * 12 = 119998 characters.
    for (int i = 0; i < 10000; ++i) inventory += (i ? ",-2147483648" : "2147483647");
    platform::BackendParams p;
    p.Add("Gem", 2147483647)
        .Add("UserExp", 0)
        .Add("Gold", 9e15)
        .Add("ArtifactInventory", inventory)
        .Add("SkillUse", "-1,0,1")
        .Add("ActionPointLastTime", "12/31/2261 PM 11:59:59")
        .Add("InvestLastTime", ",05/01/2024 AM 11:00:00,,");
    // Sent straight to the backend, past UserData, so the limits tested are the server's own.
    ASSERT_TRUE(backend->Update("User", inDate, p).IsSuccess());
    UserDataTable raw;
    std::string id, error;
    ASSERT_TRUE(raw.ReadServerRow(StoredRow(), id, error)) << error;
    UserData loaded;
    ASSERT_TRUE(loaded.CopyFromRaw(raw, Sizes(), "01/02/2024 PM 03:04:05", error)) << error;
    EXPECT_EQ(loaded.gem, 2147483647);
    EXPECT_EQ(loaded.userExp, 0);
    // 9e15 lies below 2^53, where a double holds whole numbers exactly, so plain equality is
    // right.
    EXPECT_EQ(loaded.gold, 9e15);
    EXPECT_EQ(loaded.artifact_Inventory.size(), 10000u);
    EXPECT_EQ(loaded.skill_Use, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(loaded.investLastTime[1], "05/01/2024 AM 11:00:00");
}

TEST_F(UserDataSave, CounterSavesSendTheirReportsWithTheNewValues) {
    user.userLevel = 7;
    user.gem = 500;
    user.questStep = 12;
    Save({"userLevel", "gem", "questStep"});
    auto events = analytics.Events();
    // Three names were saved, but gem has no report.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ReportUserLevel");
    EXPECT_EQ(events[0].parameters.at("UserLevel"), 7);
    EXPECT_EQ(events[1].name, "ReportQuestStep");
    EXPECT_EQ(events[1].parameters.at("QuestStep"), 12);
    // A gem save alone sends nothing; the counters of a chest purchase send theirs.
    user.totalGachaCount = 10;
    user.totalArtifactGetCount = 14;
    Save({"gem", "artifact_Inventory", "totalGachaCount", "totalArtifactGetCount", "totalGemSpent"});
    EXPECT_EQ(analytics.Events("ReportTotalGachaCount").at(0).parameters.at("TotalGachaCount"), 10);
    EXPECT_EQ(analytics.Events("ReportTotalArtifactGetCount").at(0).parameters.at("TotalArtifactGetCount"),
              14);
    // The two events from before plus two new ones; the other three names in this save add none.
    EXPECT_EQ(analytics.Events().size(), 4u);
}

TEST_F(UserDataSave, AFailedSaveIsLoggedAsAFailureWithItsFields) {
    user.SetServer(backend.get(), "no-such-row");
    user.gem = 3;
    Save({"gem"});
    EXPECT_FALSE(engine::Log::Contains("Server Data Update Complete"));
    EXPECT_TRUE(engine::Log::Contains("Server Data Update Failed"));
    EXPECT_TRUE(engine::Log::Contains(" gem"));
    // The count rises when the update is built, so a failed save has used up a number too.
    EXPECT_EQ(user.saveCount, 1);
}

// Every field of the one field table goes to the server and comes back through the same table: set each
// to a value of its own, save them all by name, read the stored row back into a fresh record.
TEST_F(UserDataSave, EveryFieldOfTheTableRoundTripsThroughTheServer) {
    std::vector<std::string> names;
    std::set<std::string> columns;
    int n = 0;
    for (const UserDataField& f : UserDataFields::All()) {
        // insert() reports false for a column already in the set; two fields sharing a column
        // would overwrite each other in the row.
        EXPECT_TRUE(columns.insert(f.column).second) << f.column << " twice";
        // Compares addresses, so the lookup has to return the entry in this same table and not a
        // copy.
        EXPECT_EQ(UserDataFields::Named(f.name), &f) << f.name;
        // Runs from 1 to 41, which gives fields distinct values and keeps 10 + n, used as seconds
        // below, between 11 and 51: two digits and a valid time.
        ++n;
        if (f.savedByName) names.push_back(f.name);
        // The kind tells which of the entry's member pointers to use; each case touches just the
        // one that matches.
        switch (f.kind) {
            case UserDataField::Kind::Int:
                user.*f.intField = 100 + n;
                break;
            case UserDataField::Kind::Double:
                user.*f.doubleField = 1e10 + n;
                break;
            // Time texts must have the stored time form; the server refuses anything else.
            case UserDataField::Kind::Text:
                // The row's nickname is the account's own (none here): it changes only through the nickname
                // call.
                if (std::string_view(f.name) == "actionPointLastTime")
                    user.*f.textField = "01/02/2026 PM 03:04:" + std::to_string(10 + n);
                else if (std::string_view(f.name) == "nickName")
                    user.*f.textField = "";
                else
                    user.*f.textField = "text " + std::to_string(n);
                break;
            case UserDataField::Kind::IntList:
                // Twelve entries are more than any padded length here, the longest being the ten
                // tutorials, so padding can't alter what comes back.
                user.*f.listField = std::vector<int>(12, n);
                break;
            case UserDataField::Kind::TextList:
                user.*f.textListField = {"01/02/2026 AM 11:00:00", "", "12/31/2199 PM 11:59:59", ""};
                break;
        }
    }
    EXPECT_EQ(n, 41) << "one entry per field of the record";
    Save(names);
    UserDataTable raw;
    std::string id, error;
    ASSERT_TRUE(raw.ReadServerRow(StoredRow(), id, error)) << error;
    UserData back;
    // With an empty fallback time, a lost actionPointLastTime shows up as a mismatch instead of
    // being filled in.
    ASSERT_TRUE(back.CopyFromRaw(raw, Sizes(), "", error)) << error;
    for (const UserDataField& f : UserDataFields::All()) {
        SCOPED_TRACE(f.name);
        switch (f.kind) {
            case UserDataField::Kind::Int:
                // Compared with the record as it stands after the save, not with 100 + n, since
                // saving raises saveCount.
                EXPECT_EQ(back.*f.intField, user.*f.intField);
                break;
            case UserDataField::Kind::Double:
                EXPECT_DOUBLE_EQ(back.*f.doubleField, user.*f.doubleField);
                break;
            case UserDataField::Kind::Text:
                EXPECT_EQ(back.*f.textField, user.*f.textField);
                break;
            case UserDataField::Kind::IntList:
                EXPECT_EQ(back.*f.listField, user.*f.listField);
                break;
            case UserDataField::Kind::TextList:
                EXPECT_EQ(back.*f.textListField, user.*f.textListField);
                break;
        }
    }
    EXPECT_EQ(analytics.Events().size(), 8u) << "the eight counters report once each";
}

// The names a save and a rule's result are checked against while compiling are the field table's own, in
// its order, with none missing or left over.
TEST(UserField, TheCheckedNamesAreTheFieldTable) {
    const std::vector<UserDataField>& table = UserDataFields::All();
    // Stops here on a difference, because the loop below indexes both lists by the same position.
    ASSERT_EQ(kUserFieldNames.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(kUserFieldNames[i], table[i].name) << i;
    UserFields fields = {"gold", "artifact_Inventory", "investLastTime"};
    EXPECT_EQ(fields.Names(), (std::vector<std::string>{"gold", "artifact_Inventory", "investLastTime"}));
}

// A name known only at run time that is no field is an error in the log, not a silent loss; the other
// names of the save still go out.
TEST_F(UserDataSave, AnUnknownNameIsLoggedAndTheRestIsSaved) {
    user.gold = 77;
    user.gem = 5;
    // The misspelt name stands between two good ones, so gem arriving shows that the save carries
    // on after it.
    Save({"gold", "glod", "gem"});
    EXPECT_TRUE(engine::Log::Contains("a save names \"glod\", which is no field of the player record"));
    EXPECT_FALSE(engine::Log::Contains("\"gold\", which is no field"));
    UserDataTable raw;
    std::string id, error;
    ASSERT_TRUE(raw.ReadServerRow(StoredRow(), id, error)) << error;
    EXPECT_DOUBLE_EQ(raw.Gold, 77);
    EXPECT_EQ(raw.Gem, 5);
    EXPECT_EQ(raw.SaveCount, 1);
}

// A row whose counter is already at the largest 32-bit value: the counter stays there instead of
// wrapping around, and the server takes the value.
TEST_F(UserDataSave, TheSaveCounterHoldsAtItsLargestValue) {
    // One below the limit: the first save reaches 2147483647 and the second must stay there, as
    // one more would overflow the int.
    user.saveCount = std::numeric_limits<int>::max() - 1;
    user.gold = 5;
    Save({"gold"});
    EXPECT_EQ(user.saveCount, std::numeric_limits<int>::max());
    Save({"gold"});
    EXPECT_EQ(user.saveCount, std::numeric_limits<int>::max());
    EXPECT_EQ(StoredRow()["SaveCount"]["N"], "2147483647");
    // The second save still writes its fields, even though the count no longer changes.
    EXPECT_EQ(StoredRow()["Gold"]["N"], "5");
}

// A save the server refuses for good is counted on the record with the names it carried, for the screen
// to tell the player; a written save is not.
TEST_F(UserDataSave, ARefusedSaveIsCountedWithItsFieldNames) {
    user.gem = 3;
    Save({"gem"});
    EXPECT_EQ(user.refusedSaveCount, 0);
    user.SetServer(backend.get(), "no-such-row");
    Save({"gold", "", "gem"});
    EXPECT_EQ(user.refusedSaveCount, 1);
    // The names are joined by single spaces, and the empty entry leaves no gap.
    EXPECT_EQ(user.lastRefusedSave, "gold gem");
}
