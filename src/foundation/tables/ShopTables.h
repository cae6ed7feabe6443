#pragma once

#include "foundation/tables/TableLoader.h"

// The shop's products and its item draws.
namespace MV::Table {

// One product.
struct ShopPricePolicyTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_shoppricepolicy";

    int hCProductID = 0;
    int category = 0; // the shop page
    std::string productNameTextID;
    std::string resName;
    int itemIDNum = 0;
    int itemCount = 0;
    int currencyType = 0; // the item id of the price's currency
    int currencyCount = 0;
    FIELDS(hCProductID, category, productNameTextID, resName, itemIDNum, itemCount, currencyType, currencyCount)

    int Key() const { return hCProductID; }
};

class ShopPricePolicyTableLoader : public TableLoader<ShopPricePolicyTableLoader, ShopPricePolicyTableInfo> {};

// One entry of a product's draw.
struct ShopGambleTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_shopgamble";

    int iDnum = 0;
    int productID = 0;
    int itemIDNum = 0;
    int itemCount = 0;
    int possibility = 0;
    FIELDS(iDnum, productID, itemIDNum, itemCount, possibility)

    int Key() const { return iDnum; }
};

class ShopGambleTableLoader : public TableLoader<ShopGambleTableLoader, ShopGambleTableInfo> {};

} // namespace MV::Table
