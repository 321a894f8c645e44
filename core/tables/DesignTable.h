// One design table: the sheet and worksheet the data came from and its rows in sheet order. Rows are
// addressed by position; a table loaded without rows holds an empty `dataArray`. The row classes list
// their columns once, in a column macro, which gives each column its public lower-case field, its
// read/write property named with a capital first letter, and its place in the order the loader reads.
#pragma once

#include <string>
#include <vector>

template <class Row>
class DesignTable {
public:
    using RowType = Row;

    std::string SheetName;
    std::string WorksheetName;
    std::vector<Row> dataArray;
};

// Expands one column of a row class into its field and its property pair.
#define DESIGN_COLUMN_FIELD(Type, field, Property) \
    Type field{};                                  \
    const Type& Property() const {                 \
        return field;                              \
    }                                              \
    void Property(const Type& propertyValue) {     \
        field = propertyValue;                     \
    }

// Expands one column of a row class into one visit, so that readers and checks walk the columns in order.
#define DESIGN_COLUMN_VISIT(Type, field, Property) visit(#field, row.field);

// Declares the fields, properties and the column walk of a row class from its column macro.
#define DESIGN_ROW_COLUMNS(COLUMNS)                        \
    COLUMNS(DESIGN_COLUMN_FIELD)                           \
    template <class Self, class Visitor>                   \
    static void VisitColumns(Self& row, Visitor&& visit) { \
        COLUMNS(DESIGN_COLUMN_VISIT)                       \
    }
