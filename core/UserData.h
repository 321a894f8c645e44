// The one in-memory record of the player's progress, the client image of the player's row of the server
// table "User": the plain fields of UserRecord on a scene singleton. It is filled once, at sign-in, from
// the raw row (`CopyFromRaw`), and from then on screens read and change its fields directly and send the
// changed fields back by name (`UpdateServerData`); no field has a side effect and nothing is kept on the
// device. Per-row lists hold one entry per row of their design table; a stored list that is shorter (the
// table grew since) is padded with the list's default. Load and save walk the one field table of
// UserDataFields.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/UserField.h"
#include "core/UserRecord.h"

class DesignTables;
class UserDataTable;

namespace platform {
class BackendClient;
class BackendParams;
class BackendResult;
}  // namespace platform

class UserData : public MonoSingleton<UserData>, public UserRecord {
public:
    // The row counts that size the per-row lists.
    struct TableSizes {
        int stages = 0;
        int artifacts = 0;
        int skills = 0;
        int awakenings = 0;
        int tips = 0;
        static TableSizes Of(const DesignTables& tables);
    };

    // Copies the raw row into the record, giving empty list columns their defaults and padding short
    // per-row lists; `now` is the stored time text used for an empty `actionPointLastTime`. A list piece
    // that is not a number stops the copy, leaves the record unchanged and returns false with `error`
    // (and the column alone in `badColumn` when asked for).
    bool CopyFromRaw(const UserDataTable& raw, const TableSizes& sizes, const std::string& now,
                     std::string& error, std::string* badColumn = nullptr);

    // The fields a row created at this sign-in uploads at once, in order.
    static const UserFields& NewRowFieldNames();

    // The server that saves go to and the identifier ("inDate") of the player's row. Without one, the
    // platform's backend is used and a save without a row identifier is logged and not sent.
    void SetServer(platform::BackendClient* backend, std::string rowInDate);
    const std::string& serverRowInDate() const { return rowInDate_; }

    // Raises `saveCount`, builds the update of "SaveCount" and the named columns (sending the analytics
    // report of the eight counters among them) and queues it on the backend, with the names as its note.
    // A save that grants a store purchase names its transaction as `storeReceipt`: the server keeps the
    // receipt with the saved values and refuses a second save of the same one.
    // The fields are those a rule's result names, or a list written out (`{"gold", "gem"}`), both checked
    // while compiling; names only known at run time (a list read back) take the last form.
    void UpdateServerData(const UserFields& fields, const std::string& storeReceipt = {});
    void UpdateServerData(std::initializer_list<UserField> fields, const std::string& storeReceipt = {});
    void UpdateServerData(const std::vector<std::string>& updateParams, const std::string& storeReceipt = {});
    // The parameter set of one save (raises `saveCount` and sends the reports, queues nothing). The counter
    // stays at its largest value once it is there rather than wrap around. A name that is no field of the
    // record is logged as an error and left out; the other names are saved.
    platform::BackendParams BuildServerUpdate(const std::vector<std::string>& updateParams);
    // The completion log of a save.
    static void LogUpdateResult(const std::vector<std::string>& updateParams,
                                const platform::BackendResult& result);

    // The answer of a save, of this run or sent again from the device's outbox of an earlier run (`note`:
    // the field names it saved, space-separated). It writes the completion log; a save the server refused
    // for good (a 4xx answer) is also counted here, for the screen to tell the player: refused saves are
    // not tried again, so the change they carried is not on the server.
    static void OnSaveAnswered(const std::string& note, const platform::BackendResult& result);
    int refusedSaveCount = 0;
    std::string lastRefusedSave;  // the note of the last refused save

private:
    void CountRefusal(const std::string& note);

    platform::BackendClient* backend_ = nullptr;
    std::string rowInDate_;
};
