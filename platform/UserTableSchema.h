// The fixed column list of the server table "User": every column of the player record with its type tag
// ("N" numbers, "S" texts), its SQL type and the value a new row starts with. Column names that reach SQL
// come only from this list.
#pragma once

#include <string>
#include <vector>

namespace platform {

class UserTableSchema {
public:
    enum class Kind { Integer, Real, Text };
    struct Column {
        const char* name;
        Kind kind;
        const char* defaultSql;  // the column's DEFAULT clause value
        bool IsNumber() const { return kind != Kind::Text; }
    };

    static constexpr const char* kTableName = "User";
    static const std::vector<Column>& Columns();
    // The column of that exact (case-sensitive) name, or null.
    static const Column* Find(const std::string& name);
    // CREATE TABLE statement of "User".
    static std::string CreateSql();
};

}  // namespace platform
