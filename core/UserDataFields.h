// The one table of the player record's fields: for each field its name in the record (the name screens
// save it by), its server column, its form, the member it lives in, the member of the raw server row it
// is read from, the length and filler of a list, and the analytics report its save sends. Reading a
// server row, copying it into the record, building a save and sending the counter reports all walk this
// table; a field added here is loaded, saved and reported everywhere. Its names are those of
// kUserFieldNames (core/UserField.h), in that order: a field added here is added there too.
#pragma once

#include <string>
#include <vector>

#include "core/UserField.h"
#include "core/UserRecord.h"

class UserDataTable;

struct UserDataField {
    enum class Kind { Int, Double, Text, IntList, TextList };
    // How long a list is after a load: as stored, a fixed count, or one entry per row of a design table.
    enum class Length { AsStored, Fixed, Stages, Artifacts, Skills, Awakenings, Tips };

    const char* name;
    const char* column;
    Kind kind;
    int UserRecord::*intField = nullptr;
    double UserRecord::*doubleField = nullptr;
    std::string UserRecord::*textField = nullptr;
    std::vector<int> UserRecord::*listField = nullptr;
    std::vector<std::string> UserRecord::*textListField = nullptr;
    // The raw row's member: a number for Int and Double, the text for every other form.
    int UserDataTable::*rawInt = nullptr;
    double UserDataTable::*rawDouble = nullptr;
    std::string UserDataTable::*rawText = nullptr;
    Length length = Length::AsStored;
    int count = 0;  // the length of a Fixed list
    int fill = 0;   // the entry a short integer list is padded with
    // Sent right after the column in a save, with the saved value; nullptr for none.
    void (*report)(int value) = nullptr;
    // False for the save counter, which every save sends first by itself.
    bool savedByName = true;
};

class UserDataFields {
public:
    static const std::vector<UserDataField>& All();
    // The field saved under `name` (exact, case-sensitive), or nullptr.
    static const UserDataField* Named(const std::string& name);
};
