// The read step of the design data: one JSON file into one table. The file holds "SheetName",
// "WorksheetName" and "dataArray" (the rows, each an object with one member per column). Every column of
// the row class must be present with its type: an int is a whole number within 32 bits, a float any
// number, a text a string, an array a JSON array of those. Unknown members are ignored. A missing file, a
// file that is no JSON, a missing column or a value of the wrong type throws a DesignDataError naming the
// file, the row and the column.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/DesignDataError.h"
#include "core/tables/DesignTable.h"

class DesignTableReader {
public:
    template <class Row>
    static void Read(const std::filesystem::path& file, DesignTable<Row>& table);
    // The same for the text of a file already read; `file` names it in errors.
    template <class Row>
    static void ReadText(const std::string& text, const std::string& file, DesignTable<Row>& table);

    // Parses a whole file (exposed for the tests of single values).
    static nlohmann::json ParseFile(const std::filesystem::path& file);
    static nlohmann::json ParseText(const std::string& text, const std::string& file);

private:
    struct Cell {
        const std::string& file;
        size_t row;
        const char* column;
        [[noreturn]] void Fail(const std::string& what) const {
            throw DesignDataError::At(file, row, column, what);
        }
    };

    static void Convert(const nlohmann::json& j, int& out, const Cell& cell);
    static void Convert(const nlohmann::json& j, float& out, const Cell& cell);
    static void Convert(const nlohmann::json& j, std::string& out, const Cell& cell);
    template <class Row>
    static void FromJson(const nlohmann::json& doc, const std::string& file, DesignTable<Row>& table);

    template <class T>
    static void Convert(const nlohmann::json& j, std::vector<T>& out, const Cell& cell) {
        if (!j.is_array()) cell.Fail("expected an array, found " + std::string(j.type_name()));
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T value{};
            std::string column = std::string(cell.column) + "[" + std::to_string(i) + "]";
            Convert(j[i], value, Cell{cell.file, cell.row, column.c_str()});
            out.push_back(std::move(value));
        }
    }
};

template <class Row>
void DesignTableReader::Read(const std::filesystem::path& path, DesignTable<Row>& table) {
    FromJson(ParseFile(path), path.filename().string(), table);
}

template <class Row>
void DesignTableReader::ReadText(const std::string& text, const std::string& file, DesignTable<Row>& table) {
    FromJson(ParseText(text, file), file, table);
}

template <class Row>
void DesignTableReader::FromJson(const nlohmann::json& doc, const std::string& file,
                                 DesignTable<Row>& table) {
    if (!doc.is_object()) throw DesignDataError::At(file, "the file does not hold a JSON object");

    auto text = [&](const char* key) -> std::string {
        auto it = doc.find(key);
        if (it == doc.end() || it->is_null()) return {};
        if (!it->is_string()) throw DesignDataError::At(file, std::string("\"") + key + "\" is not a text");
        return it->template get<std::string>();
    };
    table.SheetName = text("SheetName");
    table.WorksheetName = text("WorksheetName");

    // A table without rows still has its (empty) row array.
    table.dataArray.clear();
    auto rows = doc.find("dataArray");
    if (rows == doc.end() || rows->is_null()) return;
    if (!rows->is_array()) throw DesignDataError::At(file, "\"dataArray\" is not an array");
    table.dataArray.reserve(rows->size());
    for (size_t r = 0; r < rows->size(); ++r) {
        const nlohmann::json& source = (*rows)[r];
        if (!source.is_object())
            throw DesignDataError::At(file, "row " + std::to_string(r) + " is not an object");
        Row row;
        Row::VisitColumns(row, [&](const char* column, auto& field) {
            Cell cell{file, r, column};
            auto it = source.find(column);
            if (it == source.end()) cell.Fail("the column is missing");
            Convert(*it, field, cell);
        });
        table.dataArray.push_back(std::move(row));
    }
}
