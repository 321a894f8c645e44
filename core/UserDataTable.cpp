#include "core/UserDataTable.h"

#include "core/RecordListCodec.h"
#include "core/UserDataFields.h"

namespace {

// The text of a column whatever its tag: "N" and "S" values are both read as text.
bool ColumnText(const nlohmann::json& row, const char* column, std::string& out) {
    auto it = row.find(column);
    if (it == row.end() || !it->is_object() || it->empty()) return false;
    const nlohmann::json& v = it->begin().value();
    if (v.is_string())
        out = v.get<std::string>();
    else if (v.is_number())
        out = v.dump();
    else if (v.is_null())
        out.clear();
    else
        return false;
    return true;
}

}  // namespace

bool UserDataTable::ReadServerRow(const nlohmann::json& row, std::string& inDate, std::string& error,
                                  std::string* badColumn) {
    if (!row.is_object()) {
        error = "the row is not an object";
        return false;
    }
    // Every column of the record's field table into its member: a number parsed, a text or a list as it is.
    for (const UserDataField& f : UserDataFields::All()) {
        std::string text;
        if (!ColumnText(row, f.column, text)) continue;
        if (f.rawInt) {
            std::optional<int> v = RecordListCodec::ParseInt(text);
            if (!v) {
                error = std::string("column ") + f.column + " holds \"" + text + "\", not a whole number";
                if (badColumn) *badColumn = f.column;
                return false;
            }
            this->*f.rawInt = *v;
        } else if (f.rawDouble) {
            std::optional<double> v = RecordListCodec::ParseDouble(text);
            if (!v) {
                error = std::string("column ") + f.column + " holds \"" + text + "\", not a number";
                if (badColumn) *badColumn = f.column;
                return false;
            }
            this->*f.rawDouble = *v;
        } else if (f.rawText) {
            this->*f.rawText = text;
        }
    }
    std::string id;
    if (ColumnText(row, "inDate", id)) inDate = id;
    return true;
}
