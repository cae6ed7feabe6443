#pragma once

#include "standin/server/hub/HubProtocol.h"
#include "standin/server/rules/Player.h"

#include <span>
#include <string_view>

namespace standin {

// One product of the platform's store. Its price is only for show: the stand-in charges nothing.
struct Offer {
    struct Wording {
        std::string_view english;
        std::string_view korean;
    };

    std::string_view id; // also its picture's name
    std::string_view location;
    int dollars = 0; // less a cent
    int won = 0;
    Wording title;
    std::array<Goods, 3> contents; // an id of 0 marks an empty entry
    int mailKind = 0;
    bool soldOnce = false;

    // `imageHost` ends with a slash.
    HubProduct Describe(std::string_view language, const std::string& imageHost) const;
};

std::span<const Offer> Catalogue();
// Null when the store has no such product.
const Offer* FindOffer(std::string_view id);

} // namespace standin
