/*
 * Maps an SQLite result code, with the system's error number where the code alone is ambiguous, to
 * a kind of storage trouble, and words that kind for a message.
 */
#include "platform/StorageProblem.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {

StorageProblem::Kind StorageProblem::Of(int sqliteCode, int systemErrno) {
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Kind::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Kind::Damaged;
        case SQLITE_FULL:
            return Kind::Full;
        case SQLITE_READONLY:
            return Kind::ReadOnly;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            // The error number counts only for these two codes, so a leftover ENOSPC cannot make a
            // busy database look full. A used-up quota counts as a full disk.
            return systemErrno == ENOSPC || systemErrno == EDQUOT ? Kind::Full : Kind::Other;
        default:
            return Kind::Other;
    }
}

std::string StorageProblem::Describe(Kind kind, const std::string& path, const std::string& detail) {
    switch (kind) {
        case Kind::Damaged:
            return "the file " + path + " is damaged (" + detail + ")";
        case Kind::Full:
            return "the disk holding " + path + " is full (" + detail + ")";
        case Kind::ReadOnly:
            return "the file " + path + " cannot be written (" + detail + ")";
        default:
            return "cannot use " + path + ": " + detail;
    }
}

}  // namespace platform
