/*
 * Turns a row of the price table into a shop tile, and makes the tile of the free artifact box,
 * which has no row and so keeps a product id and a price of 0.
 */
#include "gamestate/shop/ShopGemUIData.h"

namespace {

ArtifactBoxType BoxOf(int productID)
{
    switch (static_cast<GambleType>(productID)) {
    case GambleType::ArtifactBox: return ArtifactBoxType::ARTIFACTBOX;
    case GambleType::ArtifactBoxPack: return ArtifactBoxType::ARTIFACTPACK;
    // Takes 1013 and also any artifact product without a case of its own.
    default: return ArtifactBoxType::ARTIFACTGOLD;
    }
}

} // namespace

ShopGemUIData::ShopGemUIData(const MV::Table::ShopPricePolicyTableInfo& row)
    : ProductID(row.hCProductID), Category(static_cast<ShopType>(row.category)), ProductName(row.productNameTextID),
      ItemIDNum(row.itemIDNum), ItemCount(row.itemCount), CurrencyType(row.currencyType),
      CurrencyCount(row.currencyCount), ResName(row.resName)
{
    // Other categories keep the default HUMBLE, so ArtifactType means something only when Category
    // is ARTIFACT.
    if (Category == ShopType::ARTIFACT)
        ArtifactType = BoxOf(ProductID);
}

ShopGemUIData::ShopGemUIData(ShopType category, ArtifactBoxType box)
    : Category(category), ProductName("SHOP_IAP_ITEM_BOX00"), ResName("ShopArfac_0"), ArtifactType(box)
{}
