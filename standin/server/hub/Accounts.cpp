/*
 * Keeps devices, accounts and their tokens in the database. A device is found by the hash of its
 * key, an account belongs to a device, and signing in gives the account a token of which the table
 * holds only the hash. An account has at most one open offer, which Offer sets, OfferedTo reads
 * and MakeMember clears.
 */
#include "standin/server/hub/Accounts.h"

#include "standin/server/storage/Database.h"
#include "standin/tls/Secrets.h"

namespace standin {
namespace {

// The options popup shows these numbers, and the game needs them to fit 32 bits.
constexpr std::int64_t FirstVid = 10'000'001;
constexpr std::int64_t FirstUid = 50'000'000;

std::optional<std::int64_t> NumberIn(const std::optional<Database::Record>& record)
{
    return record ? std::optional(record->Number(0)) : std::nullopt;
}

} // namespace

std::int64_t Accounts::Device(const std::string& deviceKey)
{
    // With no key, a fresh secret takes its place. It is not handed back, so no later call can
    // find that device by key.
    const std::string keyHash = HashOfSecret(deviceKey.empty() ? NewSecret() : deviceKey);
    // Inserting first and then selecting gives the number whether the device is old or new.
    store.Run("INSERT OR IGNORE INTO devices (keyHash) VALUES (?)", {keyHash});
    return store.One("SELECT did FROM devices WHERE keyHash = ?", {keyHash}).Number(0);
}

std::int64_t Accounts::AddGuest(std::int64_t did)
{
    // On an empty table MAX is NULL, so COALESCE picks FirstVid: the first account is 10000001,
    // the next 10000002.
    const Database::Record added =
        store.One("INSERT INTO accounts (vid, did) SELECT COALESCE(MAX(vid) + 1, ?), ? FROM accounts RETURNING vid",
                  {FirstVid, did});
    return added.Number(0);
}

HubAccount Accounts::SignIn(std::int64_t vid)
{
    HubAccount account = Describe(vid);
    // The caller gets the token itself here and nowhere else. Overwriting the hash ends the
    // previous token.
    account.accessToken = NewSecret();
    store.Run("UPDATE accounts SET tokenHash = ? WHERE vid = ?", {HashOfSecret(account.accessToken), vid});
    return account;
}

void Accounts::SignOut(std::int64_t vid)
{
    store.Run("UPDATE accounts SET tokenHash = NULL WHERE vid = ?", {vid});
    store.Run("DELETE FROM sessions WHERE vid = ?", {vid});
}

bool Accounts::Verify(std::int64_t vid, const std::string& accessToken)
{
    // After SignOut the hash is NULL, which no comparison matches, so no token passes until the
    // next SignIn.
    return store.First("SELECT 1 FROM accounts WHERE vid = ? AND tokenHash = ?", {vid, HashOfSecret(accessToken)})
        .has_value();
}

HubAccount Accounts::Describe(std::int64_t vid)
{
    const Database::Record account = store.One("SELECT did, isMember FROM accounts WHERE vid = ?", {vid});
    // The uid comes from the device, not the vid: the member of device 3 has uid 50000003. A
    // guest's uid is empty, and Hub::Profile tells guests by that.
    return {.vid = std::to_string(vid),
            .uid = account.Number(1) != 0 ? std::to_string(FirstUid + account.Number(0)) : "",
            .did = account.Text(0)};
}

std::optional<std::int64_t> Accounts::MemberOf(std::int64_t did)
{
    return NumberIn(store.First("SELECT vid FROM accounts WHERE did = ? AND isMember", {did}));
}

void Accounts::MakeMember(std::int64_t vid, std::int64_t did)
{
    // This must run first. It demotes every account of the device, and would demote the new member
    // as well if that had already been promoted.
    store.Run("UPDATE accounts SET isMember = 0, offeredVid = NULL WHERE did = ?", {did});
    store.Run("UPDATE accounts SET isMember = 1, offeredVid = NULL, did = ? WHERE vid = ?", {did, vid});
}

void Accounts::Offer(std::int64_t vid, std::int64_t memberVid)
{
    store.Run("UPDATE accounts SET offeredVid = ? WHERE vid = ?", {memberVid, vid});
}

std::optional<std::int64_t> Accounts::OfferedTo(std::int64_t vid)
{
    return NumberIn(store.First("SELECT offeredVid FROM accounts WHERE vid = ? AND offeredVid NOT NULL", {vid}));
}

std::string Accounts::Comment(std::int64_t vid)
{
    return store.One("SELECT comment FROM accounts WHERE vid = ?", {vid}).Text(0);
}

void Accounts::SetComment(std::int64_t vid, const std::string& comment)
{
    store.Run("UPDATE accounts SET comment = ? WHERE vid = ?", {comment, vid});
}

} // namespace standin
