// The error that stops the game's start when a design table is missing or wrong. Its text names the file,
// and where it can, the row and the column: "StageTable.json: row 12, column \"boss\": ...".
#pragma once

#include <stdexcept>
#include <string>

class DesignDataError : public std::runtime_error {
public:
    explicit DesignDataError(const std::string& message) : std::runtime_error(message) {}

    static DesignDataError At(const std::string& file, const std::string& what) {
        return DesignDataError(file + ": " + what);
    }
    static DesignDataError At(const std::string& file, size_t row, const std::string& column,
                              const std::string& what) {
        return DesignDataError(file + ": row " + std::to_string(row) + ", column \"" + column +
                               "\": " + what);
    }
};
