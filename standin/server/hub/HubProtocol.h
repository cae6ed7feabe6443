#pragma once

#include "engine/data/Fields.h"

#include <optional>
#include <string>
#include <vector>

// What the SDK plug-in and the hub say to each other. A call is a POST or PUT of a HubRequest, as JSON, to `/hub/` and
// the call's name. "guest" is answered with `vid`, `did` and `accessToken` alone, every other call with a HubAnswer.
namespace standin {

// Numbers are decimal texts, as the SDK hands them to the game.
struct HubAccount {
    std::string vid;
    std::string uid; // the member id; empty for a guest
    std::string did;
    std::string accessToken;
    FIELDS(vid, uid, did, accessToken)
};

struct HubRequest {
    std::string deviceKey; // a secret that the device made up for itself
    std::string vid;
    std::string accessToken;
    std::string language;
    std::string subject; // by call: the account chosen, the shop's location, the product, or the profile's comment
    FIELDS(deviceKey, vid, accessToken, language, subject)
};

// The field names of these two are the SDK's, so the plug-in hands them on as they are.
struct HubProfile {
    std::string vid;
    std::string uid;
    std::string identifier;
    std::string userName;
    std::string profileImageUrl;
    std::string country;
    std::string comment;
    FIELDS(vid, uid, identifier, userName, profileImageUrl, country, comment)
};

struct HubProduct {
    std::string gamePid;
    std::string marketPid;
    std::string currency;
    double price = 0;
    std::string displayPrice;
    std::string title;
    std::string description;
    std::string productImageUrl;
    std::string productType;
    FIELDS(gamePid, marketPid, currency, price, displayPrice, title, description, productImageUrl, productType)
};

enum class HubOutcome { Done, BadToken, BadRequest, OrderPending };
ENUM_NAMES(HubOutcome, Done, BadToken, BadRequest, OrderPending)

struct HubAnswer {
    HubOutcome outcome = HubOutcome::Done;
    std::optional<HubAccount> account; // that the device is signed in to from now on
    std::optional<HubAccount> offered; // the member's own account, without a token, when there is a choice to make
    std::optional<HubProfile> profile;
    std::vector<HubProduct> products;
    std::vector<std::string> transactionIds; // of the orders delivered, one for each product
    FIELDS(outcome, account, offered, profile, products, transactionIds)
};

} // namespace standin
