/*
 * Moves the player record between its server columns and this object. Both directions use the
 * field table of UserDataFields, whose entries pair a column with pointers to members: CopyFromRaw
 * loads every listed field, BuildServerUpdate collects the named ones. UpdateServerData queues
 * what was built, and a 4xx answer is counted through CountRefusal. A save is sent only when the
 * row id, which SetServer stores, is not empty.
 */
#include "core/UserData.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/DesignTables.h"
#include "core/RecordListCodec.h"
#include "core/UserDataFields.h"
#include "core/UserDataTable.h"
#include "engine/util/Log.h"
#include "platform/BackendClient.h"
#include "platform/BackendParams.h"
#include "platform/BackendResult.h"
#include "platform/Platform.h"

// Takes the row counts of the tables, which LoadedLength turns into the lengths lists are padded
// to. The tables must therefore be filled before this is called, or lists would not be padded.
UserData::TableSizes UserData::TableSizes::Of(const DesignTables& t) {
    TableSizes s;
    s.stages = int(t.stageTable.dataArray.size());
    s.artifacts = int(t.artifactTable.dataArray.size());
    s.skills = int(t.skillTable.dataArray.size());
    s.awakenings = int(t.awakeningTable.dataArray.size());
    s.tips = int(t.tipTable.dataArray.size());
    return s;
}

namespace {

// An integer list column: its default when empty, else its pieces, padded with the default entry up to
// `length` (a longer stored list keeps its length).
bool ListField(const std::string& column, const char* name, int length, int fill, std::vector<int>& out,
               std::string& error) {
    if (column.empty()) {
        out.assign(size_t(std::max(length, 0)), fill);
        return true;
    }
    std::optional<std::vector<int>> values = RecordListCodec::SplitInts(column);
    if (!values) {
        error = std::string(name) + " holds \"" + column + "\", which is not a list of whole numbers";
        return false;
    }
    out = std::move(*values);
    // "3,1" with length 4 and fill 0 becomes 3,1,0,0. Padding only ever adds, so a list longer
    // than its table is not cut.
    if (int(out.size()) < length) out.resize(size_t(length), fill);
    return true;
}

// The length a list has after a load.
int LoadedLength(const UserDataField& f, const UserData::TableSizes& sizes) {
    switch (f.length) {
        case UserDataField::Length::AsStored:
            // Length 0 means no padding at all: an empty column loads as an empty list.
            return 0;
        case UserDataField::Length::Fixed:
            return f.count;
        case UserDataField::Length::Stages:
            return sizes.stages;
        case UserDataField::Length::Artifacts:
            return sizes.artifacts;
        case UserDataField::Length::Skills:
            return sizes.skills;
        case UserDataField::Length::Awakenings:
            return sizes.awakenings;
        case UserDataField::Length::Tips:
            return sizes.tips;
    }
    return 0;
}

}  // namespace

// now is the time text put in for an empty ActionPointLastTime. On failure, error says what did
// not read, badColumn (if given) gets the column's name, and the result is false.
bool UserData::CopyFromRaw(const UserDataTable& raw, const TableSizes& sizes, const std::string& now,
                           std::string& error, std::string* badColumn) {
    // Everything goes into a copy first, so that a list that does not read leaves the record as it was.
    UserRecord next = *this;
    for (const UserDataField& f : UserDataFields::All()) {
        switch (f.kind) {
            case UserDataField::Kind::Int:
                // Both sides are pointers to members, so one loop serves every field: the table
                // says which raw member feeds which record member.
                next.*f.intField = raw.*f.rawInt;
                break;
            case UserDataField::Kind::Double:
                next.*f.doubleField = raw.*f.rawDouble;
                break;
            case UserDataField::Kind::Text:
                next.*f.textField = raw.*f.rawText;
                break;
            case UserDataField::Kind::IntList:
                if (!ListField(raw.*f.rawText, f.column, LoadedLength(f, sizes), f.fill, next.*f.listField,
                               error)) {
                    if (badColumn) *badColumn = f.column;
                    return false;
                }
                break;
            case UserDataField::Kind::TextList: {
                const std::string& column = raw.*f.rawText;
                std::vector<std::string>& out = next.*f.textListField;
                // The empty case is split off because SplitTexts would return one empty entry for
                // it. With a count of 4, an empty column ends up as four empty texts.
                out = column.empty() ? std::vector<std::string>() : RecordListCodec::SplitTexts(column);
                if (int(out.size()) < f.count) out.resize(size_t(f.count));
                break;
            }
        }
    }
    // A new record opens the first tutorial slot (the first hub visit); a refill that never started starts
    // now.
    if (raw.TutorialStatus.empty()) next.tutorialStatus[0] = 0;
    if (raw.ActionPointLastTime.empty()) next.actionPointLastTime = now;
    // Assigns just the UserRecord part; members that UserData adds to it keep their values.
    static_cast<UserRecord&>(*this) = std::move(next);
    return true;
}

const UserFields& UserData::NewRowFieldNames() {
    static const UserFields names = {"achievementRewardStep", "artifact_Inventory", "artifact_Use",
                                     "skill_Level",           "skill_Use",          "awakening_Level",
                                     "artifact_BookList",     "skill_BookList",     "tip_BookList",
                                     "missionClear",          "stageArtifactGet",   "investLastTime",
                                     "actionPointLastTime",   "nickName",           "tutorialStatus"};
    return names;
}

