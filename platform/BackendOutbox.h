// The outbox of the player's saves, kept in the device database. Every row update queued for the server
// is written here before it joins the send queue and leaves once the server has answered it for good:
// written, or refused. An update still unsent when the game stops (a quit while the server's file is
// locked, a crash, a kill) therefore stays here, and the backend client sends it at the next sign-in of
// the same account, in the order it was made, before anything else of that run.
//
// Entries are forgotten up to and including the one answered: the send queue answers in order, so every
// earlier entry of that account was answered before it, and a removal that failed once cannot leave an
// old update behind to be sent after a newer one.
//
// A save costs one commit here, not two: an answer's removal is held and written in the same transaction
// as the next save's entry (or at Close, or before anything reads the entries). A kill in between leaves
// only saves the server has already written, which the next start sends again: the same values over
// themselves, never a save lost.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/BackendParams.h"

namespace platform {

class SqliteDb;

class BackendOutbox {
public:
    struct Entry {
        int64_t id = 0;
        int64_t gamerId = 0;
        std::string table;
        std::string inDate;
        BackendParams params;
        std::string note;  // what the update saves, for the log and the player ("gold gem")
    };

    BackendOutbox();
    ~BackendOutbox();
    // Opens (creating) the outbox table in the database at `path`; false with a logged error.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    // Keeps an update; its id, or 0 when it could not be written (logged).
    int64_t Add(int64_t gamerId, const std::string& table, const std::string& inDate,
                const BackendParams& params, const std::string& note);
    // Forgets the entry `id` and every earlier entry of the same account.
    void Done(int64_t gamerId, int64_t id);
    // The account's entries, oldest first. Entries that do not decode are logged and dropped.
    std::vector<Entry> Pending(int64_t gamerId) const;
    size_t Count() const;

    // The parameter set as text and back, exact for every value (whole numbers, doubles with infinities,
    // texts of any bytes).
    static std::string Encode(const BackendParams& params);
    static bool Decode(const std::string& text, BackendParams& out);

    // Tests: a non-zero SQLite result code makes the next writes of saves fail as if the storage had
    // answered so (a full disk).
    void SetWriteFaultInjector(std::function<int()> injector) { faultInjector_ = std::move(injector); }

private:
    int64_t AddAlone(int64_t gamerId, const std::string& table, const std::string& inDate,
                     const BackendParams& params, const std::string& note);
    // Writes the held removal now (its own commit). False when it could not be written (it stays held).
    bool ForgetHeld() const;

    std::unique_ptr<SqliteDb> db_;
    // The answered entries not yet removed: every entry of `forgetGamer_` up to `forgetUpTo_` (0: none).
    mutable int64_t forgetGamer_ = 0, forgetUpTo_ = 0;
    std::function<int()> faultInjector_;
};

}  // namespace platform
