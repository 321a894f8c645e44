/*
 * Turns file text into a JSON document and single JSON values into typed fields, throwing a
 * DesignDataError at the first one that does not fit. ParseFile passes its text on to ParseText.
 * The row loop in the header then picks a Convert overload by the field's C++ type, and the array
 * overload calls these for its elements.
 */
#include "core/DesignTableReader.h"

#include <cmath>

nlohmann::json DesignTableReader::ParseFile(const std::filesystem::path& path) {
    const std::string file = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DesignDataError::At(file, "the file is missing or cannot be read (" + path.string() + ")");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseText(buffer.str(), file);
}

nlohmann::json DesignTableReader::ParseText(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DesignDataError::At(file, std::string("not valid JSON: ") + e.what());
    }
}

void DesignTableReader::Convert(const nlohmann::json& j, int& out, const Cell& cell) {
    // Whole numbers only; a float such as 1.5 in an int column is a mistake in the sheet.
    if (j.is_number_integer()) {
        // The parser stores non-negative whole numbers as unsigned, so they are compared before
        // any signed read: 18446744073709551615 read as int64_t would become -1 and pass the range
        // test below.
        if (j.is_number_unsigned()) {
            uint64_t v = j.get<uint64_t>();
            if (v > uint64_t(std::numeric_limits<int>::max()))
                cell.Fail("the number does not fit in 32 bits");
            out = static_cast<int>(v);
            return;
        }
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            cell.Fail("the number does not fit in 32 bits");
        out = static_cast<int>(v);
        return;
    }
    cell.Fail("expected a whole number, found " + (j.is_number() ? j.dump() : std::string(j.type_name())));
}

void DesignTableReader::Convert(const nlohmann::json& j, float& out, const Cell& cell) {
    if (!j.is_number()) cell.Fail("expected a number, found " + std::string(j.type_name()));
    double v = j.get<double>();
    // Tested before the cast, because converting a double beyond the range of float is undefined:
    // 1e39 fails here, while 0.1 passes and is merely rounded.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        cell.Fail("the number does not fit in a float");
    out = static_cast<float>(v);
}

void DesignTableReader::Convert(const nlohmann::json& j, std::string& out, const Cell& cell) {
    if (!j.is_string()) cell.Fail("expected a text, found " + std::string(j.type_name()));
    out = j.get<std::string>();
}
