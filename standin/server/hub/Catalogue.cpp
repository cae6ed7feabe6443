/*
 * Holds the store's fixed list of products and turns an entry into what a client displays, in
 * Korean for the language "ko" and in English otherwise. The hub lists, sells and delivers from
 * this table; an order stores just the product's id, and the goods are looked up here on delivery.
 */
#include "standin/server/hub/Catalogue.h"

#include "engine/core/Format.h"
#include "standin/server/rules/MailRules.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Offer Crystals(int size, std::string_view id, int dollars, int won, Offer::Wording title, int count)
{
    // The sizes 0 to 5 count up from the smallest kind of mail, so those six kinds must stay
    // consecutive. The two entries of the contents not given here are zero, which marks them
    // empty.
    return {id, "main", dollars, won, title, {{{item::Crystal, count}}}, mailKind::SmallestCrystals + size};
}

// Keep an id once it has been sold: delivery fails for an order whose product is gone, and
// soldOnce is checked by id.
constexpr Offer Offers[] = {
    Crystals(0, "crystals1", 1, 1'200, {"A Crystal or Two", "크리스탈 조금"}, 50),
    Crystals(1, "crystals2", 3, 3'900, {"Handful of Crystals", "크리스탈 한 줌"}, 160),
    Crystals(2, "crystals3", 5, 5'900, {"Sack of Crystals", "크리스탈 자루"}, 280),
    Crystals(3, "crystals4", 10, 12'000, {"Barrel of Crystals", "크리스탈 한 통"}, 600),
    Crystals(4, "crystals5", 20, 25'000, {"Chest of Crystals", "크리스탈 상자"}, 1'300),
    Crystals(5, "crystals6", 50, 59'000, {"Cart of Crystals", "크리스탈 수레"}, 3'500),
    {"starter_package",
     "spot1",
     3,
     3'900,
     {"Starter Package", "초보 상인 패키지"},
     {{{item::Crystal, 200}, {item::Gold, 5'000}, {item::Energy, 20}}},
     mailKind::StarterPackage,
     true},
    {"senior_package",
     "spot2",
     10,
     12'000,
     {"Veteran Package", "베테랑 상인 패키지"},
     {{{item::Crystal, 700}, {item::Gold, 30'000}, {item::Heart, 100}}},
     mailKind::SeniorPackage,
     true},
};

Offer::Wording AmountOf(int itemId)
{
    switch (itemId) {
    case item::Gold: return {"{0:N0} gold", "골드 {0:N0}"};
    case item::Heart: return {"{0:N0} hearts", "하트 {0:N0}개"};
    case item::Energy: return {"{0:N0} potions", "물약 {0:N0}개"};
    default: return {"{0:N0} crystals", "크리스탈 {0:N0}개"};
    }
}

} // namespace

HubProduct Offer::Describe(std::string_view language, const std::string& imageHost) const
{
    const bool korean = language == "ko";
    const auto say = [&](Wording wording) { return korean ? wording.korean : wording.english; };

    // Joins the entries that are not empty: the starter package reads "200 crystals, 5,000 gold,
    // 20 potions".
    std::string description;
    for (const Goods& goods : contents) {
        if (goods.id != 0)
            description += (description.empty() ? "" : ", ") + Format(say(AmountOf(goods.id)), goods.count);
    }
    // Works in cents and divides by 100.0 to keep the fraction: 3 dollars give (300 - 1) / 100.0 =
    // 2.99, shown as "$2.99". Won are taken whole, so 3900 is shown as "3,900원".
    const double price = korean ? won : (dollars * 100 - 1) / 100.0;
    return {
        .gamePid = std::string(id),
        .marketPid = Format("standin.{0}", id),
        .currency = korean ? "KRW" : "USD",
        .price = price,
        .displayPrice = Format(say({"${0:N2}", "{0:N0}원"}), price),
        .title = std::string(say(title)),
        .description = description,
        .productImageUrl = Format("{0}pictures/{1}.png", imageHost, id),
        .productType = soldOnce ? "once" : "consumable",
    };
}

std::span<const Offer> Catalogue()
{
    return Offers;
}

const Offer* FindOffer(std::string_view id)
{
    // The result points into the static table, so it stays valid for the whole run.
    const Offer* offer = std::ranges::find(Offers, id, &Offer::id);
    return offer == std::end(Offers) ? nullptr : offer;
}

} // namespace standin
