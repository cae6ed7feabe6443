#pragma once

#include "corv/IAP.h"
#include "foundation/tables/ShopTables.h"

// One tile of the shop: a product of the price table, a product of the platform's store, or the free artifact box.

// The shop's tabs, and the price table's categories.
enum class ShopType { DEFAULT, ARTIFACT, GOLD, GEM, POTION };

// The product ids of the boxes.
enum class GambleType { GiftBox = 1010, ArtifactBox, ArtifactBoxPack, ArtifactGold };

// HUMBLE is the free box.
enum class ArtifactBoxType { HUMBLE, ARTIFACTBOX, ARTIFACTPACK, ARTIFACTGOLD };

struct ShopGemUIData {
    ShopGemUIData() = default;
    explicit ShopGemUIData(const MV::Table::ShopPricePolicyTableInfo& row);
    explicit ShopGemUIData(corv::IAPProduct product) : Category(ShopType::GEM), IAPProduct(std::move(product)) {}
    // The free artifact box.
    ShopGemUIData(ShopType category, ArtifactBoxType box);

    int ProductID = 0;
    ShopType Category = ShopType::DEFAULT;
    std::string ProductName; // text key
    int ItemIDNum = 0;
    int ItemCount = 0;
    int CurrencyType = 0; // the item id of the price's currency
    int CurrencyCount = 0;
    std::string ResName;
    std::optional<corv::IAPProduct> IAPProduct;
    ArtifactBoxType ArtifactType = ArtifactBoxType::HUMBLE;
};
