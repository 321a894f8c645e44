// The design-table loader: any text as one table file, read and checked together with the shipped files
// of the other 22 tables. The table is the one the text's "WorksheetName" names (as in every shipped
// file), else one picked by the text's length. Nothing may crash and the only failure allowed is a
// DesignDataError that names a table file.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/DesignDataError.h"
#include "core/DesignTableChecker.h"
#include "core/DesignTableReader.h"
#include "core/DesignTables.h"

namespace {

// The shipped tables, read once; each input takes the place of one of them for its run.
DesignTables& Shipped() {
    static DesignTables tables = *DesignTables::Load(DesignTables::DefaultDirectory());
    return tables;
}

std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    DesignTables tables;
    tables.VisitTables([&](const char* name, auto&) { names.push_back(name); });
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> names = TableNames();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string chosen = names[size % names.size()];
    nlohmann::json peek = nlohmann::json::parse(text, nullptr, false);
    if (peek.is_object() && peek.contains("WorksheetName") && peek["WorksheetName"].is_string())
        for (const std::string& n : names)
            if (n == peek["WorksheetName"].get<std::string>()) chosen = n;

    DesignTables& tables = Shipped();
    const std::string file = chosen + ".json";
    tables.VisitTables([&](const char* name, auto& table) {
        if (chosen != name) return;
        auto shipped = std::move(table);
        table = {};
        try {
            DesignTableReader::ReadText(text, file, table);
            DesignTableChecker::Check(tables, DesignLimits{});
        } catch (const DesignDataError& e) {
            if (std::string(e.what()).find("Table.json: ") == std::string::npos) std::abort();
        }
        table = std::move(shipped);
    });
    return 0;
}
