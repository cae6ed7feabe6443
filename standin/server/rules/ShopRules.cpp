/*
 * Takes payment for shop products and boxes and hands over what they give. Each command checks
 * that the sale is allowed, then calls Pay, then Grant, all on the player inside the Turn. What a
 * box gives is a weighted draw from the contents table. A free draw is a payment too, with a
 * ticket that refills over time, so the stock of that ticket also drives the countdown sent to the
 * client.
 */
#include "standin/server/rules/ShopRules.h"

#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/StageRules.h"

namespace standin {

using enum NetErrorCode;

namespace {

constexpr int GiftBox = 1010;
constexpr int ArtifactBox = 1011;

constexpr int ArtifactPage = 1;
constexpr int GoldPage = 2;
constexpr int EnergyPage = 4;

struct FreeDraw {
    int type;
    int ticketId;
};
constexpr FreeDraw FreeGiftBox{1, item::GiftBoxTicket};
constexpr FreeDraw FreeArtifactBox{2, item::FreeArtifactBox};

FreeGambleNetData FreeDrawRecord(const Turn& turn, FreeDraw draw)
{
    // The client offers a box only when no time remains, so a draw in hand hides the wait for the next.
    const int count = Held(turn.player, draw.ticketId);
    // With two tickets held the record says count 2 and 0 seconds; with none it says count 0 and
    // the seconds to the next ticket.
    return {
        .type = draw.type, .count = count, .remaining_timestamp = count > 0 ? 0 : SecondsToRefill(turn, draw.ticketId)};
}

// Takes every id but GiftBox for an artifact box, so a caller must have checked the product first.
void RequireOpenBox(const Turn& turn, int productId)
{
    if (productId == GiftBox)
        Require(HasClearedStageWith(turn, &MV::Table::StageInfoTableInfo::iGiftBoxOn), LOCK_UP,
                "the gift box is not open yet");
    else
        Require(turn.player.openSlots[0], LOCK_UP, "artifacts are not open yet");
}

const MV::Table::ShopGambleTableInfo& OpenBox(Turn& turn, int productId)
{
    // Rows of other products weigh 0 and so stay out of the draw; nothing is won if no row has
    // weight.
    const auto* won = turn.dice.Pick(turn.tables.boxContents.ToList(), [&](const auto& entry) {
        return entry.productID == productId ? entry.possibility : 0;
    });
    // The price is already paid here, but a refusal drops that change too.
    Require(won, GAME_DATA_NOT_EXIST, "the box has no contents");
    Grant(turn, {won->itemIDNum, won->itemCount});
    return *won;
}

} // namespace

BuyStoreItemResData BuyStoreItem(Turn& turn, const BuyStoreItemReqData& request)
{
    const auto& product = Row(turn.tables.products, request.hcProductId);
    // Products of the artifact page must go through TryGamble, since here the row's item would be
    // granted as it stands, without a draw.
    Require(product.category == GoldPage || product.category == EnergyPage, INVALID_DATA,
            "the product is not sold this way");
    Pay(turn, {product.currencyType, product.currencyCount});
    Grant(turn, {product.itemIDNum, product.itemCount});
    return {.hcProductId = product.hCProductID,
            .addedAssetData = {product.itemIDNum, product.itemCount},
            .usedAssetData = {product.currencyType, product.currencyCount}};
}

TryGambleResData TryGamble(Turn& turn, const TryGambleReqData& request)
{
    const auto& constants = turn.tables.Constants();
    Goods price{constants.giftBoxCurrencyType, constants.giftBoxCurrencyAmount};
    int boxes = 1;
    if (request.productId != GiftBox) {
        const auto& product = Row(turn.tables.products, request.productId);
        Require(product.category == ArtifactPage, INVALID_DATA, "the product is not a box");
        // A ticket replaces the price for this one product only, and one ticket is spent however
        // many are held.
        const bool byTicket = request.productId == ArtifactBox && Held(turn.player, item::ArtifactTicket) > 0;
        price = byTicket ? Goods{item::ArtifactTicket, 1} : Goods{product.currencyType, product.currencyCount};
        // For a box product the item count is the number of draws: a row with 10 opens ten boxes
        // for one price.
        boxes = product.itemCount;
    }
    RequireOpenBox(turn, request.productId);
    // Paid before the first draw, so that nothing won can help to cover the price.
    Pay(turn, price);

    TryGambleResData answer;
    answer.gambleProductId = request.productId;
    answer.usedCurrencyType = price.id;
    answer.usedCurrencyCount = price.count;
    for (int box = 0; box < boxes; ++box) {
        const auto& won = OpenBox(turn, request.productId);
        answer.gambleResult.push_back({.itemId = won.itemIDNum, .itemCount = won.itemCount, .item_uid = won.itemIDNum});
    }
    answer.freeGambleRemainingTimestamp =
        FreeDrawRecord(turn, request.productId == GiftBox ? FreeGiftBox : FreeArtifactBox).remaining_timestamp;
    return answer;
}

TryFreeGambleResData TryFreeGamble(Turn& turn, const TryFreeGambleReqData& request)
{
    Require(request.productId == GiftBox || request.productId == ArtifactBox, INVALID_DATA, "that box is never free");
    RequireOpenBox(turn, request.productId);
    // The check above leaves only two ids, so whatever is not the gift box is the artifact box.
    const FreeDraw draw = request.productId == GiftBox ? FreeGiftBox : FreeArtifactBox;
    Pay(turn, {draw.ticketId, 1});
    const auto& won = OpenBox(turn, request.productId);
    return {.gambleProductId = request.productId,
            .gambleResult = {.id = won.iDnum,
                             .itemId = won.itemIDNum,
                             .itemCount = won.itemCount,
                             .item_uid = won.itemIDNum},
            .usedFreeGambleData = FreeDrawRecord(turn, draw)};
}

std::vector<FreeGambleNetData> FreeDrawRecords(const Turn& turn)
{
    return {FreeDrawRecord(turn, FreeGiftBox), FreeDrawRecord(turn, FreeArtifactBox)};
}

} // namespace standin
