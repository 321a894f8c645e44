// What went wrong with a database file, told the way a player and the log need it: the file is damaged
// (it is not a database, or its pages do not read), the disk holding it is full, the file cannot be
// written (read-only), or something else. The
// kind comes from the SQLite result code and, for an I/O error, the system's error number: a write that
// found no room ends as a plain I/O error in some places and as "full" in others.
#pragma once

#include <string>

namespace platform {

class StorageProblem {
public:
    enum class Kind { None, Damaged, Full, ReadOnly, Other };

    static Kind Of(int sqliteCode, int systemErrno);
    // "the file PATH is damaged (DETAIL)", "the disk holding PATH is full (DETAIL)", "the file PATH cannot
    // be written (DETAIL)" or "cannot use PATH: DETAIL".
    static std::string Describe(Kind kind, const std::string& path, const std::string& detail);
};

}  // namespace platform