// backend may be null: UpdateServerData then falls back to the current platform's client. An empty
// rowInDate keeps saves from being sent.
void UserData::SetServer(platform::BackendClient* backend, std::string rowInDate) {
    backend_ = backend;
    rowInDate_ = std::move(rowInDate);
}

// Besides collecting values, this raises saveCount and runs the reports of the counters named, so
// it must run once per save.
platform::BackendParams UserData::BuildServerUpdate(const std::vector<std::string>& updateParams) {
    platform::BackendParams params;
    // Held at the largest int, since adding one there would overflow.
    if (saveCount < std::numeric_limits<int>::max()) saveCount += 1;
    params.Add("SaveCount", saveCount);
    for (const std::string& name : updateParams) {
        // Exact, case-sensitive names; a counter with a report sends it right after its column.
        const UserDataField* f = UserDataFields::Named(name);
        if (!f) {
            engine::Log::Error("a save names \"" + name +
                               "\", which is no field of the player record: it is left out of the save");
            continue;
        }
        // Such a field is known but skipped without a log line, and its report does not run
        // either.
        if (!f->savedByName) continue;
        switch (f->kind) {
            case UserDataField::Kind::Int:
                params.Add(f->column, this->*f->intField);
                break;
            case UserDataField::Kind::Double:
                params.Add(f->column, this->*f->doubleField);
                break;
            case UserDataField::Kind::Text:
                params.Add(f->column, this->*f->textField);
                break;
            case UserDataField::Kind::IntList:
                // Lists travel as the comma-joined text that CopyFromRaw splits again.
                params.Add(f->column, RecordListCodec::JoinInts(this->*f->listField));
                break;
            case UserDataField::Kind::TextList:
                params.Add(f->column, RecordListCodec::JoinTexts(this->*f->textListField));
                break;
        }
        if (f->report && f->intField) f->report(this->*f->intField);
    }
    return params;
}

namespace {
std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (n.empty()) continue;
        if (!out.empty()) out += ' ';
        out += n;
    }
    return out;
}

// A 4xx status alone counts as a refusal; a 500 is a failure but is not counted as a lost save.
bool IsRefusal(const platform::BackendResult& r) {
    return r.statusCode() >= 400 && r.statusCode() < 500;
}
}  // namespace

void UserData::UpdateServerData(const UserFields& fields, const std::string& storeReceipt) {
    UpdateServerData(fields.Names(), storeReceipt);
}

// Both short forms end in the overload taking a list of names, which does the work.
void UserData::UpdateServerData(std::initializer_list<UserField> fields, const std::string& storeReceipt) {
    UpdateServerData(UserFields(fields), storeReceipt);
}

void UserData::UpdateServerData(const std::vector<std::string>& updateParams,
                                const std::string& storeReceipt) {
    platform::BackendParams params = BuildServerUpdate(updateParams);
    if (!storeReceipt.empty()) params.SetReceipt(storeReceipt);
    platform::BackendClient* backend = backend_;
    if (!backend && platform::Platform::HasCurrent()) backend = &platform::Platform::Current().backend();
    if (!backend || rowInDate_.empty()) {
        std::string names;
        for (const std::string& n : updateParams) names += " " + n;
        engine::Log::Error("Server Data Update not sent: the player's row is not known yet. Fields:" + names);
        return;
    }
    std::string note = JoinNames(updateParams);
    // The answer may come after this method has returned, so the callback owns copies of the names
    // and the note. It holds this object through a Ref and counts the refusal only if Get still
    // finds it.
    backend->UpdateQueued(
        "User", rowInDate_, params,
        [updateParams, note, self = engine::Ref<UserData>(this)](const platform::BackendResult& result) {
            LogUpdateResult(updateParams, result);
            if (!IsRefusal(result)) return;
            engine::Log::Error("a save was refused by the server and is lost (" + note + ")");
            if (UserData* user = self.Get()) user->CountRefusal(note);
        },
        note);
}

// Handles an answer from the note alone, with no callback state: the record is found through
// Instance. A failure outside 4xx returns without a log line or a count.
void UserData::OnSaveAnswered(const std::string& note, const platform::BackendResult& result) {
    if (!IsRefusal(result)) {
        if (!result.IsSuccess()) return;
        engine::Log::Info("/ ********** Server Data Update Complete ***************** /");
        engine::Log::Info(" " + note);
        return;
    }
    engine::Log::Error("a save was refused by the server and is lost (" + note + "): " + result.ToString());
    if (UserData* user = Instance()) user->CountRefusal(note);
}

void UserData::CountRefusal(const std::string& note) {
    refusedSaveCount += 1;
    // Only the latest refused save is remembered by name; the count covers them all.
    lastRefusedSave = note;
}

// Logs a success as info and a failure as errors; failures here include those outside 4xx, which
// the caller does not count.
void UserData::LogUpdateResult(const std::vector<std::string>& updateParams,
                               const platform::BackendResult& result) {
    std::string names;
    for (const std::string& n : updateParams) names += " " + n;
    if (result.IsSuccess()) {
        engine::Log::Info("/ ********** Server Data Update Complete ***************** /");
        engine::Log::Info(names);
    } else {
        engine::Log::Error("/ ********** Server Data Update Failed ***************** / " + result.ToString());
        engine::Log::Error(names);
    }
}
