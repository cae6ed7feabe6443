#include "standin/server/Gateway.h"

#include "engine/core/Log.h"
#include "serverlink/packets/InventoryPackets.h"
#include "standin/server/Realm.h"
#include "standin/server/hub/Accounts.h"
#include "standin/server/rules/Commands.h"
#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/MerchantRules.h"
#include "standin/tls/Secrets.h"

namespace standin {

using enum NetErrorCode;

namespace {

// Counted from the last command, as the client counts it.
constexpr Millis SessionLength = Day;
// The client sends one command at a time and resends only the last, so a short tail of answers is plenty; keeping
// every one would grow the store with each command of a session.
constexpr int KeptAnswers = 16;

} // namespace

// An answer without the session key, which makes it fit to store.
struct Gateway::Outcome {
    std::string apiName;
    std::int64_t timestamp = 0;
    ResponseResult result;
    Json returnData;
    FIELDS(apiName, timestamp, result, returnData)
};

Gateway::Gateway(Realm& realm, SealKey key, bool dev, std::function<GetCdnInfoResData()> whereIsContent)
    : realm(realm), key(std::move(key)), dev(dev), whereIsContent(std::move(whereIsContent))
{}

std::optional<Command> Gateway::Open(const std::string& body) const
{
    try {
        const std::optional<std::string> text = key.OpenCommand(body);
        if (!text)
            return std::nullopt;
        const Json request = Json::Parse(*text);
        return Command{FromJson<RequestPacket>(request), request["requestData"]};
    } catch (const SealError&) {
        return std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Gateway::Answer(const Command& command)
{
    const RequestPacket& envelope = command.envelope;
    try {
        // These two come before a session, or carry a stale one after a return to the title.
        if (envelope.apiName == GetCdnInfoReqPacket::ApiName)
            return Seal(envelope, Success(envelope, ToJson(whereIsContent())));
        if (envelope.apiName == LoginReqPacket::ApiName)
            return Login(command);
        return Seal(envelope, RunInSession(command));
    } catch (const Refusal& refusal) {
        return Refuse(command, refusal.Code(), refusal.what());
    } catch (const JsonError& error) {
        return Refuse(command, INVALID_REQUEST, error.what());
    } catch (const DatabaseError& error) {
        Log::Error("server: {}", error.what());
        return Refuse(command, DB_FAILED, "the database failed");
    }
}

std::string Gateway::Refuse(const Command& command, NetErrorCode code, const std::string& reason) const
{
    return Seal(command.envelope, Failure(command.envelope, code, reason));
}

std::string Gateway::Login(const Command& command)
{
    const auto request = FromJson<LoginReqData>(command.data);
    Database& store = realm.Store();
    Database::Transaction transaction(store);
    Require(Accounts(store).Verify(request.corvVid, request.corvSessionKey), CORV_AUTH_FAIL,
            "the hub does not know that token");

    LoginResData answer{.userUid = request.corvVid, .sessionKey = NewSecret(), .sessionExpire = SessionLength / Second};
    realm.WithPlayer(answer.userUid, [&](Turn& turn) { answer.isExistingNickname = !turn.player.nickname.empty(); });
    store.Run("DELETE FROM answers WHERE vid = ?", {answer.userUid});
    store.Run("REPLACE INTO sessions (vid, keyHash, expires) VALUES (?, ?, ?)",
              {answer.userUid, HashOfSecret(answer.sessionKey), realm.Now() + SessionLength});
    transaction.Commit();

    RequestPacket envelope = command.envelope;
    envelope.userUid = answer.userUid;
    envelope.sessionKey = answer.sessionKey;
    return Seal(envelope, Success(envelope, ToJson(answer)));
}

Gateway::Outcome Gateway::RunInSession(const Command& command)
{
    const RequestPacket& envelope = command.envelope;
    Database& store = realm.Store();
    Database::Transaction transaction(store);
    RenewSession(envelope);

    // Whatever `isRetry` says: the client's connection alert sends a command again as if it were new.
    Outcome outcome;
    if (const auto stored =
            store.First("SELECT answer FROM answers WHERE vid = ? AND seq = ?", {envelope.userUid, envelope.seq})) {
        FromJson(Json::Parse(stored->Text(0)), outcome);
    } else {
        // A number below every kept one may be a command whose answer has gone, which judging again would apply
        // twice. The tail is the last answers given, not the highest numbers, so that one wild number shuts out none
        // after it.
        const auto kept = store.First("SELECT COUNT(*), MIN(seq) FROM answers WHERE vid = ?", {envelope.userUid});
        if (kept && kept->Number(0) >= KeptAnswers && envelope.seq < kept->Number(1))
            throw Refusal(INVALID_REQUEST, "that command is too old to be answered again");
        outcome = Judge(command);
        store.Run("INSERT INTO answers (vid, seq, answer) VALUES (?, ?, ?)",
                  {envelope.userUid, envelope.seq, ToJson(outcome).Dump()});
        store.Run("DELETE FROM answers WHERE vid = ? AND rowid NOT IN "
                  "(SELECT rowid FROM answers WHERE vid = ? ORDER BY rowid DESC LIMIT ?)",
                  {envelope.userUid, envelope.userUid, KeptAnswers});
    }
    transaction.Commit();
    return outcome;
}

void Gateway::RenewSession(const RequestPacket& envelope)
{
    Database& store = realm.Store();
    const auto session = store.First("SELECT expires FROM sessions WHERE vid = ? AND keyHash = ?",
                                     {envelope.userUid, HashOfSecret(envelope.sessionKey)});
    if (!session)
        throw Refusal(SESSION_MISMATCH, "that is not the player's session");
    const Millis now = realm.Now();
    Require(now <= session->Number(0), SESSION_EXPIRED, "the session has run out");
    store.Run("UPDATE sessions SET expires = ? WHERE vid = ?", {now + SessionLength, envelope.userUid});
}

Gateway::Outcome Gateway::Judge(const Command& command)
{
    try {
        return Success(command.envelope, Execute(command));
    } catch (const Refusal& refusal) {
        return Failure(command.envelope, refusal.Code(), refusal.what());
    }
}

Json Gateway::Execute(const Command& command)
{
    const std::string& name = command.envelope.apiName;
    if (name == GetExistingUserInfoReqPacket::ApiName)
        return DescribeOfferedAccount(command);
    Require(dev || name != DevAddItemReqPacket::ApiName, INVALID_REQUEST, "the server was not started with --dev");

    Json answer;
    realm.WithPlayer(command.envelope.userUid, [&](Turn& turn) { answer = RunCommand(turn, name, command.data); });
    return answer;
}

Json Gateway::DescribeOfferedAccount(const Command& command)
{
    const std::int64_t vid = FromJson<GetExistingUserInfoReqData>(command.data).corvVid;
    Require(Accounts(realm.Store()).OfferedTo(command.envelope.userUid) == vid, CORV_DENIED,
            "the hub has not offered that account");
    GetExistingUserInfoResData answer;
    realm.WithPlayer(vid, [&](Turn& turn) { answer = {AssetRecords(turn), UserRecord(turn.player)}; });
    return ToJson(answer);
}

Gateway::Outcome Gateway::Success(const RequestPacket& envelope, Json returnData) const
{
    return {envelope.apiName, realm.Now() / Second, {SUCCESS, "success"}, std::move(returnData)};
}

Gateway::Outcome Gateway::Failure(const RequestPacket& envelope, NetErrorCode code, const std::string& reason) const
{
    Log::Info("server: {} is refused: {}", envelope.apiName, reason);
    return {envelope.apiName, realm.Now() / Second, {code, reason}, nullptr};
}

std::string Gateway::Seal(const RequestPacket& envelope, const Outcome& outcome) const
{
    Json answer = ToJson(ResponsePacket{.seq = envelope.seq,
                                        .userUid = envelope.userUid,
                                        .sessionKey = envelope.sessionKey,
                                        .apiName = outcome.apiName,
                                        .apiVer = envelope.apiVer,
                                        .timestamp = outcome.timestamp,
                                        .result = outcome.result});
    answer.Set("returnData", outcome.returnData);
    return key.SealCommand(answer.Dump());
}

} // namespace standin
