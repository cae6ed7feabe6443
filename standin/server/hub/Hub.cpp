/*
 * Answers the platform's calls: signing in, linking a guest to a member account, the profile and
 * the store. Answer is the way in; it parses the request, opens one transaction, checks the token
 * where a call needs one, and passes the caller to the method for that call. Two tasks take two
 * calls and keep their state in the database between them: Link offers an account that Choose
 * settles, and Pay records an order that Deliver turns into mail.
 */
#include "standin/server/hub/Hub.h"

#include "standin/server/Realm.h"
#include "standin/server/hub/Catalogue.h"
#include "standin/server/rules/MailRules.h"

#include <algorithm>

namespace standin {
namespace {

// What the options popup promises a guest for linking.
constexpr Goods LinkReward{item::Crystal, 50};

} // namespace

Hub::Hub(Realm& realm, std::string imageHost) : realm(realm), accounts(realm.Store()), imageHost(std::move(imageHost))
{}

std::optional<Json> Hub::Answer(std::string_view call, const Json& request)
{
    struct Route {
        std::string_view call;
        HubAnswer (Hub::*answer)(const Caller&);
    };
    // These calls need a valid token. "guest" and "member" hand tokens out, so they are missing
    // here and must be tested before the check for an unknown call.
    static constexpr Route SignedInRoutes[] = {
        {"resume", &Hub::Resume}, {"logout", &Hub::SignOut},  {"link", &Hub::Link},
        {"choose", &Hub::Choose}, {"profile", &Hub::Profile}, {"comment", &Hub::SetComment},
        {"shop", &Hub::Shop},     {"pay", &Hub::Pay},         {"deliver", &Hub::Deliver},
    };

    Caller caller{FromJson<HubRequest>(request)};
    // A vid that is no number becomes 0. Accounts start far above that, so Verify fails and the
    // caller gets BadToken.
    caller.account = ParseNumber<std::int64_t>(caller.vid).value_or(0);
    const Route* route = std::ranges::find(SignedInRoutes, call, &Route::call);

    // Covers the whole call, so that a new token, an order and the mail for it are committed
    // together. An unknown call or an exception leaves before the commit.
    Database::Transaction transaction(realm.Store());
    Json answer;
    if (call == "guest")
        answer = AddGuest(caller);
    else if (call == "member")
        answer = ToJson(SignInMember(caller));
    else if (route == std::end(SignedInRoutes))
        return std::nullopt;
    else if (accounts.Verify(caller.account, caller.accessToken))
        answer = ToJson((this->*route->answer)(caller));
    else
        answer = ToJson(HubAnswer{.outcome = HubOutcome::BadToken});
    transaction.Commit();
    return answer;
}

Json Hub::AddGuest(const HubRequest& request)
{
    // Makes a new account on each call, even for a device that already has some.
    const HubAccount guest = accounts.SignIn(accounts.AddGuest(accounts.Device(request.deviceKey)));
    return Json::Object({{"vid", guest.vid}, {"did", guest.did}, {"accessToken", guest.accessToken}});
}

HubAnswer Hub::SignInMember(const HubRequest& request)
{
    const std::int64_t did = accounts.Device(request.deviceKey);
    // A device that has a member gets that same account again, with a new token.
    if (const std::optional<std::int64_t> member = accounts.MemberOf(did))
        return {.account = accounts.SignIn(*member)};
    const std::int64_t vid = accounts.AddGuest(did);
    // Comes before SignIn, whose description includes the uid only once the account is a member.
    accounts.MakeMember(vid, did);
    return {.account = accounts.SignIn(vid)};
}

HubAnswer Hub::Resume(const Caller& caller)
{
    HubAccount account = accounts.Describe(caller.account);
    // Describe gives no token, so the one just verified is put back. It is not renewed and stays
    // good.
    account.accessToken = caller.accessToken;
    return {.account = account};
}

HubAnswer Hub::SignOut(const Caller& caller)
{
    accounts.SignOut(caller.account);
    return {};
}

// There are three cases. If the device has no member, the caller becomes it and is mailed the
// reward. If the caller is the member already, the account is simply described, so linking again
// earns nothing more. If another account is the member, that one is offered, and nobody's standing
// changes until Choose.
HubAnswer Hub::Link(const Caller& caller)
{
    const std::int64_t did = accounts.Device(caller.deviceKey);
    const std::optional<std::int64_t> member = accounts.MemberOf(did);
    if (!member) {
        accounts.MakeMember(caller.account, did);
        realm.WithPlayer(caller.account, [](Turn& turn) { SendMail(turn, LinkReward, mailKind::Event, GiftLife); });
    }
    // Describes the account after MakeMember, so that the answer carries the new uid.
    HubAnswer answer = Resume(caller);
    // `member` still holds what was found before MakeMember, so a guest who has just been linked
    // gets no offer.
    if (member && member != caller.account) {
        accounts.Offer(caller.account, *member);
        answer.offered = accounts.Describe(*member);
    }
    return answer;
}

HubAnswer Hub::Choose(const Caller& caller)
{
    // The subject names the account to keep. The offered one is signed in with a new token; the
    // caller's own vid makes the caller the device's member in place of the old one, which also
    // clears the offer. Without an offer, or with a third vid, nothing changes.
    const std::optional<std::int64_t> offered = accounts.OfferedTo(caller.account);
    if (offered && caller.subject == std::to_string(*offered))
        return {.account = accounts.SignIn(*offered)};
    if (!offered || caller.subject != caller.vid)
        return {.outcome = HubOutcome::BadRequest};
    accounts.MakeMember(caller.account, accounts.Device(caller.deviceKey));
    return Resume(caller);
}

HubAnswer Hub::Profile(const Caller& caller)
{
    const HubAccount account = accounts.Describe(caller.account);
    // Guests have no uid, and so no profile.
    if (account.uid.empty())
        return {.outcome = HubOutcome::BadRequest};
    const std::string name = "member" + account.did;
    return {.profile = HubProfile{.vid = account.vid,
                                  .uid = account.uid,
                                  .identifier = name,
                                  .userName = name,
                                  .profileImageUrl = imageHost + "pictures/member_portrait.png",
                                  .country = caller.language == "ko" ? "KR" : "US",
                                  .comment = accounts.Comment(caller.account)}};
}

HubAnswer Hub::SetComment(const Caller& caller)
{
    accounts.SetComment(caller.account, caller.subject);
    return {};
}

HubAnswer Hub::Shop(const Caller& caller)
{
    // A location that no product uses is a bad request, but a known one may give an empty list:
    // "spot1" does once the starter package has been delivered.
    if (std::ranges::count(Catalogue(), caller.subject, &Offer::location) == 0)
        return {.outcome = HubOutcome::BadRequest};
    // A pending order is reported in the outcome, and the products are listed all the same.
    HubAnswer answer{.outcome = HasPendingOrder(caller) ? HubOutcome::OrderPending : HubOutcome::Done};
    for (const Offer& offer : Catalogue()) {
        if (offer.location == caller.subject && !IsSoldOut(caller, offer))
            answer.products.push_back(offer.Describe(caller.language, imageHost));
    }
    return answer;
}

HubAnswer Hub::Pay(const Caller& caller)
{
    // Allows one undelivered order per account. IsSoldOut counts delivered orders only, so this
    // check is also what stops a second purchase of a soldOnce product before the first arrives.
    if (HasPendingOrder(caller))
        return {.outcome = HubOutcome::OrderPending};
    const Offer* offer = FindOffer(caller.subject);
    if (!offer || IsSoldOut(caller, *offer))
        return {.outcome = HubOutcome::BadRequest};
    realm.Store().Run("INSERT INTO orders (vid, product) VALUES (?, ?)", {caller.account, offer->id});
    return {};
}

// Sends the goods of each open order as mail, one SendMail for each entry that is not empty, so
// three for the starter package. Products and transaction ids are added in pairs, so the same
// index in both lists means the same order. With nothing open, both lists stay empty.
HubAnswer Hub::Deliver(const Caller& caller)
{
    HubAnswer answer;
    Database& store = realm.Store();
    for (const auto& order :
         store.Run("SELECT id, product FROM orders WHERE vid = ? AND NOT delivered", {caller.account})) {
        const Offer* offer = FindOffer(order.Text(1));
        if (!offer)
            throw DatabaseError("order " + order.Text(0) + " is for a product that the store no longer has");
        realm.WithPlayer(caller.account, [&](Turn& turn) {
            for (const Goods& goods : offer->contents) {
                if (goods.id != 0)
                    SendMail(turn, goods, offer->mailKind, PurchaseLife);
            }
        });
        // Shares Answer's transaction with the mail above, so an order is not marked without its
        // goods, nor are they sent again by the next call.
        store.Run("UPDATE orders SET delivered = 1 WHERE id = ?", {order.Number(0)});
        answer.products.push_back(offer->Describe(caller.language, imageHost));
        answer.transactionIds.push_back(order.Text(0));
    }
    return answer;
}

bool Hub::HasPendingOrder(const Caller& caller)
{
    return realm.Store().First("SELECT 1 FROM orders WHERE vid = ? AND NOT delivered", {caller.account}).has_value();
}

bool Hub::IsSoldOut(const Caller& caller, const Offer& offer)
{
    // Asks the database only for soldOnce products; the crystals can be bought again and again.
    return offer.soldOnce && realm.Store().First("SELECT 1 FROM orders WHERE vid = ? AND product = ? AND delivered",
                                                 {caller.account, offer.id});
}

} // namespace standin
