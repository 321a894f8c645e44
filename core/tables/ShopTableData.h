// A row of the Shop table, one row per shop product; `index` is the product number and equals the row's
// position. `ShopTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define SHOP_TABLE_COLUMNS(X)                    \
    X(int, index, Index)                         \
    X(std::string, type, Type)                   \
    X(std::string, pricetype, Pricetype)         \
    X(float, priceamount, Priceamount)           \
    X(std::string, producttype, Producttype)     \
    X(int, productamount, Productamount)         \
    X(std::string, aosid, Aosid)                 \
    X(std::string, iosid, Iosid)                 \
    X(std::string, name, Name)                   \
    X(std::string, description_0, Description_0) \
    X(std::string, description_1, Description_1) \
    X(std::string, description_2, Description_2) \
    X(std::string, icon_image, Icon_Image)       \
    X(int, refreshtimehour, Refreshtimehour)     \
    X(int, purchaselimit, Purchaselimit)

class ShopTableData {
public:
    DESIGN_ROW_COLUMNS(SHOP_TABLE_COLUMNS)
};

using ShopTable = DesignTable<ShopTableData>;
